#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "Platform/Maybe.h"

// Whether a player's Facebook name and picture are shown instead of the user name and default avatar.
namespace Korvane::Generic::FacebookValidator {

inline bool HasFacebookNameAndShowing(const Maybe<std::string>& facebookName, bool isShowingFacebookName) {
    return isShowingFacebookName && facebookName && !facebookName->empty();
}

// An absent avatar is an empty one.
inline bool HasFacebookAvatarAndShowing(std::span<const std::uint8_t> facebookAvatar, bool isShowingFacebookAvatar) {
    return isShowingFacebookAvatar && !facebookAvatar.empty();
}

}  // namespace Korvane::Generic::FacebookValidator
