#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EndToEnd/ElementPaths.h"
#include "EndToEnd/EndToEndFixture.h"
#include "backend/World/Accounts.h"
#include "backend/World/Economy.h"
#include "backend/World/Matches.h"
#include "backend/World/SeededUsers.h"

namespace Korvane::Tallorin::EndToEnd {
namespace {

using Backend::Matches;

constexpr const char* homeNewGame = "Home/Content/NewGame";
constexpr const char* matchBoard = "MultiplayerCanvas/GameScreen/Board";
constexpr const char* matchClock = "MultiplayerCanvas/GameScreen/Timer/Display";
constexpr const char* score = "MultiplayerCanvas/GameScreen/Score/Display";
constexpr const char* timesUp = "MultiplayerCanvas/GameScreen/EndRound";
constexpr const char* summary = "Match/MatchSummary";
constexpr const char* summaryPlay = "Match/MatchSummary/Play";
constexpr const char* rematch = "Match/MatchSummary/Rematch";
constexpr const char* roundsTitle = "Match/MatchSummary/RoundsTitle";
constexpr const char* playerTotal = "Match/MatchSummary/Header/PlayerTotal";
constexpr const char* matchesTab = "NavigationBar/MatchesButton";

// The round tutorial that a new player meets before each round of a match, and the rewards tutorial after it.
std::string RoundTutorialClose(int round) {
    const char* panel = round == 1 ? "GameplayTutorial" : round == 2 ? "DoubleBonusTutorial" : "TripleBonusTutorial";
    return std::string("Overlay/RoundTutorials/TutorialPanel/") + panel + "/Close" + panel;
}
constexpr const char* rewardsTutorialClose =
    "Overlay/RoundTutorials/TutorialPanel/RewardsTutorial/CloseRewardsTutorial";

std::string RoundScore(int round, bool player) {
    return std::string(summary) + "/Rounds/Round" + std::to_string(round) +
           (player ? "/Result/Player/PlayerScore" : "/Result/Opponent/OpponentScore");
}

std::string Upper(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool IsNumber(const std::string& text) {
    return !text.empty() && text.size() < 9 && text.find_first_not_of("0123456789") == std::string::npos;
}
// A number as a text shows it; -1 for any other text.
int Number(const std::string& text) {
    return IsNumber(text) ? std::stoi(text) : -1;
}

// The tiles on which a word is traced over the letters the board shows: each next to the one before, diagonals
// too, none twice. Empty when the board does not hold it.
std::vector<std::shared_ptr<Engine::GameObject>> PathOf(const std::vector<std::vector<AppHarness::Cell>>& grid,
                                                        const std::string& word) {
    std::vector<std::shared_ptr<Engine::GameObject>> path;
    std::vector<std::vector<bool>> used(grid.size());
    for (std::size_t r = 0; r < grid.size(); ++r) used[r].assign(grid[r].size(), false);
    const std::function<bool(int, int, std::size_t)> from = [&](int r, int c, std::size_t at) {
        if (r < 0 || c < 0 || r >= static_cast<int>(grid.size()) || c >= static_cast<int>(grid[r].size())) return false;
        const auto& cell = grid[r][c];
        const auto letters = Upper(cell.Text);
        if (used[r][c] || letters.empty() || word.compare(at, letters.size(), letters) != 0) return false;
        used[r][c] = true;
        path.push_back(cell.Element);
        const auto next = at + letters.size();
        if (next == word.size()) return true;
        for (int dr = -1; dr <= 1; ++dr) {
            for (int dc = -1; dc <= 1; ++dc) {
                if ((dr != 0 || dc != 0) && from(r + dr, c + dc, next)) return true;
            }
        }
        used[r][c] = false;
        path.pop_back();
        return false;
    };
    for (int r = 0; r < static_cast<int>(grid.size()); ++r) {
        for (int c = 0; c < static_cast<int>(grid[r].size()); ++c) {
            if (from(r, c, 0)) return path;
        }
    }
    return {};
}

// Matches played by touch on the booted app, against the local backend's bots.
class MatchTest : public EndToEndFixture {
protected:
    struct Traced {
        std::string Word;
        int Points = 0;  // by how much the round's score went up
    };
    struct RoundPlayed {
        std::vector<Traced> Words;
        int Score = 0;  // the round's score as the game screen showed it at the end
    };

    // The player's latest match as the backend has it.
    Matches::Match LatestMatch() {
        const auto matches = world.Get<Matches>().MatchesOf(player);
        EXPECT_FALSE(matches.empty()) << "the backend has no match of the player";
        return matches.empty() ? Matches::Match{} : matches.back();
    }

    // From home: new game, a random opponent, play.
    void StartARandomGame() {
        TapOn(homeNewGame);
        TapOn(randomOpponent);
        TapOn(selectorPlay);
    }

    // A round on the game screen as a new player meets it: the round's tutorial closed, the countdown waited out,
    // two real words of the served board traced over the tiles as shown, then the clock left to run out (a
    // continue offered is declined), and the end of the round seen once.
    RoundPlayed PlayRound(int round) {
        RoundPlayed played;
        TapOn(RoundTutorialClose(round));
        if (HasFatalFailure()) return played;
        // The countdown, then the clock: it shows the time once the board is in play.
        EXPECT_TRUE(app->RunUntil([&] { return !app->TextOf(matchClock).empty(); }, 600))
            << "the round's clock never ran";
        const auto startedAt = app->TextOf(matchClock);
        app->RunFrames(90);
        EXPECT_NE(app->TextOf(matchClock), startedAt) << "the clock does not run";

        const auto grid = app->GridOf(matchBoard, "Letter");
        EXPECT_EQ(grid.size(), 4u) << "the board shows no 4 rows of tiles";
        const auto match = LatestMatch();
        const auto& served = match.Rounds.at(static_cast<std::size_t>(round - 1)).Board;
        EXPECT_TRUE(served.IsPresent()) << "the backend served no board for round " << round;
        if (!served) return played;
        for (const auto& word : served->Words) {
            if (played.Words.size() == 2) break;
            const auto path = PathOf(grid, Upper(word));
            if (path.size() < 3) continue;
            const int before = Number(app->TextOf(score));
            EXPECT_TRUE(app->Trace(path)) << "a tile of " << word << " cannot be touched";
            app->RunFrames(2);
            const int after = Number(app->TextOf(score));
            EXPECT_GT(after, before) << word << " traced on the board did not score";
            played.Words.push_back({Upper(word), after - before});
        }
        EXPECT_EQ(played.Words.size(), 2u) << "the served board has no two words to trace";

        // The clock runs out: a continue offered is declined; the time's-up panel shows once.
        int ends = 0;
        bool wasShown = false;
        EXPECT_TRUE(app->RunUntil(
            [&] {
                for (const char* offer : {"MultiplayerCanvas/GameScreen/VideoContinue/PopUp/Surrender",
                                          "MultiplayerCanvas/GameScreen/FreeContinue/PopUp/Surrender"}) {
                    if (app->IsTouchable(offer)) app->Tap(offer);
                }
                const bool shown = app->IsShown(timesUp);
                if (shown && !wasShown) {
                    ++ends;
                    played.Score = Number(app->TextOf(score));
                }
                wasShown = shown;
                return ends > 0;
            },
            6 * 60 * 60))
            << "the round's time never ran out";
        // The end animation plays on; the round does not end again.
        for (int frame = 0; frame < 60; ++frame) {
            app->Frame();
            const bool shown = app->IsShown(timesUp);
            ends += shown && !wasShown ? 1 : 0;
            wasShown = shown;
        }
        EXPECT_EQ(ends, 1) << "the round ended more than once";
        return played;
    }

    // After the round: the desktop's interstitial when it shows, the rewards tutorial the first time, then the
    // summary with its Play, Rematch or waiting button.
    void WaitForTheSummary(bool rewardsTutorial) {
        if (rewardsTutorial) {
            ASSERT_TRUE(RunUntilPastTheAds([&] { return app->IsTouchable(rewardsTutorialClose); }))
                << "no rewards tutorial: " << app->WhyNotTouchable(rewardsTutorialClose);
            TapOn(rewardsTutorialClose);
        }
        ASSERT_TRUE(RunUntilPastTheAds([&] {
            return app->IsShown(summary) && (app->IsTouchable(summaryPlay) || app->IsTouchable(rematch) ||
                                             app->IsTouchable("Match/MatchSummary/DisabledPlay"));
        })) << "the summary never showed: "
            << app->WhyNotTouchable(summary);
    }

    // The turns of the match's round the app sent.
    std::size_t PostsOf(std::int64_t match, int round) const {
        std::size_t posts = 0;
        for (const auto& request : backend.Requests()) {
            if (request.Method == "POST" && request.Path == "/ixtal/matches/match/play-turn/" + std::to_string(round) &&
                request.Body.find("\"match_id\":\"" + std::to_string(match) + "\"") != std::string::npos) {
                ++posts;
            }
        }
        return posts;
    }
    // What the backend holds of the player's turn in a round, against what was traced and shown; sent once.
    void ExpectPosted(const Matches::Match& match, int round, const RoundPlayed& played) {
        EXPECT_EQ(PostsOf(match.Id, round), 1u) << "round " << round << " was not posted exactly once";
        const auto& side = match.Rounds.at(static_cast<std::size_t>(round - 1)).Sides[0];
        ASSERT_TRUE(side.Played) << "round " << round << " was not posted";
        EXPECT_EQ(side.Points, played.Score);
        ASSERT_EQ(side.Words.size(), played.Words.size());
        for (std::size_t i = 0; i < side.Words.size(); ++i) {
            EXPECT_EQ(side.Words[i].Word, played.Words[i].Word);
            EXPECT_EQ(side.Words[i].Score, played.Words[i].Points);
        }
    }
};

TEST_F(MatchTest, ANewGameAgainstABotIsPlayedByTouchThroughItsThreeRoundsToItsResult) {
    SignUpNewPlayer("rounds@example.com");
    StartARandomGame();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(app->RunUntil([&] { return !world.Get<Matches>().MatchesOf(player).empty(); }))
        << "no match was made on the backend";
    const auto created = LatestMatch();
    const auto& bots = world.Get<Backend::SeededUsers>().Bots();
    EXPECT_NE(std::find(bots.begin(), bots.end(), created.Players[1]), bots.end()) << "a random match against a bot";

    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        if (round > 1) TapOn(summaryPlay);
        ASSERT_FALSE(HasFatalFailure());
        const auto played = PlayRound(round);
        ASSERT_FALSE(HasFatalFailure());
        WaitForTheSummary(round == 1);
        ASSERT_FALSE(HasFatalFailure());

        const auto match = world.Get<Matches>().MatchById(created.Id);
        ASSERT_TRUE(match.IsPresent());
        ExpectPosted(*match, round, played);
        EXPECT_EQ(app->TextOf(RoundScore(round, true)), std::to_string(played.Score));
        // The bot's round follows at once.
        EXPECT_TRUE(match->Rounds.at(static_cast<std::size_t>(round - 1)).Sides[1].Played);
        EXPECT_TRUE(IsNumber(app->TextOf(RoundScore(round, false)))) << app->TextOf(RoundScore(round, false));
        if (round < 3) {
            EXPECT_EQ(app->TextOf(roundsTitle), "Round " + std::to_string(round + 1) + "/3");
            EXPECT_TRUE(app->IsTouchable(summaryPlay));
        }
    }
    const auto ended = world.Get<Matches>().MatchById(created.Id);
    ASSERT_TRUE(ended.IsPresent() && ended->Ended);
    int total = 0;
    for (const auto& round : ended->Rounds) total += round.Sides[0].Points;
    EXPECT_EQ(app->TextOf(playerTotal), std::to_string(total));
    const bool won = ended->Winner() == 1;
    EXPECT_EQ(app->IsShown(std::string(summary) + "/WonTitle"), won);
    EXPECT_EQ(app->IsShown(std::string(summary) + "/LostTitle"), !won);
    EXPECT_TRUE(app->IsTouchable(rematch));
    // The coins the summary shows the match paying are the player's on the backend.
    const auto shownCoins = app->TextOf("Match/MatchSummary/Header/Reward/PlayerTotalCoins");
    ASSERT_TRUE(IsNumber(shownCoins)) << shownCoins;
    EXPECT_EQ(world.Get<Backend::Economy>().Balance(player).at(Backend::Economy::Coins),
              Backend::Economy::StartingCoins + Number(shownCoins));

    // The back key over the word list of a round closes the list, and only that: the summary stays and nothing
    // is loaded behind it.
    TapOn("Match/MatchSummary/Rounds/Round1/SummaryEnable");
    ASSERT_TRUE(app->RunUntil([&] { return app->IsShown("RoundWords/BackgroundInput"); }))
        << "the round's word list never opened";
    const auto listRequests = [&] {
        std::size_t count = 0;
        for (const auto& request : backend.Requests()) {
            count += request.Path == "/monolith/api/users/" + std::to_string(player) + "/games" ? 1 : 0;
        }
        return count;
    };
    const auto listed = listRequests();
    app->PressBack();
    app->RunFrames(60);
    EXPECT_FALSE(app->IsShown("RoundWords/BackgroundInput")) << "the word list stays open";
    EXPECT_TRUE(app->IsShown(summary));
    EXPECT_EQ(listRequests(), listed) << "the press that closed the word list also reloaded the dashboard";

    // Back to the dashboard: its matches list shows the match among the ended ones, against the bot.
    app->PressBack();
    constexpr const char* endedItem = "Matches/ScrollMatches/Content/EndedMatches/Items/MatchListItem";
    ASSERT_TRUE(app->RunUntil([&] { return app->IsShown(endedItem); })) << "the matches list shows no ended match";
    EXPECT_FALSE(app->IsShown(summary));
    EXPECT_EQ(app->TextOf(std::string(endedItem) + "/Opponent"),
              world.Accounts().UserById(created.Players[1])->Username);
}

TEST_F(MatchTest, AfterARestartInTheMiddleOfAMatchPlayOnItPlaysTheNextRoundsNotAPlayedOne) {
    SignUpNewPlayer("restart@example.com");
    StartARandomGame();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(app->RunUntil([&] { return !world.Get<Matches>().MatchesOf(player).empty(); }))
        << "no match was made on the backend";
    const auto id = LatestMatch().Id;
    const auto first = PlayRound(1);
    ASSERT_FALSE(HasFatalFailure());
    WaitForTheSummary(true);
    ASSERT_FALSE(HasFatalFailure());

    // The app starts again on the same device: home, and the match waiting in the matches list.
    Boot();
    ASSERT_TRUE(RunUntilHome()) << "home never opened after the restart";
    TapOn(matchesTab);
    constexpr const char* playable = "Matches/ScrollMatches/Content/PlayableMatches/Items/MatchListItem";
    ASSERT_TRUE(app->RunUntil([&] { return app->IsShown(playable); })) << "the matches list shows no match to play";
    TapOn(playable);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(summaryPlay); }))
        << "the match's summary with its Play never showed: " << app->WhyNotTouchable(summaryPlay);
    EXPECT_EQ(app->TextOf(roundsTitle), "Round 2/3");
    EXPECT_EQ(app->TextOf(RoundScore(1, true)), std::to_string(first.Score));

    // Play twice from the summary: rounds 2 and 3, each posted once, round 1 as it was.
    for (int round = 2; round <= 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TapOn(summaryPlay);
        ASSERT_FALSE(HasFatalFailure());
        const auto played = PlayRound(round);
        ASSERT_FALSE(HasFatalFailure());
        WaitForTheSummary(false);
        ASSERT_FALSE(HasFatalFailure());
        const auto match = world.Get<Matches>().MatchById(id);
        ASSERT_TRUE(match.IsPresent());
        ExpectPosted(*match, 1, first);
        ExpectPosted(*match, round, played);
        EXPECT_EQ(app->TextOf(RoundScore(round, true)), std::to_string(played.Score));
    }
    EXPECT_TRUE(world.Get<Matches>().MatchById(id)->Ended);
    EXPECT_TRUE(app->IsTouchable(rematch)) << "the ended match offers its rematch";
}

