#include "Backend/GameWorld.h"

#include <algorithm>
#include <random>

#include "Game/Domain/LanguageDistributions.h"
#include "backend/World/Economy.h"
#include "backend/World/WordLists.h"

namespace Korvane::Backend::Testing {
namespace {

class GameWorld : public GameWorldTest {};

TEST_F(GameWorld, ARandomMatchAgainstABotEndsAfterThreeRounds) {
    const Player ana = Add("ana@example.com");
    const auto created = Send(ana, "POST", "/ixtal/matches/find-match", R"({"language":"EN"})");
    ASSERT_EQ(created.Status, 200) << created.Body.dump();
    const auto match = created.Body["id"].get<std::int64_t>();
    EXPECT_TRUE(created.Body["my_turn"].get<bool>());
    const auto bot = created.Body["opponent"]["id"].get<std::int64_t>();
    const auto& bots = world.Get<SeededUsers>().Bots();
    EXPECT_NE(std::find(bots.begin(), bots.end(), bot), bots.end());

    for (int round = 1; round <= Matches::RoundsPerMatch; ++round) {
        SCOPED_TRACE(round);
        const auto played = PlayRound(ana, match, round);
        ASSERT_EQ(played.Status, 200) << played.Body.dump();
        // The bot has played its turn at once: the next round is the player's, or the match is over.
        const std::string overview = played.Body["turns_overview"];
        if (round == 3) {
            EXPECT_EQ(overview.find('*'), std::string::npos) << overview;
        } else {
            EXPECT_TRUE(played.Body["my_turn"].get<bool>());
            EXPECT_EQ(overview.substr(0, 2), std::to_string(round + 1) + ";");
        }
    }
    const auto ended = Send(ana, "GET", "/ixtal/matches/match/" + std::to_string(match));
    EXPECT_EQ(ended.Body["game_status"], "ENDED");
    EXPECT_FALSE(ended.Body["my_turn"].get<bool>());

    // Every round shows both turns, the bot's words being words of the round's board.
    for (int round = 1; round <= 3; ++round) {
        const auto answer =
            Send(ana, "GET", "/ixtal/matches/" + std::to_string(match) + "/rounds/" + std::to_string(round));
        ASSERT_EQ(answer.Status, 200);
        EXPECT_TRUE(answer.Body.contains("my_turn"));
        ASSERT_TRUE(answer.Body.contains("opponent_turn")) << answer.Body.dump();
        EXPECT_FALSE(answer.Body["opponent_turn"]["words"].get<std::string>().empty());
    }
    // A resignation after the end is the backend's "already finished" refusal.
    const auto late = Send(ana, "POST", "/ixtal/matches/resign/3",
                           nlohmann::json{{"turn_type", "RESIGN"}, {"match_id", std::to_string(match)}}.dump());
    EXPECT_EQ(late.Status, 500);
    EXPECT_NE(late.Body.dump().find(Matches::AlreadyFinished), std::string::npos);
}

// Another player's move set up by a test: the match is the challenged player's as the call would have made it.
TEST_F(GameWorld, AChallengeByCommandAwaitsTheOpponentsApprovalAsTheCallsOneDoes) {
    const Player ana = Add("ana@example.com");
    const Player bo = Add("bo@example.com");
    const auto id = world.Get<Matches>().Challenge(ana.Id, bo.Id, "en");
    const auto match = world.Get<Matches>().MatchById(id);
    ASSERT_TRUE(match);
    EXPECT_TRUE(match->AwaitsApproval);
    EXPECT_EQ(match->Players[0], ana.Id);
    EXPECT_EQ(match->Players[1], bo.Id);
    const auto seen = Send(bo, "GET", "/ixtal/matches/match/" + std::to_string(id));
    ASSERT_EQ(seen.Status, 200) << seen.Body.dump();
    EXPECT_EQ(seen.Body["opponent"]["id"], ana.Id);
}

TEST_F(GameWorld, EveryWordOfAServedBoardIsTracedOnItByThePathFinder) {
    const Player ana = Add("ana@example.com");
    for (const char* language : {"en", "de", "es", "eu"}) {
        SCOPED_TRACE(language);
        const auto answer = Send(ana, "GET", std::string("/ixtal/api/board/") + language);
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        const Board board = BoardOf(answer.Body, language);
        ASSERT_EQ(board.Cells.size(), 16u);
        EXPECT_FALSE(board.Words.empty());
        const Tallorin::Game::Domain::BoardPathFinder finder(Tallorin::Game::Domain::Dtos::Board(board.Letters(), {}));
        for (const auto& word : board.Words) {
            EXPECT_FALSE(finder.FindWordLetters(word).empty()) << word;
        }
    }
    EXPECT_EQ(Send(ana, "GET", "/ixtal/api/board/xx").Status, 404);
}

// The list of a board is every word of the language that the finder traces, no more and no fewer.
TEST_F(GameWorld, ABoardsListHoldsEveryWordOfTheLanguageThatItTraces) {
    std::mt19937_64 random(7);
    const Board board = Boards::Make("en", random);
    const auto& list = WordLists::ForLanguage("en");
    const Tallorin::Game::Domain::BoardPathFinder finder(Tallorin::Game::Domain::Dtos::Board(board.Letters(), {}));
    std::size_t traced = 0;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const std::string word(list.Word(i));
        const bool onBoard = !finder.FindWordLetters(word).empty();
        traced += onBoard ? 1 : 0;
        EXPECT_EQ(board.HasWord(word), onBoard) << word;
    }
    EXPECT_EQ(board.Words.size(), traced);
}

TEST_F(GameWorld, AnotherPlayersPathsAndTurnsAreRefused) {
    const Player ana = Add("ana@example.com");
    const Player bea = Add("bea@example.com");
    const auto created = Send(ana, "POST", "/ixtal/matches/find-match", R"({"language":"EN"})");
    const auto match = std::to_string(created.Body["id"].get<std::int64_t>());
    struct Case {
        const char* name;
        std::string method;
        std::string path;
        std::string body;
        int status;
    };
    const Case cases[] = {
        {"another user's match list", "GET", "/monolith/api/users/" + ana.Path() + "/games", "", 403},
        {"another user's round board", "GET", "/monolith/api/users/" + ana.Path() + "/games/" + match + "/rounds/1",
         "", 403},
        {"another user's display settings", "POST", "/monolith/api/users/" + ana.Path() + "/settings",
         R"({"FB_SHOW_NAME":"true"})", 403},
        {"another user's friends", "GET", "/platform/games/KTQ/users/" + ana.Path() + "/friends", "", 403},
        {"another user's invite", "POST", "/platform/games/KTQ/users/" + ana.Path() + "/friends/invite", "", 403},
        {"a turn in another user's name", "POST", "/ixtal/matches/match/play-turn/1",
         nlohmann::json{{"user_id", ana.Path()}, {"match_id", match}, {"turn_type", "PLAY"}, {"points", 0},
                        {"words", ""}, {"language", "EN"}, {"publicMatching", true}}
             .dump(),
         403},
        {"a turn in a match of others", "POST", "/ixtal/matches/match/play-turn/1",
         nlohmann::json{{"user_id", bea.Path()}, {"match_id", match}, {"turn_type", "PLAY"}, {"points", 0},
                        {"words", ""}, {"language", "EN"}, {"publicMatching", true}}
             .dump(),
         403},
        {"resigning a match of others", "POST", "/ixtal/matches/resign/1",
         nlohmann::json{{"turn_type", "RESIGN"}, {"match_id", match}}.dump(), 403},
        // Another player's profile stays readable.
        {"another player's profile", "GET", "/monolith/api/users/" + bea.Path() + "/users/" + ana.Path(), "", 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Send(bea, c.method, c.path, c.body).Status, c.status);
    }
}

TEST_F(GameWorld, ATurnPlayedOutOfTurnIsRefused) {
    const Player ana = Add("ana@example.com");
    const Player bea = Add("bea@example.com");
    const auto created = Send(ana, "POST", "/ixtal/matches/create-with-opponent",
                              nlohmann::json{{"language", "EN"}, {"opponent", {{"id", bea.Id}}}}.dump());
    ASSERT_EQ(created.Status, 200) << created.Body.dump();
    const auto match = created.Body["id"].get<std::int64_t>();
    EXPECT_EQ(created.Body["game_status"], "PENDING_FRIENDS_APPROVAL");
    // Bea moves second.
    EXPECT_EQ(PlayRound(bea, match, 1).Status, 400);
    ASSERT_EQ(PlayRound(ana, match, 1).Status, 200);
    // Ana has played round 1 and waits for Bea.
    EXPECT_EQ(PlayRound(ana, match, 1).Status, 400);
    const auto early = Send(ana, "POST", "/ixtal/matches/match/play-turn/2",
                            nlohmann::json{{"user_id", ana.Path()}, {"match_id", std::to_string(match)},
                                           {"turn_type", "PLAY"}, {"points", 0}, {"words", ""},
                                           {"language", "EN"}, {"publicMatching", true}}
                                .dump());
    EXPECT_EQ(early.Status, 400);
    EXPECT_EQ(PlayRound(bea, match, 1).Status, 200);
    EXPECT_EQ(PlayRound(ana, match, 2).Status, 200);
}

TEST_F(GameWorld, PointsOutsideThirtyTwoBitsAreRefusedNotNarrowed) {
    const Player ana = Add("ana@example.com");
    const auto created = Send(ana, "POST", "/ixtal/matches/find-match", R"({"language":"EN"})");
    ASSERT_EQ(created.Status, 200) << created.Body.dump();
    const auto match = std::to_string(created.Body["id"].get<std::int64_t>());
    // 4294967296 would have been taken as 0 points.
    const char* points[] = {"4294967296", "2147483648", "-2147483649", "18446744073709551615", "9223372036854775808",
                            "1.5", "\"0\""};
    for (const char* value : points) {
        SCOPED_TRACE(value);
        const std::string body = R"({"user_id":")" + ana.Path() + R"(","match_id":")" + match +
                                 R"(","turn_type":"PLAY","points":)" + value +
                                 R"(,"words":"","language":"EN","publicMatching":true})";
        EXPECT_EQ(Send(ana, "POST", "/ixtal/matches/match/play-turn/1", body).Status, 400);
    }
    const auto unchanged = Send(ana, "GET", "/ixtal/matches/match/" + match);
    EXPECT_TRUE(unchanged.Body["my_turn"].get<bool>()) << "no turn was taken";
    EXPECT_EQ(PlayRound(ana, std::stoll(match), 1).Status, 200);
}

