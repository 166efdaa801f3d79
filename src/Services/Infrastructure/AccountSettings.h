#pragma once

#include <string>
#include <utility>

namespace Korvane::Tallorin::Services::Infrastructure {

// URLs of the account settings ("/account-settings" right under the Ixtal base): flags, free continues, Facebook
// avatars.
class AccountSettings {
public:
    // An empty base gives paths alone.
    explicit AccountSettings(std::string ixtalBase) : baseUri_(std::move(ixtalBase)) {}

    std::string FetchAccountSettings() const { return baseUri_ + "/account-settings"; }
    std::string UpdateAccountSettings() const { return baseUri_ + "/account-settings"; }
    std::string ConsumeFreeContinue() const { return baseUri_ + "/account-settings/consume-free-continue"; }
    std::string FetchFacebookAvatar(const std::string& facebookId) const;
    std::string FetchFacebookAvatarLandscape(const std::string& facebookId) const;

private:
    std::string baseUri_;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure
