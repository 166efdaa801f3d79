#pragma once

#include "Analytics/User/UserInfo.h"

namespace Korvane::Analytics::Taggers::Design {

// A tagger told of every change of the user's id and user properties.
class IUserUpdateEvent {
public:
    virtual ~IUserUpdateEvent() = default;
    virtual void UpdateUserInfo(const User::UserInfo& userInfo) = 0;
};

}  // namespace Korvane::Analytics::Taggers::Design
