#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Korvane::Tallorin::Services::Infrastructure {

// URLs of the platform API, all in the game's namespace "games/KTQ": tokens, friends, and the missions family
// that the story quests and the daily missions share.
class Platform {
public:
    explicit Platform(std::string platformBase) : api_(std::move(platformBase)) {}

    std::string NegotiateToken(std::int64_t userId) const;
    std::string InviteFriend(std::int64_t userId) const;
    std::string AcceptFriend(std::int64_t userId, const std::string& inviteCode) const;
    std::string ListFriends(std::int64_t userId) const;
    std::string CreateQuests(std::int64_t userId) const;
    std::string FetchQuests(std::int64_t userId) const;
    std::string CompleteQuest(std::int64_t userId) const;
    std::string ClaimQuest(std::int64_t userId, const std::string& questId) const;
    std::string CreateMissions(std::int64_t userId) const;
    std::string FetchMissions(std::int64_t userId, const std::string& status) const;
    std::string UpdateMission(std::int64_t userId) const;
    std::string ClaimMission(std::int64_t userId, const std::string& questId) const;

private:
    std::string User(std::int64_t id) const;
    std::string Missions(std::int64_t userId) const;
    std::string api_;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure
