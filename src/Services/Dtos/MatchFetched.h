#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Clock/LocalClock.h"
#include "Platform/Maybe.h"
#include "Services/Dtos/RoundFetched.h"
#include "Services/Dtos/User.h"

namespace Korvane::Tallorin::Services::Dtos {

// One asynchronous match as the signed-in player sees it: the players, the round scores, the played rounds
// fetched so far, and the tests the match list, the summary and the match actions make of it. A value: every
// change is a new copy, and the rounds are always in round order.
class MatchFetched {
public:
    // The fields, for designated initialisers in this order.
    struct Fields {
        std::int64_t Id = 0;
        std::string GameStatus;
        bool PlayersTurn = false;
        std::int32_t Turn = 0;  // the current round number
        bool IsPlayerWinner = false;
        std::vector<std::string> PlayerScores;  // one per round: the score, or "*" while not played
        std::vector<std::string> OpponentScores;
        std::string Language;
        DateTime CreateDate{};
        DateTime ExpirationDate{};
        DateTime LastPlayedDate{};
        std::vector<RoundFetched> Rounds;
        bool HasOpponentAssigned = false;
        std::string EndedReason;  // empty while running
        std::string EndedStatus;
        User Opponent{.JoinDate = {}, .ExpirationTime = {}};
        User Player{.JoinDate = {}, .ExpirationTime = {}};
        friend bool operator==(const Fields&, const Fields&) = default;
    };

    // Each value stored as given, the rounds ordered by number (equal numbers keep their order).
    explicit MatchFetched(Fields fields);
    // A match found or opened against a random opponent: the placeholder opponent, no winner, no opponent
    // assigned, no scores nor rounds, and an expiry one microsecond into the current local day.
    static MatchFetched WithRandomOpponent(std::int64_t id, User player, std::string gameStatus, bool playersTurn,
                                           std::int32_t turn, std::string language, DateTime createDate,
                                           DateTime lastPlayedDate);

    std::int64_t Id() const { return f_.Id; }
    const std::string& GameStatus() const { return f_.GameStatus; }
    bool PlayersTurn() const { return f_.PlayersTurn; }
    std::int32_t Turn() const { return f_.Turn; }
    bool IsPlayerWinner() const { return f_.IsPlayerWinner; }
    const std::vector<std::string>& PlayerScores() const { return f_.PlayerScores; }
    const std::vector<std::string>& OpponentScores() const { return f_.OpponentScores; }
    const std::string& Language() const { return f_.Language; }
    DateTime CreateDate() const { return f_.CreateDate; }
    DateTime ExpirationDate() const { return f_.ExpirationDate; }
    DateTime LastPlayedDate() const { return f_.LastPlayedDate; }
    const std::vector<RoundFetched>& Rounds() const { return f_.Rounds; }
    bool HasOpponentAssigned() const { return f_.HasOpponentAssigned; }
    const std::string& EndedReason() const { return f_.EndedReason; }
    const std::string& EndedStatus() const { return f_.EndedStatus; }
    const User& Opponent() const { return f_.Opponent; }
    const User& Player() const { return f_.Player; }
    const Fields& AllFields() const { return f_; }

    // The values a copy replaces; those left absent keep the current ones.
    struct Changes {
        Maybe<std::int64_t> Id;
        Maybe<User> Player;
        Maybe<User> Opponent;
        Maybe<std::int32_t> Turn;
        Maybe<bool> PlayersTurn;
        Maybe<bool> IsPlayerWinner;
        Maybe<bool> HasOpponentAssigned;
        Maybe<std::string> GameStatus;
        Maybe<std::string> Language;
        Maybe<std::string> EndedStatus;
        Maybe<std::string> EndedReason;
        Maybe<DateTime> CreateDate;
        Maybe<DateTime> ExpirationDate;
        Maybe<DateTime> LastPlayedDate;
        Maybe<std::vector<std::string>> PlayerScores;
        Maybe<std::vector<std::string>> OpponentScores;
        Maybe<std::vector<RoundFetched>> Rounds;
    };
    MatchFetched With(const Changes& changes) const;
    // The player's (or opponent's) avatar replaced; an empty one keeps the current one.
    MatchFetched WithPlayerAvatar(const Bytes& avatar) const;
    MatchFetched WithOpponentAvatar(const Bytes& avatar) const;
    MatchFetched WithRounds(const Maybe<std::vector<RoundFetched>>& rounds) const;
    // The avatars of `left` laid over `right`; an empty avatar of `left` leaves the one of `right`.
    static MatchFetched ComposeFacebookAvatars(const MatchFetched& left, const MatchFetched& right);

    bool GameEnded() const;
    bool IsPlayable() const { return !GameEnded() && PlayersTurn(); }
    bool IsPendingForApproval() const;
    bool GameExpired() const;

    // Filters of the match list.
    static bool Playable(const MatchFetched& match) { return match.IsPlayable(); }
    static bool TheirTurn(const MatchFetched& match);
    static bool Pending(const MatchFetched& match);
    static bool Ended(const MatchFetched& match) { return match.GameEnded(); }
    // The expiry is later than the start of the current local day, or the match has ended.
    static bool IsNotExpiredByDate(const MatchFetched& match);
    static bool IsNotExpired(const MatchFetched& match);

    // Rounds played by the side that played more (entries other than "*").
    std::int32_t PlayedTurns() const;
    // 1 to PlayedTurns: the rounds there are to fetch.
    std::vector<std::int32_t> AvailableRounds() const;

    friend bool operator==(const MatchFetched&, const MatchFetched&) = default;

private:
    Fields f_;
};

}  // namespace Korvane::Tallorin::Services::Dtos
