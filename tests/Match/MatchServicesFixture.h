/*
 * Sets up two signed-in players against the local backend so that tests can run whole matches over
 * the real services. Setting up goes in a fixed order: the base layer, the services, the player's
 * log-in, then the rival's credentials and client. After that Invitation lets the rival start a
 * match, Fetched reads a match as the player sees it, and InWorld reads the backend's own record
 * for comparison. TwoWordsOf turns a fetched board into a turn that can be sent.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Foundation/Logging/LogTool.h"
#include "Game/Domain/BoardPathFinder.h"
#include "Game/Domain/GuessSummary.h"
#include "Game/Domain/Word.h"
#include "Match/Domain/Dtos/Turn.h"
#include "Match/Domain/Infrastructure/HttpTurnService.h"
#include "Match/Domain/Services/BuilderMatchReader.h"
#include "Services/Infrastructure/AccountSettings.h"
#include "Services/Infrastructure/ClientLayer.h"
#include "Services/Infrastructure/EngineInMemoryAccountService.h"
#include "Services/Infrastructure/HttpMatchService.h"
#include "Services/Infrastructure/HttpSocialService.h"
#include "Stories/Services/HttpBadgeService.h"
#include "backend/World/Matches.h"

// The match feature's services over the game's web-client layer, wired as the registry wires them, against the
// local backend and its bots, for a player signed in through the log-in service; and a second player of the world
// with a match service of its own, to start matches with the first.
namespace Korvane::Tallorin::Match::Testing {

using Services::Dtos::MatchFetched;
using Services::Dtos::User;

// Drops log texts, so that messages logged during a test do not clutter its output.
class SilentLog final : public Generic::Logger::LogTool::LogText {
public:
    void SetText(const std::string&) override {}
};

class MatchServicesTest : public Services::Infrastructure::Testing::ClientLayerFixture {
protected:
    void SetUp() override {
        // Must come first: the backend, the web clients and the credentials used below belong to
        // the base fixture.
        ClientLayerFixture::SetUp();
        Generic::Logger::LogTool::SetLogger(std::make_shared<SilentLog>());
        const std::string base = backend.BaseUrl();
        world.Get<Backend::Matches>().Seed(7);
        endpoints = std::make_unique<Services::Infrastructure::Matches>(base + "/ixtal");
        const auto reader = std::make_shared<Domain::Services::BuilderMatchReader>();
        // The reader is shared with the rival's match service below, so answers to both players
        // are read by the same rules.
        matchService = std::make_shared<Services::Infrastructure::HttpMatchService>(authenticated, *endpoints, reader);
        accounts = std::make_shared<Services::Infrastructure::EngineInMemoryAccountService>("prod", preferences);
        turnService = std::make_shared<Domain::Infrastructure::HttpTurnService>(authenticated, credentials, accounts,
                                                                                *monolith, *endpoints, preferences);
        socialService = std::make_shared<Services::Infrastructure::HttpSocialService>(
            jwtClient, authenticated, credentials, *ixtal, Services::Infrastructure::AccountSettings(base + "/ixtal"),
            *monolith);
        badgeService = std::make_shared<Stories::Services::HttpBadgeService>(authenticated, *ixtal);

        // The player signs in as the start-up does, by the device's installation id.
        playerId = AddDeviceUser("ana@example.com");
        auto signedIn = Run(login->LoginWithInstallationId("ana@example.com", installationId->id, ""));
        // A failed assertion in SetUp keeps the test body from running, so no test goes on without
        // a signed-in player; the message shows why the log-in failed.
        ASSERT_EQ(signedIn->Values().size(), 1u) << signedIn->ErrorMessage();
        player = signedIn->Values()[0];
        // The services were built before the log-in. Those given the credentials share this one
        // object, so saving the player here is enough and nothing has to be rebuilt.
        credentials->Save(player);

        // The rival skips the log-in service: the backend issues the session and tokens directly
        // and they are copied into a user by hand. The expiration is set a day ahead so that it
        // does not pass during a test.
        rivalId = world.Accounts().AddUser({.Email = "bea@example.com"});
        const auto issued = world.Accounts().SignIn(rivalId);
        rivalCredentials->Save(User{.Id = rivalId,
                                    .Username = "bea",
                                    .Email = "bea@example.com",
                                    .Session = issued.Session,
                                    .jwt_token = issued.AccessToken,
                                    .refresh_token = issued.RefreshToken,
                                    .ExpirationTime = LocalClock::Now() + std::chrono::hours(24)});
        // Shares the error bus, the installation id and the log-in service with the player's side
        // but has its own credentials, so its requests go out as the rival.
        rivalClient = std::make_shared<Services::Infrastructure::AuthenticatedWebClient>(
            errorBus, jwtClient, rivalCredentials, installationId, login);
        rivalMatches = std::make_shared<Services::Infrastructure::HttpMatchService>(rivalClient, *endpoints, reader);
    }

    // The match as the backend has it now, as the player sees it.
    MatchFetched Fetched(std::int64_t id) {
        auto fetched = Run(matchService->FetchFullMatch(id));
        // Records the service's error message first; if there is no value, at(0) then throws and
        // ends the test instead of reading past the end.
        EXPECT_EQ(fetched->Values().size(), 1u) << fetched->ErrorMessage();
        return fetched->Values().at(0);
    }
    // A match the rival started with the player, waiting for the player's approval.
    MatchFetched Invitation() {
        // The rival's own answer gives just the id. The match is fetched again through the
        // player's service, because scores, turn and opponent depend on who is asking.
        auto made = Run(rivalMatches->CreateMatchWithOpponent("en", playerId));
        EXPECT_EQ(made->Values().size(), 1u) << made->ErrorMessage();
        return Fetched(made->Values().at(0).Id());
    }
    // Reads the backend's state directly, without a request, so a test can check what a service
    // call really changed.
    Maybe<Backend::Matches::Match> InWorld(std::int64_t id) { return world.Get<Backend::Matches>().MatchById(id); }

    // The first two words of the board as the game reports them: traced tiles and their own scores.
    static Domain::Dtos::TurnFinished TwoWordsOf(const Domain::Dtos::BoardFetched& board) {
        // The finder gets the letters with an empty word list, since it is used just to trace
        // words given to it.
        const Game::Domain::BoardPathFinder finder(Game::Domain::Dtos::Board(board.BoardLetters(), {}));
        Domain::Dtos::TurnFinished turn;
        for (const auto& word : board.WordDictionary()) {
            if (turn.Words.size() == 2) break;
            const auto letters = finder.FindWordLetters(word);
            // A word that cannot be traced on the board is passed over, so the turn may hold fewer
            // than two words on a board with few traceable ones.
            if (letters.empty()) continue;
            std::vector<Game::Domain::Dtos::Tile> tiles;
            for (const auto& letter : letters) tiles.push_back(letter.Tile);
            // Scores a word from its traced letters. The turn's score is the sum over the words
            // taken, so words of 5 and 8 points give a turn of 13.
            const int points = Game::Domain::Word(letters).Score();
            turn.Words.emplace_back(word, tiles, points);
            turn.Score += points;
        }
        return turn;
    }

    // Declared before the services that are built from it, so it is destroyed after the fixture
    // has let go of them.
    std::unique_ptr<Services::Infrastructure::Matches> endpoints;
    std::shared_ptr<Services::Infrastructure::HttpMatchService> matchService;
    std::shared_ptr<Services::Infrastructure::EngineInMemoryAccountService> accounts;
    std::shared_ptr<Domain::Infrastructure::HttpTurnService> turnService;
    std::shared_ptr<Services::Infrastructure::HttpSocialService> socialService;
    std::shared_ptr<Stories::Services::HttpBadgeService> badgeService;
    Rx::Subject<std::exception_ptr> ignorableErrorBus;
    std::int64_t playerId = 0;
    User player;
    std::int64_t rivalId = 0;
    // Has preferences and secure storage of its own, so saving the rival does not overwrite the
    // signed-in player. It is made with the fixture, as SetUp already saves into it.
    std::shared_ptr<Services::Infrastructure::EngineCredentialsService> rivalCredentials =
        std::make_shared<Services::Infrastructure::EngineCredentialsService>(
            "prod", std::make_shared<Storage::InMemoryPreferences>(),
            std::make_shared<Korvane::Testing::InMemorySecureStorage>());
    std::shared_ptr<Services::Infrastructure::AuthenticatedWebClient> rivalClient;
    std::shared_ptr<Services::Infrastructure::HttpMatchService> rivalMatches;
};

}  // namespace Korvane::Tallorin::Match::Testing
