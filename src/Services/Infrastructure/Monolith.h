#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Foundation/Utilities/FeatureToggles.h"

namespace Korvane::Tallorin::Services::Infrastructure {

// URLs of the main game backend's API ("/api" under the Monolith base): users, devices, passwords, the match list
// and rounds, profiles, Facebook links and settings, favourites.
class Monolith {
public:
    explicit Monolith(std::string monolithBase) : api_(std::move(monolithBase) + "/api") {}

    std::string RoundEndpoint(std::int64_t player, std::int64_t match, std::int32_t round) const;
    std::string DeviceEndPoint(std::int64_t player) const;
    // The caller adds the query parameter "email" or "id".
    std::string SearchUserEndpoint() const { return api_ + "/search"; }
    std::string FriendsList(std::int64_t userId) const;
    std::string UpdateAccountEndPoint(std::int64_t user) const;
    std::string UserForgotPassword() const { return api_ + "/reset-password"; }
    std::string FacebookLink(std::int64_t userId) const;
    std::string FacebookUnlink(std::int64_t userId) const;
    std::string CheckSocialAccount(std::int64_t userId) const;
    std::string ToggleFacebookSettings(std::int64_t userId) const;
    // The running platform decides the suffix: an Android device asks for the list as an iOS one does.
    std::string GetMatchesEndpoint(std::int64_t player) const;
    std::string GetMatchesEndpoint(std::int64_t player, Generic::BuildPlatform platform) const;
    // The own profile: both places hold the user's id.
    std::string GetProfileEndpoint(std::int64_t userId) const;
    std::string GetProfileEndpoint(std::int64_t selfId, std::int64_t opponentId) const;
    std::string CreateMatchEndpoint(std::int64_t player) const;
    std::string DeleteFinishedGames(std::int64_t player) const;
    std::string DeleteMatchEndpoint(std::int64_t playerId, std::int64_t matchId) const;
    std::string GetMatchEndpoint(std::int64_t player, std::int64_t match) const;

private:
    std::string User(std::int64_t id) const;
    std::string api_;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure
