/*
 * Builds the two avatar URLs from the base, the Facebook id as a path segment and a fixed square
 * size, 250 or 500 a side; the landscape variant is square too.
 */
#include "Services/Infrastructure/AccountSettings.h"

#include "Services/Infrastructure/UrlArguments.h"

namespace Korvane::Tallorin::Services::Infrastructure {

std::string AccountSettings::FetchFacebookAvatar(const std::string& facebookId) const {
    return baseUri_ + "/account-settings/fetch-avatar/" + UrlArguments::Segment(facebookId) + "?width=250&height=250";
}
std::string AccountSettings::FetchFacebookAvatarLandscape(const std::string& facebookId) const {
    return baseUri_ + "/account-settings/fetch-avatar/" + UrlArguments::Segment(facebookId) + "?width=500&height=500";
}

}  // namespace Korvane::Tallorin::Services::Infrastructure
