#pragma once

#include "Services/Dtos/User.h"

namespace Korvane::Tallorin::Shell::Registry {

// The help-desk forms, opened in the web modal with the player's id, name and e-mail.
class SupportService {
public:
    virtual ~SupportService() = default;
    // The help desk's contact form.
    virtual void Contact(const Services::Dtos::User& user) = 0;
    // The help centre's request form.
    virtual void Request(const Services::Dtos::User& user) = 0;
};

}  // namespace Korvane::Tallorin::Shell::Registry