// A match played out to equal totals has no winner: the summary shows each side only its rounds won, as the
// backend pays them.
TEST_F(MatchTest, ATiedMatchShowsNoWinnersCoinsOnEitherSideAsTheBackendPays) {
    SignUpNewPlayer("tie@example.com");
    const auto bot = world.Get<Backend::SeededUsers>().Bots().front();
    auto& economy = world.Get<Backend::Economy>();
    const auto coinsOf = [&](std::int64_t user) { return economy.Balance(user).at(Backend::Economy::Coins); };
    const auto playerBefore = coinsOf(player);
    const auto botBefore = coinsOf(bot);
    // A round to each and a tied one: 120 points each.
    Matches::Match tied;
    tied.Language = "en";
    tied.Players = {player, bot};
    const int points[3][2] = {{50, 20}, {40, 70}, {30, 30}};
    for (std::size_t r = 0; r < 3; ++r) {
        for (std::size_t side = 0; side < 2; ++side) tied.Rounds[r].Sides[side] = {true, points[r][side], {}};
    }
    tied.Ended = true;
    world.Get<Matches>().Add(tied);
    ASSERT_EQ(coinsOf(player) - playerBefore, 15);
    ASSERT_EQ(coinsOf(bot) - botBefore, 15);

    Boot();
    ASSERT_TRUE(RunUntilHome()) << "home never opened after the restart";
    TapOn(matchesTab);
    constexpr const char* endedItem = "Matches/ScrollMatches/Content/EndedMatches/Items/MatchListItem";
    ASSERT_TRUE(app->RunUntil([&] { return app->IsShown(endedItem); })) << "the matches list shows no ended match";
    TapOn(endedItem);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(rematch); }))
        << "the tied match's summary never showed: " << app->WhyNotTouchable(rematch);
    EXPECT_EQ(app->TextOf(playerTotal), "120");
    EXPECT_EQ(app->TextOf("Match/MatchSummary/Header/OpponentTotal"), "120");
    EXPECT_EQ(app->TextOf("Match/MatchSummary/Header/Reward/PlayerTotalCoins"), "15");
    EXPECT_EQ(app->TextOf("Match/MatchSummary/Header/Reward/OpponentTotalCoins"), "15");
}

}  // namespace
}  // namespace Korvane::Tallorin::EndToEnd
