/*
 * Builds the main backend's URLs, nearly all of them below the address of one user. User makes
 * that common part, and the public methods append their own path or query to it. Several methods
 * return the same URL, so the caller's request has to make the difference.
 */
#include "Services/Infrastructure/Monolith.h"

#include "Services/Infrastructure/UrlArguments.h"

namespace Korvane::Tallorin::Services::Infrastructure {

using namespace UrlArguments;

// A change here moves every URL in this file, since they all start from it.
std::string Monolith::User(std::int64_t id) const {
    return api_ + "/users/" + Number(id);
}

// Player 5, match 9, round 2 gives "/api/users/5/games/9/rounds/2".
std::string Monolith::RoundEndpoint(std::int64_t player, std::int64_t match, std::int32_t round) const {
    return User(player) + "/games/" + Number(match) + "/rounds/" + Number(round);
}
std::string Monolith::DeviceEndPoint(std::int64_t player) const {
    return User(player) + "/devices";
}
std::string Monolith::FriendsList(std::int64_t userId) const {
    return User(userId) + "/favorites";
}
std::string Monolith::UpdateAccountEndPoint(std::int64_t user) const {
    return User(user);
}
std::string Monolith::FacebookLink(std::int64_t userId) const {
    return User(userId) + "/link";
}
// Already carries a query, so a further parameter would have to be joined with "&", not "?".
std::string Monolith::FacebookUnlink(std::int64_t userId) const {
    return User(userId) + "/link?network=facebook";
}
std::string Monolith::CheckSocialAccount(std::int64_t userId) const {
    return User(userId) + "/check-social-account";
}
std::string Monolith::ToggleFacebookSettings(std::int64_t userId) const {
    return User(userId) + "/settings";
}
// Passes the build's platform on; the overload with a platform lets a caller choose the case
// itself.
std::string Monolith::GetMatchesEndpoint(std::int64_t player) const {
    return GetMatchesEndpoint(player, Generic::kBuildPlatform);
}
std::string Monolith::GetMatchesEndpoint(std::int64_t player, Generic::BuildPlatform platform) const {
    std::string url = User(player) + "/games";
    // Other platforms get the plain "/games" URL without a query.
    if (platform == Generic::BuildPlatform::Android) url += "?device_type=ios";
    return url;
}
std::string Monolith::GetProfileEndpoint(std::int64_t userId) const {
    return GetProfileEndpoint(userId, userId);
}
// The order of the ids matters: self 5 and opponent 8 give "/users/5/users/8".
std::string Monolith::GetProfileEndpoint(std::int64_t selfId, std::int64_t opponentId) const {
    return User(selfId) + "/users/" + Number(opponentId);
}
std::string Monolith::CreateMatchEndpoint(std::int64_t player) const {
    return User(player) + "/games";
}
// Equal to CreateMatchEndpoint, and to the match list's URL when that has no suffix.
std::string Monolith::DeleteFinishedGames(std::int64_t player) const {
    return User(player) + "/games";
}
// Names one match, whereas DeleteFinishedGames stops at the collection; GetMatchEndpoint yields
// the same URL.
std::string Monolith::DeleteMatchEndpoint(std::int64_t playerId, std::int64_t matchId) const {
    return User(playerId) + "/games/" + Number(matchId);
}
std::string Monolith::GetMatchEndpoint(std::int64_t player, std::int64_t match) const {
    return User(player) + "/games/" + Number(match);
}

}  // namespace Korvane::Tallorin::Services::Infrastructure
