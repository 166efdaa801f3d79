/*
 * Builds the backend URLs that carry an argument, joining the prefix set in the constructor with a
 * fixed path; numbers go through Number and text through Segment.
 */
#include "Services/Infrastructure/Ixtal.h"

#include "Services/Infrastructure/UrlArguments.h"

namespace Korvane::Tallorin::Services::Infrastructure {

using namespace UrlArguments;

std::string Ixtal::ShopTrade(std::int64_t userId) const {
    return api_ + "/shop/trade/user/" + Number(userId);
}
// The device comes before the user: "ios" and 7 give "/shop/purchase/ios/user/7" after the prefix.
std::string Ixtal::ShopIAP(std::int64_t userId, const std::string& device) const {
    return api_ + "/shop/purchase/" + Segment(device) + "/user/" + Number(userId);
}
std::string Ixtal::FetchUserResources(std::int64_t userId) const {
    return api_ + "/resources/user/" + Number(userId);
}
// Same URL as FetchUserResources, so the address alone does not tell reading from consuming.
std::string Ixtal::ConsumePowerUps(std::int64_t userId) const {
    return api_ + "/resources/user/" + Number(userId);
}
std::string Ixtal::FetchBadges(std::int64_t userId) const {
    return api_ + "/resources/user/" + Number(userId) + "/badges";
}
std::string Ixtal::FetchBoard(const std::string& language) const {
    return api_ + "/board/" + Segment(language);
}
std::string Ixtal::UnlockQuest(const std::string& questId) const {
    return api_ + "/resources/unlock-quest/" + Segment(questId);
}
// Holds the round only; the match is not part of this URL.
std::string Ixtal::PlayTurn(std::int32_t round) const {
    return api_ + "/match/play-turn/" + Number(round);
}

}  // namespace Korvane::Tallorin::Services::Infrastructure
