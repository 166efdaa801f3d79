/*
 * Checks how a match record is built, copied and judged: played turns, round order, status tests,
 * expiry by reason and by date, and the merging of avatars. The tests make a record from a few
 * named fields through two small helpers, derive copies from it with With and its relatives, and
 * compare what the copies report. Where expiry by date is judged, a scoped clock is set first,
 * because the answer depends on the current local day. The last test covers the small value types
 * that describe a match to start.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Foundation/Localization/TranslatorProvider.h"
#include "Services/Dtos/MatchFetched.h"
#include "Services/Dtos/MatchInfo.h"
#include "Support/ScopedLocalClock.h"

namespace Korvane::Tallorin::Services::Dtos {
namespace {

using namespace std::chrono;
using namespace std::string_literals;
using Game::Domain::GuessSummary;
using Testing::LocalTime;
using Testing::ScopedLocalClock;

using Scores = std::vector<std::string>;

// The player's score is four times the round number, so Round(1) scores 4. The tie check in the
// round order test relies on that value.
RoundFetched Round(int number) {
    return RoundFetched(number, {"CASA"}, {GuessSummary("CASA", 4)}, {}, 4 * number, 0);
}

// Lets a test name just the fields it is about; the others keep the defaults of Fields.
MatchFetched Match(MatchFetched::Fields fields) {
    return MatchFetched(std::move(fields));
}

// The two sides are compared, not added up: the longer run of played rounds gives the count, and
// the available rounds are numbered from 1 up to it.
TEST(MatchFetchedTest, PlayedTurnsCountTheSideThatPlayedMore) {
    struct Case {
        Scores player;
        Scores opponent;
        int played;
        std::vector<std::int32_t> rounds;
    };
    // A "*" stands for a round not played yet. In the third row the player has two scores and the
    // opponent one, so two turns are played and rounds 1 and 2 are available. The last row expects
    // a single turn from "0" and "", which would come out as 2 if the sides were summed.
    const Case cases[] = {
        {{"150", "*", "*"}, {"*", "*", "*"}, 1, {1}},
        {{"*", "*", "*"}, {"*", "*", "*"}, 0, {}},
        {{"40", "60", "*"}, {"55", "*", "*"}, 2, {1, 2}},
        {{"*", "*", "*"}, {"10", "20", "30"}, 3, {1, 2, 3}},
        {{}, {}, 0, {}},
        {{"0", "*"}, {"", "*"}, 1, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.player) + " / " + testing::PrintToString(c.opponent));
        const auto match = Match({.PlayerScores = c.player, .OpponentScores = c.opponent});
        EXPECT_EQ(match.PlayedTurns(), c.played);
        EXPECT_EQ(match.AvailableRounds(), c.rounds);
    }
}

TEST(MatchFetchedTest, RoundsAreKeptInRoundOrder) {
    // The rounds are given as 3, 1, 2, so reading back 1, 2, 3 shows that construction sorts them.
    const auto match = Match({.Language = "es", .Rounds = {Round(3), Round(1), Round(2)}});
    std::vector<int> numbers;
    for (const auto& round : match.Rounds()) numbers.push_back(round.RoundNumber);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));

    const auto english = match.With({.Language = "en"s});
    EXPECT_EQ(english.Language(), "en");
    EXPECT_EQ(english.Rounds(), match.Rounds());
    // Going to "en" and back to "es" must give a record equal to the first one, so a field lost by
    // With on the way would show here.
    EXPECT_EQ(english.With({.Language = "es"s}), match) << "every other field kept";

    // Replacement rounds pass through the same ordering as those given at construction: 2, 1 comes
    // back with 1 in front.
    const auto resorted = match.WithRounds(std::vector<RoundFetched>{Round(2), Round(1)});
    EXPECT_EQ(resorted.Rounds().front().RoundNumber, 1);
    EXPECT_EQ(match.WithRounds({}).Rounds(), match.Rounds()) << "absent rounds keep the current ones";

    // Rounds of equal numbers keep their given order.
    auto first = Round(1);
    // The score of 100 tells this round from the plain Round(1), which scores 4. Both have number
    // 1, so finding 100 before 4 proves that sorting is stable.
    first.PlayerScore = 100;
    const auto ties = Match({.Rounds = {Round(2), first, Round(1)}});
    EXPECT_EQ(ties.Rounds()[0].PlayerScore, 100);
    EXPECT_EQ(ties.Rounds()[1].PlayerScore, 4);
}

TEST(MatchFetchedTest, StatusTests) {
    struct Case {
        std::string status;
        bool playersTurn;
        bool ended, playable, pending, theirTurn;
    };
    // The tests overlap on purpose. A match awaiting the friend's approval is pending whoever has
    // the turn, is playable as well when the turn is the player's, and does not count as the
    // opponent's turn. One awaiting the player's own approval counts as their turn and not as
    // pending. The lower-case "ended" shows that the status is compared exactly: it is not an
    // ended match, and on the player's turn it is playable.
    const Case cases[] = {
        {"ACTIVE", true, false, true, false, false},
        {"ACTIVE", false, false, false, false, true},
        {"PENDING_FRIENDS_APPROVAL", false, false, false, true, false},
        {"PENDING_FRIENDS_APPROVAL", true, false, true, true, false},
        {"PENDING_MY_APPROVAL", false, false, false, false, true},
        {"ENDED", true, true, false, false, false},
        {"ENDED", false, true, false, false, false},
        {"ended", true, false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status + (c.playersTurn ? " mine" : " theirs"));
        const auto match = Match({.GameStatus = c.status, .PlayersTurn = c.playersTurn});
        // The member functions and the static predicates are checked side by side, since both
        // forms have to agree for the same record.
        EXPECT_EQ(match.GameEnded(), c.ended);
        EXPECT_EQ(MatchFetched::Ended(match), c.ended);
        EXPECT_EQ(match.IsPlayable(), c.playable);
        EXPECT_EQ(MatchFetched::Playable(match), c.playable);
        EXPECT_EQ(MatchFetched::Pending(match), c.pending);
        EXPECT_EQ(MatchFetched::TheirTurn(match), c.theirTurn);
    }
    EXPECT_TRUE(Match({.GameStatus = "PENDING_FRIENDS_APPROVAL"}).IsPendingForApproval());
    EXPECT_FALSE(Match({.GameStatus = "PENDING_MY_APPROVAL"}).IsPendingForApproval());
}

TEST(MatchFetchedTest, ExpiredOnlyForTheExactReason) {
    // The reason must match in full and in case; an empty reason or another one leaves the match
    // unexpired.
    EXPECT_TRUE(Match({.EndedReason = "EXPIRED"}).GameExpired());
    EXPECT_FALSE(Match({.EndedReason = ""}).GameExpired());
    EXPECT_FALSE(Match({.EndedReason = "expired"}).GameExpired());
    EXPECT_FALSE(Match({.EndedReason = "RESIGNED"}).GameExpired());
}

// "Today" starts at local midnight: the clock is moved across it.
TEST(MatchFetchedTest, ExpiryByDateIsJudgedAgainstTheStartOfTheLocalDay) {
    // The clock stands one second before midnight, so the day's start is still 10 March 00:00:00
    // and a single second later it becomes 11 March.
    ScopedLocalClock clock(LocalTime(2024, 3, 10, 23, 59, 59));
    // This moment is almost 24 hours behind the clock, yet it counts as unexpired because it lies
    // one second after the start of 10 March.
    const auto running = Match({.GameStatus = "ACTIVE", .ExpirationDate = LocalTime(2024, 3, 10, 0, 0, 1)});
    const auto yesterday = Match({.GameStatus = "ACTIVE", .ExpirationDate = LocalTime(2024, 3, 9, 18, 0, 0)});
    const auto atMidnight = Match({.GameStatus = "ACTIVE", .ExpirationDate = LocalTime(2024, 3, 10)});
    // An ended match passes the date test however old its date is, here 2020.
    const auto ended = Match({.GameStatus = "ENDED", .ExpirationDate = LocalTime(2020, 1, 1)});
    const auto endedExpired = ended.With({.EndedReason = "EXPIRED"s});
    const auto runningExpired = running.With({.EndedReason = "EXPIRED"s});

    EXPECT_TRUE(MatchFetched::IsNotExpiredByDate(running));
    EXPECT_FALSE(MatchFetched::IsNotExpiredByDate(yesterday));
    EXPECT_FALSE(MatchFetched::IsNotExpiredByDate(atMidnight)) << "it must be later than the day's start";
    EXPECT_TRUE(MatchFetched::IsNotExpiredByDate(ended));
    // IsNotExpired joins the date test with the ended reason. The running match has an acceptable
    // date, but its copy with the reason EXPIRED fails, and being ended does not rescue a match
    // with that reason.
    EXPECT_TRUE(MatchFetched::IsNotExpired(running));
    EXPECT_FALSE(MatchFetched::IsNotExpired(runningExpired));
    EXPECT_FALSE(MatchFetched::IsNotExpired(endedExpired)) << "ended, but expired all the same";
    EXPECT_TRUE(MatchFetched::IsNotExpired(ended));

    clock.Advance(seconds(1));  // 11 March, 00:00:00
    EXPECT_FALSE(MatchFetched::IsNotExpiredByDate(running));
    EXPECT_TRUE(MatchFetched::IsNotExpiredByDate(ended));
    // The extreme dates must compare properly against the day's start, without wrapping round to
    // the other side.
    EXPECT_FALSE(MatchFetched::IsNotExpiredByDate(Match({.ExpirationDate = SmallestDate})));
    EXPECT_TRUE(MatchFetched::IsNotExpiredByDate(Match({.ExpirationDate = LargestDate})));
}

TEST(MatchFetchedTest, ARandomOpponentMatchExpiresWithTheDayItWasMade) {
    EngineTranslationClient::TranslatorProvider::InitTranslator("en");
    ScopedLocalClock clock(LocalTime(2024, 3, 10, 15, 30, 0));
    const User player{.Id = 31, .Username = "ann"};
    const auto match = MatchFetched::WithRandomOpponent(77, player, "ACTIVE", true, 1, "es", LocalTime(2024, 3, 10, 15),
                                                        LocalTime(2024, 3, 10, 15, 1, 0));
    // The translator is removed before the checks, so the opponent's name must have been stored
    // while the match was being made and not be looked up when read.
    EngineTranslationClient::TranslatorProvider::SetTranslator(nullptr);

    EXPECT_EQ(match.Id(), 77);
    EXPECT_EQ(match.Player().Username, "ann");
    EXPECT_EQ(match.Opponent().Id, 0);
    EXPECT_EQ(match.Opponent().Username, "Random opponent");
    EXPECT_FALSE(match.IsPlayerWinner());
    EXPECT_FALSE(match.HasOpponentAssigned());
    EXPECT_TRUE(match.PlayerScores().empty() && match.OpponentScores().empty() && match.Rounds().empty());
    EXPECT_EQ(match.EndedReason(), "");
    EXPECT_EQ(match.EndedStatus(), "");
    EXPECT_EQ(match.Turn(), 1);
    EXPECT_EQ(match.LastPlayedDate(), LocalTime(2024, 3, 10, 15, 1, 0));
    // The expiry is midnight of 10 March plus one microsecond. That is just enough to be later
    // than the day's start, so the match lasts through 23:59:59 and is expired at 00:00:00 on 11
    // March.
    EXPECT_EQ(match.ExpirationDate(), LocalTime(2024, 3, 10) + microseconds(1)) << "one microsecond, not ten days";

    EXPECT_TRUE(MatchFetched::IsNotExpiredByDate(match));
    clock.SetNow(LocalTime(2024, 3, 10, 23, 59, 59));
    EXPECT_TRUE(MatchFetched::IsNotExpiredByDate(match));
    clock.SetNow(LocalTime(2024, 3, 11));
    EXPECT_FALSE(MatchFetched::IsNotExpiredByDate(match));
    // The same date no longer matters once the status is ENDED.
    EXPECT_TRUE(MatchFetched::IsNotExpiredByDate(match.With({.GameStatus = "ENDED"s})));
}

TEST(MatchFetchedTest, AvatarsOfOneCopyAreLaidOverAnother) {
    const User player{.Id = 1, .Session = "s", .jwt_token = "jwt"};
    const User opponent{.Id = 2};
    const auto match = Match({.Opponent = opponent, .Player = player});
    // Each copy carries one avatar, so the merge below has to take one side's picture from each of
    // them.
    const auto withPlayer = match.WithPlayerAvatar({1, 1});
    const auto withOpponent = match.WithOpponentAvatar({2, 2});

    const auto both = MatchFetched::ComposeFacebookAvatars(withPlayer, withOpponent);
    EXPECT_EQ(both.Player().FacebookAvatar, (Bytes{1, 1}));
    EXPECT_EQ(both.Opponent().FacebookAvatar, (Bytes{2, 2}));
    // The order makes no difference here because the copies do not hold an avatar for the same
    // side.
    EXPECT_EQ(MatchFetched::ComposeFacebookAvatars(withOpponent, withPlayer), both) << "folded either way";

    // Now both copies hold a player avatar, {7} and {1, 1}, and the first argument wins.
    const auto over = MatchFetched::ComposeFacebookAvatars(match.WithPlayerAvatar({7}), withPlayer);
    EXPECT_EQ(over.Player().FacebookAvatar, Bytes{7}) << "the left avatar lies over the right one";
    EXPECT_EQ(match.WithPlayerAvatar({}).Player().FacebookAvatar, Bytes{});
    EXPECT_EQ(withPlayer.WithPlayerAvatar({}).Player().FacebookAvatar, (Bytes{1, 1})) << "an empty avatar keeps";
    // The player was given the token "jwt" above, so an empty one here shows that making the copy
    // cleared it.
    EXPECT_EQ(withPlayer.Player().jwt_token, "") << "a display copy carries no tokens";
}

TEST(MatchInfoTest, OpponentsAndTheMatchToStart) {
    EXPECT_EQ(Opponent::Create(12), (Opponent{12, false}));
    // A random opponent has the id 0 and the flag set, the same id that the opponent of a random
    // match reports.
    EXPECT_EQ(Opponent::CreateRandom(), (Opponent{0, true}));
    const auto info = MatchInfo::Create("es", Opponent::Create(12));
    EXPECT_EQ(info.Language, "es");
    EXPECT_EQ(info.Opponent.Id, 12);
}

}  // namespace
}  // namespace Korvane::Tallorin::Services::Dtos
