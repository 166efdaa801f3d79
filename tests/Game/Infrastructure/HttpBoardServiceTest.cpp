/*
 * Runs the board service through the web client against a local test backend, from the request to
 * the finished board. SetUp wraps the client with saved credentials and points the service at the
 * backend; a test then scripts an answer, runs the returned stream to its end and reads the
 * recorder. A failure can leave by the subscriber's error or by the shared error bus, and the
 * tests fix which way each kind takes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Foundation/Utilities/FeatureToggles.h"
#include "Foundation/Web/Errors.h"
#include "Foundation/Web/ReactiveWebClient.h"
#include "Game/Domain/BoardFormatError.h"
#include "Game/Domain/UnknownLanguageError.h"
#include "Game/Infrastructure/HttpBoardService.h"
#include "Platform/Storage/InMemoryPreferences.h"
#include "Services/Infrastructure/EngineCredentialsService.h"
#include "Support/InMemorySecureStorage.h"
#include "Support/Recorder.h"
#include "Support/TestBackendFixture.h"

namespace Korvane::Tallorin::Game::Infrastructure {
namespace {

using Backend::Reply;
using Korvane::Testing::Recorder;

// A signed-in user whose credentials stay valid through the test.
std::shared_ptr<Services::CredentialsService> SignedInCredentials() {
    // The session and the token saved here come back in the Cookie and Authorization headers that
    // the first test compares, so they must be changed together.
    auto credentials = std::make_shared<Services::Infrastructure::EngineCredentialsService>(
        "prod", std::make_shared<Storage::InMemoryPreferences>(),
        std::make_shared<Korvane::Testing::InMemorySecureStorage>());
    credentials->Save(Services::Dtos::User{.Id = 3,
                                           .Session = "s3ss10n",
                                           .jwt_token = "jwt-access",
                                           .ExpirationTime = LocalClock::Now() + std::chrono::hours(1)});
    return credentials;
}

// "ñ" arrives escaped, as the backend sends it for some boards.
const std::string kSpanishBoard =
    R"({"board":"\\xc3\\xb1:TL,a:DL,b,c,d,e,f,g,h,i,j,k,l,m,n,o","board_words":"ca\\xc3\\xb1a,b","bonus":""})";

class HttpBoardServiceTest : public Korvane::Testing::TestBackendFixture {
protected:
    // The base fixture goes first because the service needs the backend's address. The bus is
    // subscribed before any request is made, so no failure on it is missed.
    void SetUp() override {
        TestBackendFixture::SetUp();
        errors = errorBus.AsObservable().Subscribe([this](const std::exception_ptr& e) { reported.push_back(e); });
        auto authenticated = std::make_shared<Services::Infrastructure::AuthenticatedWebClient>(
            errorBus, Web::Client::ReactiveWebClient::Create(), SignedInCredentials(), nullptr, nullptr);
        service = std::make_shared<HttpBoardService>(authenticated, Services::Infrastructure::Ixtal(backend.BaseUrl()));
    }
    void TearDown() override {
        errors.Dispose();
        TestBackendFixture::TearDown();
    }
    // Building the recorder subscribes to the stream, which sends the request; pumping goes on
    // until the stream has completed or failed.
    std::unique_ptr<Recorder<Domain::Dtos::Board>> Run(const Rx::Observable<Domain::Dtos::Board>& stream) {
        auto recorder = std::make_unique<Recorder<Domain::Dtos::Board>>(stream);
        PumpUntil([&] { return recorder->Ended(); });
        return recorder;
    }

    Rx::Subject<std::exception_ptr> errorBus;
    Rx::Disposable errors;
    std::vector<std::exception_ptr> reported;
    std::shared_ptr<HttpBoardService> service;
};

TEST_F(HttpBoardServiceTest, FetchesAndBuildsTheBoardOfTheLanguage) {
    backend.Answer("GET", "/api/board/es", Reply{200, kSpanishBoard});
    auto recorder = Run(service->GetBoard("es"));
    ASSERT_EQ(recorder->Values().size(), 1u);
    EXPECT_TRUE(recorder->Completed());
    const auto& board = recorder->Values()[0];
    // The escaped letter is decoded before it is put in upper case, so the tile holds one letter
    // and not the text of the escape.
    EXPECT_EQ(board.BoardLetters().At(0, 0).Character, "\u00D1");
    EXPECT_EQ(board.BoardLetters().At(0, 0).Bonus, Domain::Bonus::TripleLetter);
    EXPECT_GT(board.BoardLetters().At(0, 0).BaseScoreValue, board.BoardLetters().At(0, 1).BaseScoreValue);
    // The sixteenth and last letter, o, lands in the last cell of the 4 by 4 board.
    EXPECT_EQ(board.BoardLetters().At(3, 3).Character, "O");
    EXPECT_EQ(board.WordDictionary(), (std::vector<std::string>{"CA\u00D1A", "B"}));

    auto received = backend.Requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Method, "GET");
    EXPECT_EQ(received[0].Header("Cookie"), Maybe<std::string>("qz_session=s3ss10n"));
    EXPECT_EQ(received[0].Header("Authorization"), Maybe<std::string>("Bearer jwt-access"));
    EXPECT_EQ(received[0].Header("User-Agent"),
              Maybe<std::string>("Quindareos-Engine " + std::string(Korvane::Generic::PlatformName())));
}

// GetBoard itself sends nothing: one call and two subscriptions make two requests, not three.
TEST_F(HttpBoardServiceTest, EverySubscriptionSendsAgain) {
    backend.Answer("GET", "/api/board/es", Reply{200, kSpanishBoard});
    auto stream = service->GetBoard("es");
    Run(stream);
    Run(stream);
    EXPECT_EQ(backend.RequestCount(), 2u);
}

// The three failures arise at different stages: the HTTP status, a body whose board is a number
// instead of text, and a language that is not known although its board is the valid one used
// above. None of them may show up on the bus as well.
TEST_F(HttpBoardServiceTest, FailuresReachTheSubscriberUnchanged) {
    backend.Answer("GET", "/api/board/es", Reply{500, "down"});
    backend.Answer("GET", "/api/board/en", Reply{200, R"({"board":7})"});
    backend.Answer("GET", "/api/board/xx", Reply{200, kSpanishBoard});
    EXPECT_TRUE(Run(service->GetBoard("es"))->FailedWith<Web::Client::Error::HttpWebResponseError>());
    EXPECT_TRUE(Run(service->GetBoard("en"))->FailedWith<Domain::BoardFormatError>());
    EXPECT_TRUE(Run(service->GetBoard("xx"))->FailedWith<Domain::UnknownLanguageError>());
    EXPECT_TRUE(reported.empty());
}

// The subscriber sees a normal completion without a board, so code waiting for a value must allow
// for an empty stream; the cause is found only on the bus.
TEST_F(HttpBoardServiceTest, ATransportFailureGoesOntoTheErrorBusAndTheStreamJustEnds) {
    backend.Answer("GET", "/api/board/es", Reply{200, "", {}, "text/plain", 0, true});
    auto recorder = Run(service->GetBoard("es"));
    EXPECT_TRUE(recorder->Completed());
    EXPECT_TRUE(recorder->Values().empty());
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_TRUE(IsError<Web::Client::Error::NetworkException>(reported[0]));
}

}  // namespace
}  // namespace Korvane::Tallorin::Game::Infrastructure
