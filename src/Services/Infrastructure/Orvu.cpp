/*
 * Builds the rewards URLs for a given user by appending a path and the id to the prefix set in the
 * constructor.
 */
#include "Services/Infrastructure/Orvu.h"

#include "Services/Infrastructure/UrlArguments.h"

namespace Korvane::Tallorin::Services::Infrastructure {

using namespace UrlArguments;

std::string Orvu::FetchNextRewardTime(std::int64_t userId) const {
    return baseUri_ + "/next-reward-time/user/" + Number(userId);
}
// This bare user URL is also the beginning of FetchQuests, which adds "/quests".
std::string Orvu::GrantReward(std::int64_t userId) const {
    return baseUri_ + "/user/" + Number(userId);
}
std::string Orvu::FetchQuests(std::int64_t userId) const {
    return baseUri_ + "/user/" + Number(userId) + "/quests";
}
// Here the user id comes last, after the mission path, as in UpdateNextMissionTime.
std::string Orvu::FetchNextMissionTime(std::int64_t userId) const {
    return baseUri_ + "/missions/next-time/user/" + Number(userId);
}
std::string Orvu::UpdateNextMissionTime(std::int64_t userId) const {
    return baseUri_ + "/missions/update-time/user/" + Number(userId);
}

}  // namespace Korvane::Tallorin::Services::Infrastructure
