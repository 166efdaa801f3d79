/*
 * Builds the platform URLs in layers: User gives the address of a user, Missions extends it, and
 * the public methods add the last part. Quests and missions go through the same Missions helper,
 * so their matching methods return identical URLs.
 */
#include "Services/Infrastructure/Platform.h"

#include "Services/Infrastructure/UrlArguments.h"

namespace Korvane::Tallorin::Services::Infrastructure {

using namespace UrlArguments;

// For id 7 the path is "/games/KTQ/users/7", appended to the base as it was given.
std::string Platform::User(std::int64_t id) const {
    return api_ + "/games/KTQ/users/" + Number(id);
}
// Changing this path affects the quest methods and the mission methods alike.
std::string Platform::Missions(std::int64_t userId) const {
    return User(userId) + "/missions";
}

std::string Platform::NegotiateToken(std::int64_t userId) const {
    return User(userId) + "/tokens";
}
std::string Platform::InviteFriend(std::int64_t userId) const {
    return User(userId) + "/friends/invite";
}
// The invite code is text placed inside the path, hence Segment rather than Number.
std::string Platform::AcceptFriend(std::int64_t userId, const std::string& inviteCode) const {
    return User(userId) + "/friends/accept/" + Segment(inviteCode);
}
std::string Platform::ListFriends(std::int64_t userId) const {
    return User(userId) + "/friends";
}
std::string Platform::CreateQuests(std::int64_t userId) const {
    return Missions(userId);
}
std::string Platform::FetchQuests(std::int64_t userId) const {
    return Missions(userId);
}
// The quest is not named in the URL, unlike in ClaimQuest.
std::string Platform::CompleteQuest(std::int64_t userId) const {
    return Missions(userId) + "/updates";
}
std::string Platform::ClaimQuest(std::int64_t userId, const std::string& questId) const {
    return Missions(userId) + "/" + Segment(questId) + "/claim";
}
std::string Platform::CreateMissions(std::int64_t userId) const {
    return Missions(userId);
}
// The status sits in the query, so it goes through QueryValue instead of Segment. The "?status="
// is written even for an empty status.
std::string Platform::FetchMissions(std::int64_t userId, const std::string& status) const {
    return Missions(userId) + "?status=" + QueryValue(status);
}
std::string Platform::UpdateMission(std::int64_t userId) const {
    return Missions(userId) + "/updates";
}
// The parameter is called questId but fills the mission's place in the path; the result equals
// ClaimQuest's.
std::string Platform::ClaimMission(std::int64_t userId, const std::string& questId) const {
    return Missions(userId) + "/" + Segment(questId) + "/claim";
}

}  // namespace Korvane::Tallorin::Services::Infrastructure
