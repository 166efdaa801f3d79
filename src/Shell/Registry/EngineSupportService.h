#pragma once

#include <string>

#include "Shell/Registry/SupportService.h"

namespace Korvane::Tallorin::Shell::Registry {

// Opens the help centre's request form (SupportView::OpenZendeskSupport) with the site's base URL, the
// application's name "Lumbriquette", its version (given when the service is built) and the player's id as
// decimal text, name and e-mail. Contact uses the help-desk site, Request the help-centre site.
class EngineSupportService final : public SupportService {
public:
    static constexpr const char* ApplicationName = "Lumbriquette";

    EngineSupportService(std::string helpDeskUrl, std::string helpCentreUrl, std::string applicationVersion);

    void Contact(const Services::Dtos::User& user) override;
    void Request(const Services::Dtos::User& user) override;

private:
    void Open(const std::string& site, const Services::Dtos::User& user) const;

    std::string helpDeskUrl_;
    std::string helpCentreUrl_;
    std::string applicationVersion_;
};

}  // namespace Korvane::Tallorin::Shell::Registry