// What each of two players is credited when their match ends: what each one's match summary shows.
TEST_F(GameWorld, AnEndedMatchPaysEachPlayerTheSummarysRewardOnce) {
    using Clock = std::chrono::system_clock;
    const auto start = Clock::now();
    auto now = start;
    world.SetClock([&now] { return now; });
    struct Step {
        enum { Round, AnaResigns, BeaResigns, BeaRejects, AWeekPasses } kind;
        std::size_t anaWords = 0, beaWords = 0;  // a round's words, the first of its board: more words win it
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool anaWins;
        int anaCoins, beaCoins;
    };
    const Step anaWinsARound{Step::Round, 10, 1}, beaWinsARound{Step::Round, 1, 10}, tie{Step::Round, 2, 2};
    const Case cases[] = {
        {"two rounds to one and the match", {anaWinsARound, anaWinsARound, {Step::Round, 1, 2}}, true, 50, 15},
        {"every round and the match lost", {beaWinsARound, beaWinsARound, beaWinsARound}, false, 0, 65},
        {"three tied rounds", {tie, tie, tie}, false, 0, 0},
        {"the opponent resigned after a round the player won", {anaWinsARound, {Step::BeaResigns}}, true, 35, 0},
        {"the player resigned after a round won by each", {anaWinsARound, beaWinsARound, {Step::AnaResigns}}, false,
         0, 35},
        {"a rejected challenge", {{Step::BeaRejects}}, false, 0, 0},
        {"an expired match", {anaWinsARound, {Step::AWeekPasses}}, false, 0, 0},
        {"a match still running", {anaWinsARound, beaWinsARound}, false, 0, 0},
    };
    int players = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        now = start;
        Player ana = Add("ana" + std::to_string(++players) + "@example.com");
        Player bea = Add("bea" + std::to_string(players) + "@example.com");
        const auto created = Send(ana, "POST", "/ixtal/matches/create-with-opponent",
                                  nlohmann::json{{"language", "EN"}, {"opponent", {{"id", bea.Id}}}}.dump());
        ASSERT_EQ(created.Status, 200) << created.Body.dump();
        const auto match = created.Body["id"].get<std::int64_t>();
        const auto matchId = std::to_string(match);
        const auto end = [&](const Player& player, const char* type, int round) {
            const std::string path = std::string(type) == "RESIGN" ? "resign" : "reject";
            return Send(player, "POST", "/ixtal/matches/" + path + "/" + std::to_string(std::min(round, 3)),
                        nlohmann::json{{"turn_type", type}, {"match_id", matchId}}.dump());
        };
        int round = 1;
        for (const auto& step : c.steps) {
            switch (step.kind) {
                case Step::Round:
                    ASSERT_EQ(PlayRound(ana, match, round, step.anaWords).Status, 200);
                    ASSERT_EQ(PlayRound(bea, match, round, step.beaWords).Status, 200);
                    ++round;
                    break;
                case Step::AnaResigns: ASSERT_EQ(end(ana, "RESIGN", round).Status, 200); break;
                case Step::BeaResigns: ASSERT_EQ(end(bea, "RESIGN", round).Status, 200); break;
                case Step::BeaRejects: ASSERT_EQ(end(bea, "REJECT", round).Status, 200); break;
                case Step::AWeekPasses:
                    now += Matches::Lifetime + std::chrono::hours(1);
                    ana = SignedIn(ana.Id);
                    bea = SignedIn(bea.Id);
                    break;
            }
        }
        // Looking at the match again, in the list, and a late resignation pay nothing more.
        bool ended = false;
        for (int look = 0; look < 2; ++look) {
            const auto shown = Send(ana, "GET", "/ixtal/matches/match/" + matchId);
            ASSERT_EQ(shown.Status, 200);
            EXPECT_EQ(shown.Body["win"].get<bool>(), c.anaWins) << shown.Body.dump();
            ended = shown.Body["game_status"] == "ENDED";
            EXPECT_EQ(Send(bea, "GET", "/monolith/api/users/" + bea.Path() + "/games").Status, 200);
        }
        if (ended) {
            EXPECT_EQ(end(bea, "RESIGN", round).Status, 500);
        }
        const auto earned = [&](const Player& player) {
            return world.Get<Economy>().Balance(player.Id).at(Economy::Coins) - Economy::StartingCoins;
        };
        EXPECT_EQ(earned(ana), c.anaCoins);
        EXPECT_EQ(earned(bea), c.beaCoins);
    }
}

}  // namespace
}  // namespace Korvane::Backend::Testing
