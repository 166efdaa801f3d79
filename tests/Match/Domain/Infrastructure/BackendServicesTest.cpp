/*
 * Drives the game's services through requests to a local backend and checks both ends: what the
 * caller receives and what was sent. A test either lets the backend answer from its own world of
 * accounts and matches, or sets a reply for one path to force a refusal, a delay or a fixed match.
 * Run then carries the call to its outcome, whose values, error and completion are checked, while
 * RequestsTo reads the logged requests. The backend, its log and the signed-in player are shared
 * by the steps of a test, so a reply set earlier still holds later, and counts need a cleared log
 * or a path of their own.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Utilities/Configuration.h"
#include "Foundation/Web/Errors.h"
#include "Foundation/Web/UnauthorizedError.h"
#include "Game/Domain/BoardPathFinder.h"
#include "Game/Domain/GuessSummary.h"
#include "Game/Domain/Word.h"
#include "Match/Domain/Infrastructure/HttpTurnService.h"
#include "Match/Domain/Services/BuilderMatchReader.h"
#include "Services/Infrastructure/ClientLayer.h"
#include "Services/Infrastructure/EngineInMemoryAccountService.h"
#include "Services/Infrastructure/HttpDashboardService.h"
#include "Services/Infrastructure/HttpFriendsService.h"
#include "Services/Infrastructure/HttpMatchService.h"
#include "Services/ServiceErrors.h"
#include "Support/ScopedEnvironment.h"
#include "backend/World/Friends.h"
#include "backend/World/Matches.h"

namespace Korvane::Tallorin::Services::Infrastructure {
namespace {

using Backend::Reply;
using Match::Domain::Infrastructure::HttpTurnService;
using Services::Dtos::MatchFetched;
using Web::Client::Error::HttpWebResponseError;
using Unit = Rx::Unit;

// The match, turn, dashboard and friends services wired over the game's web-client layer, as the registry wires
// them, against the local backend, for a signed-in player.
class BackendServicesTest : public Testing::ClientLayerFixture {
protected:
    // The order matters. The base fixture comes first because the backend's address is read from
    // it, matches must be filled before it is dereferenced for the services, and accounts must
    // exist before the turn service receives its pointer. The player is added before being stored
    // as signed in, since the id comes from AddDeviceUser.
    void SetUp() override {
        ClientLayerFixture::SetUp();
        const std::string base = backend.BaseUrl();
        world.Get<Backend::Matches>().Seed(99);
        matches = std::make_unique<Matches>(base + "/ixtal");
        // One reader serves both the match service and the dashboard, so a single match and a list
        // of matches are read by the same code.
        const auto reader = std::make_shared<Match::Domain::Services::BuilderMatchReader>();
        matchService = std::make_shared<HttpMatchService>(authenticated, *matches, reader);
        accounts = std::make_shared<EngineInMemoryAccountService>("prod", preferences);
        turnService =
            std::make_shared<HttpTurnService>(authenticated, credentials, accounts, *monolith, *matches, preferences);
        dashboard = std::make_shared<HttpDashboardService>(authenticated, *monolith, reader);
        friends = std::make_shared<HttpFriendsService>(authenticated, users, Platform(base + "/platform"));
        player = AddDeviceUser();
        StoreSignedIn(player);
        uid = std::to_string(player);
    }

    nlohmann::json BodyOf(const std::string& pathEnd) const {
        const auto sent = RequestsTo(pathEnd);
        EXPECT_FALSE(sent.empty()) << pathEnd;
        return sent.empty() ? nlohmann::json() : nlohmann::json::parse(sent.back().Body);
    }
    // The flag stays false unless IfError hands over an HttpWebResponseError with this very
    // status. An error already mapped to a domain type therefore fails the check, which is how the
    // tests tell a passed-on refusal from a mapped one.
    static bool IsHttp(const std::exception_ptr& error, int status) {
        bool same = false;
        IfError<HttpWebResponseError>(error, [&](const auto& e) { same = e.StatusCode() == status; });
        return same;
    }
    // A match answer of the backend's shape with the given turns overview.
    static std::string MatchAnswer(std::int64_t id, const std::string& overview) {
        // The overview holds a number, a semicolon and one pair per round. With
        // "3;120-95,*-80,*-*" the full-match test expects rounds 1 and 2 to be fetched: a score on
        // either side counts as played, while "*-*" does not. The nested braces become JSON
        // objects because each inner list is a pair starting with a string.
        return nlohmann::json{{"id", id},
                              {"player1", {{"id", 1}, {"username", "me"}}},
                              {"opponent", {{"id", 2}, {"username", "them"}}},
                              {"turns_overview", overview},
                              {"player_number", 1},
                              {"game_status", "ACTIVE"},
                              {"language", "en"},
                              {"created", "01/31/2020 13:45:10"}}
            .dump();
    }
    // The points appear twice and must agree: RoundAnswer(120) gives the word entry "CAT:x:120"
    // and the turn's own total of 120.
    static std::string RoundAnswer(int points) {
        return nlohmann::json{{"board_words", "CAT,DOG"},
                              {"my_turn", {{"words", "CAT:x:" + std::to_string(points)}, {"points", points}}}}
            .dump();
    }

    // Declared ahead of the services built from it. Members are destroyed in reverse order, so the
    // fixture lets go of the services before this object goes.
    std::unique_ptr<Matches> matches;
    std::shared_ptr<HttpMatchService> matchService;
    std::shared_ptr<EngineInMemoryAccountService> accounts;
    std::shared_ptr<HttpTurnService> turnService;
    std::shared_ptr<HttpDashboardService> dashboard;
    std::shared_ptr<HttpFriendsService> friends;
    std::int64_t player = 0;
    // The player's id as decimal text, the form needed in request paths and in the play-turn
    // body's user_id.
    std::string uid;
};

// Bodies are compared as raw text, which fixes the key order and spacing as well as the values.
// turn_type stands before match_id, so a default nlohmann::json object, which sorts its keys,
// would not give this text.
TEST_F(BackendServicesTest, ResignAndRejectSendTheMatchIdAsTextAndTheRoundInThePath) {
    backend.Answer("POST", "/ixtal/matches/resign/3", Reply{200, "{}"});
    backend.Answer("POST", "/ixtal/matches/reject/3", Reply{200, "{}"});
    EXPECT_EQ(Run(matchService->Resign(77, 3))->Values().size(), 1u);
    EXPECT_EQ(RequestsTo("/resign/3").at(0).Body, R"({"turn_type":"RESIGN","match_id":"77"})");
    EXPECT_EQ(Run(matchService->Reject(77, 3))->Values().size(), 1u);
    EXPECT_EQ(RequestsTo("/reject/3").at(0).Body, R"({"turn_type":"REJECT","match_id":"77"})");
}

TEST_F(BackendServicesTest, AResignationOfAFinishedGameIsSuccessAndOtherRefusalsReachTheCaller) {
    struct Case {
        const char* name;
        Reply reply;
        bool success;
        int status;
    };
    // Success needs both the status 500 and the finished-game message. The second case changes the
    // message and the third changes the status, and each of them must come through as an error.
    // The status of 0 in the first case is not read.
    const Case cases[] = {
        {"already finished", Reply{500, R"({"message":"The game is already finished"})"}, true, 0},
        {"another 500", Reply{500, R"({"message":"Something broke"})"}, false, 500},
        {"404", Reply{404, R"({"message":"The game is already finished"})"}, false, 404},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend.Answer("POST", "/ixtal/matches/resign/1", c.reply);
        backend.Answer("POST", "/ixtal/matches/reject/1", c.reply);
        // Both methods go through the same cases. The braced list compiles only while Resign and
        // Reject have the same signature, so a change to one of them has to be matched in the
        // other or the loop split.
        for (auto call : {&HttpMatchService::Resign, &HttpMatchService::Reject}) {
            auto outcome = Run(((*matchService).*call)(5, 1));
            EXPECT_EQ(outcome->Values().size(), c.success ? 1u : 0u);
            if (!c.success) {
                EXPECT_TRUE(IsHttp(outcome->Error(), c.status)) << outcome->ErrorMessage();
            }
        }
    }
}

TEST_F(BackendServicesTest, AMatchWithAChosenOpponentSendsItsIdAsANumberAndAwaitsApproval) {
    // No reply is set for the first creation, so the backend builds the match itself and needs the
    // opponent as an account in its world.
    const auto opponent = world.Accounts().AddUser({.Email = "bea@example.com"});
    auto created = Run(matchService->CreateMatchWithOpponent("EN", opponent));
    ASSERT_EQ(created->Values().size(), 1u) << created->ErrorMessage();
    // No quotes surround the id here, unlike the match_id of a resignation: the opponent's id
    // travels as a JSON number.
    EXPECT_EQ(RequestsTo("/create-with-opponent").at(0).Body,
              R"({"language":"EN","opponent":{"id":)" + std::to_string(opponent) + "}}");
    const MatchFetched match = created->Values()[0];
    EXPECT_TRUE(match.IsPendingForApproval());
    EXPECT_EQ(match.Opponent().Id, opponent);
    EXPECT_TRUE(match.HasOpponentAssigned());

    // Refused: 401 after the renewal, anything else the match-not-found error.
    backend.Answer("POST", "/ixtal/matches/create-with-opponent", Reply{404, "{}"});
    EXPECT_TRUE(Run(matchService->CreateMatchWithOpponent("EN", 12345))->FailedWith<MatchNotFoundError>());
}

// A random match is sent once more at once after any HTTP error; the second answer's error is then mapped.
TEST_F(BackendServicesTest, FindMatchIsSentTwiceOnHttpErrorsAndItsErrorsAreMapped) {
    world.Accounts().ExpireRefreshTokens(player);  // a 401 stays a 401 after the renewal
    struct Case {
        const char* name;
        std::vector<Reply> replies;
        std::function<bool(const std::exception_ptr&)> expected;
        std::size_t sent;
    };
    // Each case lists one reply but expects two sendings, so AnswerInTurn is relied on to give its
    // last reply again. Among the two 500s, the message decides: the absent random game becomes
    // MatchNotFoundError and the other text MultipleRandomMatches. The 401 case also counts two,
    // so the failed renewal must add no further find-match request.
    const Case cases[] = {
        {"no random game twice",
         {Reply{500, R"({"message":"Random game does not exist"})"}},
         [](const std::exception_ptr& e) { return IsError<MatchNotFoundError>(e); },
         2},
        {"another 500 twice", {Reply{500, R"({"message":"no"})"}},
         [](const std::exception_ptr& e) { return IsError<MultipleRandomMatches>(e); }, 2},
        {"400 twice", {Reply{400, "{}"}}, [](const std::exception_ptr& e) { return IsError<MultipleRandomMatches>(e); },
         2},
        {"503 twice", {Reply{503, "{}"}}, [](const std::exception_ptr& e) { return IsError<MultipleRandomMatches>(e); },
         2},
        {"401 twice", {Reply{401, "{}"}},
         [](const std::exception_ptr& e) { return IsError<Generic::UnauthorizedError>(e); }, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log outlives a case. Without clearing it, the second case would count four
        // find-match requests instead of two.
        backend.ClearLog();
        backend.AnswerInTurn("POST", "/ixtal/matches/find-match", c.replies);
        auto outcome = Run(matchService->CreateMatchWithRandomOpponent("EN"));
        EXPECT_TRUE(outcome->Values().empty());
        EXPECT_TRUE(c.expected(outcome->Error())) << ErrorTypeName(outcome->Error());
        EXPECT_EQ(RequestsTo("/find-match").size(), c.sent);
    }
}

TEST_F(BackendServicesTest, FindMatchAnsweredOnItsSecondSendingYieldsThatMatchAgainstTheRandomPlaceholder) {
    backend.AnswerInTurn("POST", "/ixtal/matches/find-match",
                         {Reply{500, R"({"message":"Random game does not exist"})"},
                          Reply{200, MatchAnswer(41, "1;*-*,*-*,*-*")}});
    auto found = Run(matchService->CreateMatchWithRandomOpponent("EN"));
    ASSERT_EQ(found->Values().size(), 1u) << found->ErrorMessage();
    EXPECT_EQ(found->Values()[0].Id(), 41);
    // The reply does name an opponent, id 2, yet the match must report none assigned. A random
    // match is thus expected to carry the placeholder whatever opponent the answer holds.
    EXPECT_FALSE(found->Values()[0].HasOpponentAssigned());
    EXPECT_EQ(RequestsTo("/find-match").size(), 2u);
    EXPECT_EQ(RequestsTo("/find-match").at(0).Body, R"({"language":"EN"})");
}

TEST_F(BackendServicesTest, AFullMatchAsksForItsPlayedRoundsTogetherAndListsThemInRoundOrder) {
    backend.Answer("GET", "/ixtal/matches/match/8", Reply{200, MatchAnswer(8, "3;120-95,*-80,*-*")});
    // Round 1 answers late, so that round 2's answer arrives first.
    backend.Answer("GET", "/ixtal/matches/8/rounds/1", Reply{200, RoundAnswer(120), {}, "application/json", 0.3});
    // Zero points still make a played round. The pair "*-80" has no score for one side, yet this
    // round has to be asked for and listed.
    backend.Answer("GET", "/ixtal/matches/8/rounds/2", Reply{200, RoundAnswer(0)});
    auto full = Run(matchService->FetchFullMatch(8));
    ASSERT_EQ(full->Values().size(), 1u) << full->ErrorMessage();
    const auto& rounds = full->Values()[0].Rounds();
    ASSERT_EQ(rounds.size(), 2u);
    EXPECT_EQ(rounds[0].RoundNumber, 1);
    EXPECT_EQ(rounds[0].PlayerScore, 120);
    EXPECT_EQ(rounds[1].RoundNumber, 2);
    // One request for the match and one for each of rounds 1 and 2. Asking for the unplayed round
    // 3 would make four, and since no path is given here, a stray request to anywhere else would
    // show too.
    EXPECT_EQ(backend.RequestCount(), 3u);

    // None played: the match request alone.
    backend.ClearLog();
    backend.Answer("GET", "/ixtal/matches/match/9", Reply{200, MatchAnswer(9, "1;*-*,*-*,*-*")});
    auto fresh = Run(matchService->FetchFullMatch(9));
    ASSERT_EQ(fresh->Values().size(), 1u);
    EXPECT_TRUE(fresh->Values()[0].Rounds().empty());
    EXPECT_EQ(backend.RequestCount(), 1u);
}

TEST_F(BackendServicesTest, AFullMatchWithAFailedRoundEndsWithThatRoundsErrorOrWithoutAValue) {
    // Both of the first two pairs hold scores, so two rounds are requested. This reply and the one
    // for round 1 stay in place for the second fetch below, where just round 2 is given a new
    // answer.
    backend.Answer("GET", "/ixtal/matches/match/8", Reply{200, MatchAnswer(8, "3;120-95,40-80,*-*")});
    backend.Answer("GET", "/ixtal/matches/8/rounds/1", Reply{200, RoundAnswer(120)});
    backend.Answer("GET", "/ixtal/matches/8/rounds/2", Reply{500, R"({"message":"round"})"});
    auto failed = Run(matchService->FetchFullMatch(8));
    EXPECT_TRUE(failed->Values().empty());
    EXPECT_TRUE(IsHttp(failed->Error(), 500)) << ErrorTypeName(failed->Error());

    // A round lost on the way (already on the error bus) ends the fetch without a value, never with a round
    // missing.
    backend.Answer("GET", "/ixtal/matches/8/rounds/2", Reply{200, "", {}, "application/json", 0, true});
    auto dropped = Run(matchService->FetchFullMatch(8));
    EXPECT_TRUE(dropped->Values().empty());
    // The three checks belong together: no value alone would also fit an error or a fetch that
    // never ends. Completion without an error is what marks the quiet ending.
    EXPECT_TRUE(dropped->Completed());
    EXPECT_FALSE(dropped->Error());

    // The match request's own HTTP error is mapped.
    backend.Answer("GET", "/ixtal/matches/match/8", Reply{500, "{}"});
    // A 500 ends differently by where it occurs: on the match request it becomes
    // RandomGamesDoNotExists, while on a round, as above, it reaches the caller as the plain HTTP
    // error.
    EXPECT_TRUE(Run(matchService->FetchFullMatch(8))->FailedWith<RandomGamesDoNotExists>());
}

// The play-turn body as the backend receives it, and a match played out against a bot with the turn service's
// boards and plays.
TEST_F(BackendServicesTest, APlayedTurnCarriesTheTileCodesAndTheMatchRunsToItsEnd) {
    // Play takes no language argument, so the EN expected in its body has to come from what the
    // service already holds. The preference is stored before the first turn for that reason.
    preferences->SetString(std::string(Configuration::BoardLanguageKey), "EN");
    auto created = Run(matchService->CreateMatchWithRandomOpponent("EN"));
    ASSERT_EQ(created->Values().size(), 1u) << created->ErrorMessage();
    const auto id = created->Values()[0].Id();
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        auto board = Run(turnService->FetchBoard(id, round, "en"));
        ASSERT_EQ(board->Values().size(), 1u) << board->ErrorMessage();
        const auto& fetched = *board->Values()[0];
        const Game::Domain::BoardPathFinder finder(Game::Domain::Dtos::Board(fetched.BoardLetters(), {}));
        std::vector<Game::Domain::GuessSummary> words;
        int score = 0;
        // Takes at most two words and copes with a shorter dictionary. An empty path means that
        // the word cannot be traced on the fetched board, and the test stops there rather than
        // send a word without tiles.
        for (std::size_t i = 0; i < fetched.WordDictionary().size() && words.size() < 2; ++i) {
            const auto letters = finder.FindWordLetters(fetched.WordDictionary()[i]);
            ASSERT_FALSE(letters.empty()) << fetched.WordDictionary()[i];
            std::vector<Game::Domain::Dtos::Tile> tiles;
            for (const auto& letter : letters) tiles.push_back(letter.Tile);
            // The points come from the game's own scoring of the traced letters, and score is
            // their sum, so the total sent agrees with the words sent.
            const int points = Game::Domain::Word(letters).Score();
            words.emplace_back(fetched.WordDictionary()[i], tiles, points);
            score += points;
        }
        ASSERT_EQ(Run(turnService->Play(words, id, score, round))->Values().size(), 1u);
        // The round number ends the path, so each pass finds its own request at index 0 without
        // clearing the log.
        const auto sent = RequestsTo("/play-turn/" + std::to_string(round)).at(0);
        std::string text = sent.Body;
        const auto body = nlohmann::json::parse(text);
        EXPECT_EQ(body["user_id"], uid);
        EXPECT_EQ(body["match_id"], std::to_string(id));
        EXPECT_EQ(body["turn_type"], "PLAY");
        EXPECT_EQ(body["points"], score);
        EXPECT_EQ(body["language"], "EN");
        EXPECT_EQ(body["publicMatching"], true);
        // Control characters written as JSON requires: \u0001 to \u0010, no raw bytes below 0x20.
        for (char c : text) EXPECT_GE(static_cast<unsigned char>(c), 0x20);
        EXPECT_NE(text.find("\\u00"), std::string::npos) << text;
    }
    // The dashboard and the match service now read back what the three turns left in the backend:
    // a single ended match, with three rounds in full.
    auto list = Run(dashboard->FetchMatches(player));
    ASSERT_EQ(list->Values().size(), 1u) << list->ErrorMessage();
    ASSERT_EQ(list->Values()[0].size(), 1u);
    EXPECT_TRUE(list->Values()[0][0].GameEnded());
    auto full = Run(matchService->FetchFullMatch(id));
    ASSERT_EQ(full->Values().size(), 1u);
    EXPECT_EQ(full->Values()[0].Rounds().size(), 3u);
}

TEST_F(BackendServicesTest, ThePlayTurnBodyIsWrittenByteForByte) {
    // Match 31 is not created in this test, so the reply is set by hand. The path holds just the
    // round, and the match is named in the body.
    backend.Answer("POST", "/ixtal/matches/match/play-turn/2", Reply{200, "{}"});
    accounts->ToggleAvailableForPublicMatching(false);
    // This test stores no board language, and the device's one is not usable, so the EN in the
    // expected body is the fallback.
    Korvane::Testing::ScopedDeviceLocale locale("ja_JP.UTF-8");  // a device language outside the table
    const std::vector<Game::Domain::GuessSummary> words = {
        Game::Domain::GuessSummary("AB", {{0, 0}, {0, 1}}, 7),
        Game::Domain::GuessSummary("PO", {{3, 3}, {3, 2}}, 2),
    };
    ASSERT_EQ(Run(turnService->Play(words, 31, 9, 2))->Values().size(), 1u);
    EXPECT_EQ(RequestsTo("/play-turn/2").at(0).Body,
              R"({"user_id":")" + uid +
                  R"(","match_id":"31","turn_type":"PLAY","points":9,"words":"\u0001\u0002:7,\u0010\u000f:2",)"
                  R"("language":"EN","publicMatching":false})");
}

TEST_F(BackendServicesTest, TheMatchListDropsIdZeroAndAsksWithThePlatformsSuffix) {
    const std::string path = "/monolith/api/users/" + uid + "/games";
    nlohmann::json list = nlohmann::json::array();
    // Id 0 sits between the two others, so the checks below also show that dropping it leaves the
    // order of the rest as it was.
    for (int id : {12, 0, 30}) list.push_back(nlohmann::json::parse(MatchAnswer(id, "1;*-*,*-*,*-*")));
    backend.Answer("GET", path, Reply{200, nlohmann::json{{"list", list}}.dump()});
    auto fetched = Run(dashboard->FetchMatches(player));
    ASSERT_EQ(fetched->Values().size(), 1u) << fetched->ErrorMessage();
    ASSERT_EQ(fetched->Values()[0].size(), 2u);
    EXPECT_EQ(fetched->Values()[0][0].Id(), 12);
    EXPECT_EQ(fetched->Values()[0][1].Id(), 30);
    const auto sent = RequestsTo(path).at(0);
    // Cutting the backend's address off the full endpoint leaves the path with its suffix, which
    // is the form Target has.
    EXPECT_EQ(sent.Target, monolith->GetMatchesEndpoint(player).substr(backend.BaseUrl().size()));

    backend.Answer("GET", path, Reply{500, "{}"});
    EXPECT_TRUE(Run(dashboard->FetchMatches(player))->FailedWith<FetchMatchesError>());
}

TEST_F(BackendServicesTest, TheDisplaySettingsAreSentAsTextsAndShowInTheProfile) {
    const std::string path = "/monolith/api/users/" + uid + "/settings";
    ASSERT_EQ(Run(dashboard->SetFacebookName(player, true))->Values().size(), 1u);
    // Both settings go to the same path, so the latest request is the one to read. The values are
    // the texts "true" and "false", though the profile fetched below gives them back as booleans.
    EXPECT_EQ(RequestsTo(path).back().Body, R"({"FB_SHOW_NAME":"true"})");
    ASSERT_EQ(Run(dashboard->SetFacebookPicture(player, false))->Values().size(), 1u);
    EXPECT_EQ(RequestsTo(path).back().Body, R"({"FB_SHOW_PICTURE":"false"})");
    auto profile = Run(dashboard->FetchSelfProfile(player));
    ASSERT_EQ(profile->Values().size(), 1u) << profile->ErrorMessage();
    EXPECT_EQ(profile->Values()[0].id, player);
    EXPECT_TRUE(profile->Values()[0].fb_show_name);
    EXPECT_FALSE(profile->Values()[0].fb_show_picture);

    backend.Answer("POST", path, Reply{500, "{}"});
    EXPECT_TRUE(Run(dashboard->SetFacebookName(player, true))->FailedWith<ToggleFacebookNameError>());
    // The same refusal on the same path must give a different error for each setting, so the
    // mapping depends on the method called and not on the reply.
    EXPECT_TRUE(Run(dashboard->SetFacebookPicture(player, true))->FailedWith<ToggleFacebookAvatarError>());
}

TEST_F(BackendServicesTest, FriendsWithUnparsableIdsAndUnknownUsersListOnlyTheKnownOnes) {
    const auto bea = world.Accounts().AddUser({.Email = "bea@example.com"});
    const std::string path = "/platform/games/KTQ/users/" + uid + "/friends";
    // Three kinds of id: "987654" is a number without an account, "x" is no number, and the last
    // is a known user.
    backend.Answer("GET", path,
                   Reply{200, nlohmann::json{{"friends", {"987654", "x", std::to_string(bea)}}}.dump()});
    auto listed = Run(friends->List(player));
    ASSERT_EQ(listed->Values().size(), 1u) << listed->ErrorMessage();
    ASSERT_EQ(listed->Values()[0].size(), 1u);
    EXPECT_EQ(listed->Values()[0][0].Id, bea);
    // Two searches for three ids: "x" is dropped before any request, while "987654" is searched
    // for, and its failure must not spoil the list.
    EXPECT_EQ(RequestsTo("/search").size(), 2u);

    backend.ClearLog();
    backend.Answer("GET", path, Reply{200, R"({"friends":[]})"});
    auto none = Run(friends->List(player));
    ASSERT_EQ(none->Values().size(), 1u);
    // No friends is still an answer: one value holding an empty list, with no search sent. The log
    // was cleared because the two searches from above would otherwise still be in it.
    EXPECT_TRUE(none->Values()[0].empty());
    EXPECT_TRUE(RequestsTo("/search").empty());
}

TEST_F(BackendServicesTest, AnInviteCodeAcceptedMakesFriendsAndARefusedOneEndsQuietly) {
    const auto bea = world.Accounts().AddUser({.Email = "bea@example.com"});
    // The code comes from the backend's own store, and no reply is set until the refusals below.
    // The list fetched after accepting therefore shows a friendship that the backend really
    // recorded.
    const std::string beaCode = world.Get<Backend::Friends>().InviteCodeOf(bea);
    auto accepted = Run(friends->Accept(player, beaCode));
    ASSERT_EQ(accepted->Values().size(), 1u) << accepted->ErrorMessage();
    auto listed = Run(friends->List(player));
    ASSERT_EQ(listed->Values().size(), 1u);
    ASSERT_EQ(listed->Values()[0].size(), 1u);
    EXPECT_EQ(listed->Values()[0][0].Id, bea);

    auto invited = Run(friends->Invite(player));
    ASSERT_EQ(invited->Values().size(), 1u);
    EXPECT_FALSE(invited->Values()[0].empty());

    // The code ZZ need not exist, as the reply is set for its path. With 400 the call completes
    // without a value or an error to show, whereas the same code answered with 404 must hand the
    // HTTP error to the caller.
    backend.Answer("POST", "/platform/games/KTQ/users/" + uid + "/friends/accept/ZZ", Reply{400, "{}"});
    auto quiet = Run(friends->Accept(player, "ZZ"));
    EXPECT_TRUE(quiet->Values().empty());
    EXPECT_TRUE(quiet->Completed());
    backend.Answer("POST", "/platform/games/KTQ/users/" + uid + "/friends/accept/ZZ", Reply{404, "{}"});
    EXPECT_TRUE(IsHttp(Run(friends->Accept(player, "ZZ"))->Error(), 404));
}

}  // namespace
}  // namespace Korvane::Tallorin::Services::Infrastructure
