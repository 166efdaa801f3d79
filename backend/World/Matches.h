#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Maybe.h"
#include "backend/World/Boards.h"
#include "backend/World/Routes.h"
#include "backend/World/World.h"

namespace Korvane::Backend {

// The match family: matches of three rounds between two players, each round on a board of the match's language
// (made when the round is first needed), and the calls that create, show, play, resign, reject and delete them,
// the match list, the rounds' boards and the board of a single game.
//
// Rules. Player 1 made the match; in each round player 1 plays first, then player 2, and the match ends when both
// have played the third round. A random match pairs the player with one of the seeded bots; a match with a chosen
// opponent waits for that player's approval, given by playing the first round or refused by rejecting the match.
// Automatic players (the bots, the demo's friend) play their turn at once after the other player's. A played word
// must be traced on the round's board (tile codes U+0001 to U+0010, each tile once, each next to the one before)
// and stand in the board's list; the backend scores it, and the round's points may be at most twice the sum (the
// double-score power-up). A match nobody moves in for `Lifetime` ends as expired.
//
// Rewards. When a match ends each player is credited, once, the coins the match summary shows that player: 15 for
// each round won (more points than the other in a round both played), and 20 more for the winner of a match played
// out or ended by the other's resignation; nothing for a rejected or expired match, nor for the one who resigned.
class Matches final : public Family {
public:
    using Time = std::chrono::system_clock::time_point;
    static constexpr int RoundsPerMatch = 3;
    static constexpr std::chrono::hours Lifetime{24 * 7};
    // The answer to a resignation or rejection of a match that has ended.
    static constexpr const char* AlreadyFinished = "The game is already finished";
    static constexpr int CoinsPerRoundWon = 15;
    static constexpr int CoinsForTheWinner = 20;

    struct PlayedWord {
        std::string Word;        // upper case
        std::vector<int> Cells;  // positions in the board text, from 0
        int Score = 0;
    };
    struct Side {
        bool Played = false;
        int Points = 0;
        std::vector<PlayedWord> Words;
    };
    struct Round {
        Maybe<Backend::Board> Board;
        std::array<Side, 2> Sides;
    };
    struct Match {
        std::int64_t Id = 0;
        std::string Language;  // lower case
        std::array<std::int64_t, 2> Players{};
        bool AwaitsApproval = false;
        Time Created{};
        Time LastPlayed{};
        std::array<Round, RoundsPerMatch> Rounds;
        bool Ended = false;
        std::string EndedReason;  // "RESIGNED", "REJECTED" or "EXPIRED"; empty for a match played out
        int EndedBy = 0;          // the number of the player who resigned or rejected
        std::set<std::int64_t> DeletedBy;
        bool RewardsPaid = false;

        // 1 or 2, 0 for someone else.
        int NumberOf(std::int64_t user) const;
        // The first round not played by both, 1-based; the last round once all are played.
        int CurrentRound() const;
        // The number of the player whose move it is; 0 once the match has ended.
        int ToMove() const;
        int Total(int number) const;
        // The winner's number; 0 for a draw, a match still running or one that ended otherwise.
        int Winner() const;
        // The coins the player of that number earns at the match's end; 0 while it runs.
        int Reward(int number) const;
    };

    explicit Matches(World& world);
    static void Register(World& world, Routes& routes);

    // ---- commands (thread-safe) --------------------------------------------------------------------------
    // The random draws of boards and automatic players start again from the seed.
    void Seed(std::uint64_t seed);
    Maybe<Match> MatchById(std::int64_t id);
    // Every match of the user, deleted ones included, oldest first.
    std::vector<Match> MatchesOf(std::int64_t user);
    // A new board of the language, drawn by the world's random draws.
    Backend::Board MakeBoard(const std::string& language);
    // A match that `player` starts against `opponent`, as the create-with-opponent call makes it: awaiting the
    // opponent's approval, its first round's board drawn. Its id.
    std::int64_t Challenge(std::int64_t player, std::int64_t opponent, const std::string& language);
    // Stores a match set up by hand (a scenario's world before the boot) under a new id, with boards for the rounds
    // it reached; one that has ended pays its rewards as any match does. Its id.
    std::int64_t Add(Match match);

    // A match as the viewer sees it.
    nlohmann::json MatchJson(const Match& match, std::int64_t viewer) const;

private:
    Match& Create(std::int64_t player, std::int64_t opponent, const std::string& language, bool awaitsApproval);
    Match& Playable(std::int64_t id, std::int64_t user);
    Round& Started(Match& match, int round);
    void Refresh(Match& match);
    void PlayAutomaticTurns(Match& match);
    void Finish(Match& match, int number, Side side);
    // Credits both players' rewards of an ended match, the first time only.
    void PayRewards(Match& match);
    std::string DateText(Time time) const;
    nlohmann::json UserJson(std::int64_t user) const;

    // ---- the calls (MatchRoutes.cpp) ----------------------------------------------------------------------
    Reply FindMatch(Call& call);
    Reply CreateWithOpponent(Call& call);
    Reply FetchMatch(Call& call);
    Reply FetchRound(Call& call);
    Reply PlayTurn(Call& call);
    Reply Resign(Call& call);
    Reply Reject(Call& call);
    Reply EndMatch(Call& call, const std::string& turnType);
    Reply DeleteMatch(Call& call);
    Reply DeleteFinished(Call& call);
    Reply MatchList(Call& call);
    Reply RoundBoard(Call& call);
    Reply SingleBoard(Call& call);

    World& world_;
    std::mt19937_64 random_;
    std::int64_t nextId_ = 1;
    std::map<std::int64_t, Match> matches_;
};

}  // namespace Korvane::Backend
