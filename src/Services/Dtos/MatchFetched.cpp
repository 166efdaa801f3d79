/*
 * Builds match values and answers questions about them. The factory for a random opponent and With
 * both end in the constructor, which sorts the rounds, so replaced rounds need no sorting by the
 * caller. The avatar and round helpers go through With, while the list filters combine the status
 * tests with the current local date. Status texts are compared exactly, letter case included.
 */
#include "Services/Dtos/MatchFetched.h"

#include <algorithm>
#include <utility>

namespace Korvane::Tallorin::Services::Dtos {
namespace {

constexpr std::string_view kEnded = "ENDED";
constexpr std::string_view kPendingFriendsApproval = "PENDING_FRIENDS_APPROVAL";
constexpr std::string_view kExpired = "EXPIRED";
constexpr std::string_view kNotPlayed = "*";

template <class T>
void Replace(T& field, const Maybe<T>& change) {
    if (change) field = *change;
}

// Only an exact "*" is left out, so an empty text counts as played: "12", "*", "" gives 2.
std::int32_t Played(const std::vector<std::string>& scores) {
    return static_cast<std::int32_t>(
        std::count_if(scores.begin(), scores.end(), [](const std::string& score) { return score != kNotPlayed; }));
}

}  // namespace

MatchFetched::MatchFetched(Fields fields) : f_(std::move(fields)) {
    std::stable_sort(f_.Rounds.begin(), f_.Rounds.end(),
                     [](const RoundFetched& a, const RoundFetched& b) { return a.RoundNumber < b.RoundNumber; });
}

MatchFetched MatchFetched::WithRandomOpponent(std::int64_t id, User player, std::string gameStatus, bool playersTurn,
                                              std::int32_t turn, std::string language, DateTime createDate,
                                              DateTime lastPlayedDate) {
    // IsNotExpiredByDate asks for an expiry strictly later than the start of the day. The extra
    // microsecond lets the match pass today; once the local day changes it fails, unless it has
    // ended.
    return MatchFetched(Fields{.Id = id,
                               .GameStatus = std::move(gameStatus),
                               .PlayersTurn = playersTurn,
                               .Turn = turn,
                               .Language = std::move(language),
                               .CreateDate = createDate,
                               .ExpirationDate = LocalClock::Today() + std::chrono::microseconds(1),
                               .LastPlayedDate = lastPlayedDate,
                               .Opponent = User::PlaceholderRandom(),
                               .Player = std::move(player)});
}

// A value that is present but empty still replaces: an empty EndedReason clears the old one, and
// an empty list removes the scores.
MatchFetched MatchFetched::With(const Changes& changes) const {
    Fields fields = f_;
    Replace(fields.Id, changes.Id);
    Replace(fields.Player, changes.Player);
    Replace(fields.Opponent, changes.Opponent);
    Replace(fields.Turn, changes.Turn);
    Replace(fields.PlayersTurn, changes.PlayersTurn);
    Replace(fields.IsPlayerWinner, changes.IsPlayerWinner);
    Replace(fields.HasOpponentAssigned, changes.HasOpponentAssigned);
    Replace(fields.GameStatus, changes.GameStatus);
    Replace(fields.Language, changes.Language);
    Replace(fields.EndedStatus, changes.EndedStatus);
    Replace(fields.EndedReason, changes.EndedReason);
    Replace(fields.CreateDate, changes.CreateDate);
    Replace(fields.ExpirationDate, changes.ExpirationDate);
    Replace(fields.LastPlayedDate, changes.LastPlayedDate);
    Replace(fields.PlayerScores, changes.PlayerScores);
    Replace(fields.OpponentScores, changes.OpponentScores);
    Replace(fields.Rounds, changes.Rounds);
    return MatchFetched(std::move(fields));
}

// User::With empties the player's tokens even when an empty avatar changes nothing. Users are
// equal by id and session alone, so the result still equals this match, and == cannot reveal a new
// picture.
MatchFetched MatchFetched::WithPlayerAvatar(const Bytes& avatar) const {
    return With({.Player = f_.Player.With({.FacebookAvatar = avatar})});
}

MatchFetched MatchFetched::WithOpponentAvatar(const Bytes& avatar) const {
    return With({.Opponent = f_.Opponent.With({.FacebookAvatar = avatar})});
}

MatchFetched MatchFetched::WithRounds(const Maybe<std::vector<RoundFetched>>& rounds) const {
    return With({.Rounds = rounds});
}

// Status, scores and rounds come from right. The ids are not compared, so the caller must pair the
// matches.
MatchFetched MatchFetched::ComposeFacebookAvatars(const MatchFetched& left, const MatchFetched& right) {
    return right.WithPlayerAvatar(left.Player().FacebookAvatar).WithOpponentAvatar(left.Opponent().FacebookAvatar);
}

bool MatchFetched::GameEnded() const {
    return f_.GameStatus == kEnded;
}

bool MatchFetched::IsPendingForApproval() const {
    return f_.GameStatus == kPendingFriendsApproval;
}

bool MatchFetched::GameExpired() const {
    return f_.EndedReason == kExpired;
}

// A match awaiting approval with PlayersTurn false belongs to Pending, not here.
bool MatchFetched::TheirTurn(const MatchFetched& match) {
    return !match.GameEnded() && !match.IsPendingForApproval() && !match.PlayersTurn();
}

bool MatchFetched::Pending(const MatchFetched& match) {
    return !match.GameEnded() && match.IsPendingForApproval();
}

bool MatchFetched::IsNotExpiredByDate(const MatchFetched& match) {
    return match.ExpirationDate() > LocalClock::Today() || match.GameEnded();
}

// Both tests are needed: an ended match passes the date test however old it is, and the reason
// EXPIRED then drops it.
bool MatchFetched::IsNotExpired(const MatchFetched& match) {
    return IsNotExpiredByDate(match) && !match.GameExpired();
}

// Scores "12", "*" against "8", "15" count 1 and 2, so the result is 2 and AvailableRounds gives
// 1, 2.
std::int32_t MatchFetched::PlayedTurns() const {
    return std::max(Played(f_.PlayerScores), Played(f_.OpponentScores));
}

std::vector<std::int32_t> MatchFetched::AvailableRounds() const {
    std::vector<std::int32_t> rounds;
    for (std::int32_t round = 1; round <= PlayedTurns(); ++round) rounds.push_back(round);
    return rounds;
}

}  // namespace Korvane::Tallorin::Services::Dtos
