/*
 * Exercises two sign-in wrappers over scripted native SDKs: the Facebook service and the Apple
 * sign-in module. The Facebook tests set a script, call the service and read the recorded outcome
 * straight away. The Apple tests need the engine host, because results and pause changes arrive
 * when a frame is run; a step there is an action followed by RunFrame. The Apple module also keeps
 * the signed-in user's id in preferences, and its credential checks start from that id. Both SDK
 * doubles are process-wide and are reset around each test.
 */
#include <gtest/gtest.h>

#include "Authentication/Platform/AppleSignIn/Core/Errors.h"
#include "Authentication/Platform/AppleSignIn/Engine/AppleSignInModule.h"
#include "Authentication/Platform/AppleSignIn/Engine/Providers/AppleSignInActionProvider.h"
#include "Authentication/Platform/AppleSignIn/Engine/Providers/AppleSignInServiceProvider.h"
#include "Authentication/Platform/Facebook/FacebookErrors.h"
#include "Authentication/Platform/Facebook/FacebookService.h"
#include "Platform/Engine/Host.h"
#include "Platform/Native/FacebookSdk.h"
#include "Platform/Native/SignInWithApple.h"
#include "Platform/Storage/InMemoryPreferences.h"
#include "Support/ConsoleCapture.h"
#include "Support/Recorder.h"

namespace Korvane {
namespace {

using Facebook::FacebookLoginResponse;
using Facebook::FacebookService;
using Native::FacebookSdk;
using Native::SignInWithApple;

// Rethrowing is the way to reach the exception behind the pointer. The pointer must not be null,
// and an exception not derived from std::exception passes through to the caller.
std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

class FacebookWrapperTest : public ::testing::Test {
protected:
    void SetUp() override { Sdk().Reset(); }
    void TearDown() override { Sdk().Reset(); }
    static FacebookSdk& Sdk() { return FacebookSdk::Device(); }
    // The Recorder subscribes as it is made, so the outcome can be read from the returned object
    // without running a frame.
    std::unique_ptr<Testing::Recorder<FacebookLoginResponse>> LogIn() {
        return std::make_unique<Testing::Recorder<FacebookLoginResponse>>(
            FacebookService::LogIn({"email", "public_profile"}));
    }
    Testing::ConsoleCapture console;
};

TEST_F(FacebookWrapperTest, AnEmptyPermissionListIsRefusedBeforeTheSdkIsCalled) {
    EXPECT_THROW(FacebookService::LogIn({}), Facebook::MissingFacebookPermissionsException);
    // The check comes before any SDK work, so not even an initialisation is recorded.
    EXPECT_TRUE(Sdk().Calls().empty());
}

TEST_F(FacebookWrapperTest, ASecondInitialiseAnswersAtOnceAndActivatesTheAppAgain) {
    Testing::Recorder<Rx::Unit> first(FacebookService::Initialize());
    Testing::Recorder<Rx::Unit> second(FacebookService::Initialize());
    EXPECT_EQ(first.Values().size(), 1u);
    // The second call completes without another Init, yet it still activates the app, hence one
    // Init and two ActivateApp calls.
    EXPECT_TRUE(second.Completed());
    EXPECT_EQ(Sdk().Count("Init"), 1);
    EXPECT_EQ(Sdk().Count("ActivateApp"), 2);
}

TEST_F(FacebookWrapperTest, AFailedInitialisationFails) {
    auto script = FacebookSdk::Script::Default();
    script.InitSucceeds = false;
    Sdk().SetScript(script);
    Testing::Recorder<Rx::Unit> init(FacebookService::Initialize());
    ASSERT_TRUE(init.Failed());
    EXPECT_EQ(MessageOf(init.Error()), "Initialization has failed");
    // Activation depends on a successful initialisation, so it must not happen here.
    EXPECT_EQ(Sdk().Count("ActivateApp"), 0);
}

TEST_F(FacebookWrapperTest, AFullLogInReadsTheIdentityAndTheOptionalMembersReadEmpty) {
    // This reader watches the shared stream of log-ins, apart from the result of the single call,
    // and has to subscribe before the log-in to see it.
    Testing::Recorder<FacebookLoginResponse> published(FacebookService::OnLoggedIn());
    auto script = FacebookSdk::Script::Default();
    // The first member of a reply is its error text, where empty means success. The reply leaves
    // out the gender on purpose.
    script.Graph[FacebookSdk::MeQuery] = {"", {{"id", script.UserId}, {"name", "Sol Veraz"}, {"email", "s@x.y"}}};
    // The picture query succeeds but holds no data, so the log-in must still finish, only without
    // a picture.
    script.Graph[FacebookSdk::PictureQuery] = {"", nlohmann::json::object()};
    Sdk().SetScript(script);
    auto login = LogIn();
    ASSERT_EQ(login->Values().size(), 1u);
    const auto& response = login->Values()[0];
    EXPECT_EQ(response.Id(), script.UserId);
    EXPECT_EQ(response.Name(), "Sol Veraz");
    // Or would give "absent" if the value were missing, so this shows that an omitted gender reads
    // as a present, empty text.
    EXPECT_EQ(response.Gender().Or(std::string("absent")), "");
    EXPECT_FALSE(response.PictureUrl());
    EXPECT_EQ(response.CurrentToken(), script.AccessToken);
    EXPECT_FALSE(response.IsTrackingLimited());
    EXPECT_EQ(published.Values().size(), 1u);
}

TEST_F(FacebookWrapperTest, ACancelOrAnSdkErrorEndsTheLogInWithItsText) {
    struct Case {
        const char* name;
        FacebookSdk::LogInOutcome outcome;
        std::string error;
        std::string expected;
    };
    // A cancel carries no SDK text, so the service supplies its own message. A failure passes the
    // SDK's text on unchanged.
    const Case cases[] = {{"cancelled", FacebookSdk::LogInOutcome::Cancelled, "", "User cancelled login"},
                          {"failed", FacebookSdk::LogInOutcome::Failed, "Network down", "Network down"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sdk().Reset();
        auto script = FacebookSdk::Script::Default();
        script.LogIn = c.outcome;
        script.ErrorText = c.error;
        Sdk().SetScript(script);
        Testing::Recorder<FacebookLoginResponse> published(FacebookService::OnLoggedIn());
        auto login = LogIn();
        ASSERT_TRUE(login->Failed());
        EXPECT_EQ(MessageOf(login->Error()), c.expected);
        // A failed log-in is not published and does not end the shared stream either, so its
        // readers can still receive a later log-in.
        EXPECT_TRUE(published.Values().empty());
        EXPECT_FALSE(published.Failed());
    }
}

TEST_F(FacebookWrapperTest, AFailingProfileQueryEndsTheLogInWithItsErrorText) {
    // The log-in needs both queries to succeed. Failing them one at a time shows that neither
    // error is swallowed.
    for (const char* query : {FacebookSdk::MeQuery, FacebookSdk::PictureQuery}) {
        SCOPED_TRACE(query);
        // The script of the previous round would otherwise stay in force, since the SDK object is
        // shared.
        Sdk().Reset();
        auto script = FacebookSdk::Script::Default();
        script.Graph[query] = {"Graph is unavailable", nlohmann::json::object()};
        Sdk().SetScript(script);
        auto login = LogIn();
        ASSERT_TRUE(login->Failed());
        EXPECT_EQ(MessageOf(login->Error()), "Graph is unavailable");
    }
}

TEST_F(FacebookWrapperTest, ALimitedLogInCarriesTheAuthenticationToken) {
    auto script = FacebookSdk::Script::Default();
    script.Limited = true;
    script.AuthenticationToken = "limited-authentication-token";
    Sdk().SetScript(script);
    auto login = LogIn();
    ASSERT_EQ(login->Values().size(), 1u);
    EXPECT_TRUE(login->Values()[0].IsTrackingLimited());
    // In a limited log-in CurrentToken gives the authentication token; in the full log-in tested
    // above it gives the access token.
    EXPECT_EQ(login->Values()[0].CurrentToken(), "limited-authentication-token");
}

TEST_F(FacebookWrapperTest, LogOutOfAnSdkNeverInitialisedDoesNothing) {
    FacebookService::LogOut();
    EXPECT_EQ(Sdk().Count("LogOut"), 0);
}

// ---- the second sign-in module ------------------------------------------------------------------------------

constexpr const char* kUserIdKey = "Korvane.AppleSignIn.Core.RepositoriesSignInResultRepository.UserId";

class AppleSignInModuleTest : public ::testing::Test {
protected:
    // The SDK is reset before the module starts, so no script or request from an earlier test can
    // affect the check made at start. The store is still empty when that frame runs, so the check
    // asks the SDK nothing and StateRequests begins empty.
    void SetUp() override {
        SignInWithApple::Reset();
        AppleSignIn::Engine::AppleSignInModule::Init(preferences);
        host.RunFrame(0.1f);  // the notifier's start
    }
    // The module is taken down while the host and the preferences still exist, as members are
    // destroyed only after TearDown.
    void TearDown() override {
        AppleSignIn::Engine::AppleSignInModule::Reset();
        SignInWithApple::Reset();
    }
    // Keeps only the credential queries, so that other kinds of request do not disturb the counts.
    std::vector<SignInWithApple::Request> StateRequests() const {
        std::vector<SignInWithApple::Request> found;
        for (const auto& request : SignInWithApple::Requests()) {
            if (request.Kind == "GetCredentialState") found.push_back(request);
        }
        return found;
    }
    // Changing the flag is not enough: the frame that follows lets the module notice the change.
    void Pause(bool paused) {
        host.Application().SetPaused(paused);
        host.RunFrame(0.1f);
    }
    // Subscribes first and then runs one frame, in which the scripted answer arrives. The recorder
    // is therefore settled on return.
    std::unique_ptr<Testing::Recorder<AppleSignIn::Core::SignInResult>> SignIn() {
        auto recorder = std::make_unique<Testing::Recorder<AppleSignIn::Core::SignInResult>>(
            AppleSignIn::Engine::Providers::AppleSignInActionProvider::ProvideSignIn()->Execute());
        host.RunFrame(0.1f);
        return recorder;
    }

    Engine::Host host;
    // The fixture shares this store with the module, so tests can plant an id or read it back
    // directly.
    std::shared_ptr<Storage::InMemoryPreferences> preferences = std::make_shared<Storage::InMemoryPreferences>();
};

TEST_F(AppleSignInModuleTest, ASignInStoresAndSavesTheUserIdBeforeTheResult) {
    // Both values are captured inside the callback, because a look after the frame could not tell
    // whether the id was stored before or after the result. The -1 would remain if no result came.
    std::string storedAtResult;
    int savesAtResult = -1;
    const int savesBefore = preferences->SaveCount();
    AppleSignIn::Engine::Providers::AppleSignInActionProvider::ProvideSignIn()->Execute().Subscribe(
        [&](const AppleSignIn::Core::SignInResult&) {
            storedAtResult = preferences->GetString(kUserIdKey, "");
            savesAtResult = preferences->SaveCount();
        });
    host.RunFrame(0.1f);
    EXPECT_EQ(storedAtResult, SignInWithApple::Script::Default().User.userId);
    // Exactly one save must have happened by then; setting the text without saving would leave the
    // count unchanged.
    EXPECT_EQ(savesAtResult, savesBefore + 1);
}

TEST_F(AppleSignInModuleTest, ACancelledSignInIsACancelAndKeepsTheStoredId) {
    // An id is planted so that the test can tell a cancel that leaves it alone from one that
    // erases or replaces it.
    preferences->SetString(kUserIdKey, "earlier-user");
    auto script = SignInWithApple::Script::Default();
    script.LoginError = SignInWithApple::CancelledError;
    SignInWithApple::SetScript(script);
    auto signIn = SignIn();
    ASSERT_TRUE(signIn->Failed());
    bool cancelled = false;
    try {
        std::rethrow_exception(signIn->Error());
    } catch (const AppleSignIn::Core::SignInError& error) {
        cancelled = error.UserCancelled();
    }
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(preferences->GetString(kUserIdKey, ""), "earlier-user");
}

TEST_F(AppleSignInModuleTest, WithNoStoredIdTheStateIsNotFoundWithoutARequest) {
    Testing::Recorder<AppleSignIn::Core::CredentialState> state(
        AppleSignIn::Engine::Providers::AppleSignInActionProvider::ProvideGetCredentialState()->Execute());
    host.RunFrame(0.1f);
    EXPECT_EQ(state.Values(), std::vector{AppleSignIn::Core::CredentialState::NotFound});
    EXPECT_TRUE(StateRequests().empty());  // neither this query nor the check at start asked
}

TEST_F(AppleSignInModuleTest, ARevocationIsNoticedOnResumeNotOnPauseAndForgetsTheId) {
    const std::string user = "001.revoked.user";
    // The id is planted after the start-up frame, so the check at start found nothing and the
    // first query can come only from a resume.
    preferences->SetString(kUserIdKey, user);
    auto script = SignInWithApple::Script::Default();
    script.States[user] = SignInWithApple::CredentialState::Revoked;
    SignInWithApple::SetScript(script);
    Testing::Recorder<Rx::Unit> notices(
        AppleSignIn::Engine::Providers::AppleSignInActionProvider::ProvideCredentialsRevoked()->Observe());

    Pause(true);
    EXPECT_TRUE(StateRequests().empty());
    EXPECT_TRUE(notices.Values().empty());

    // Pause runs one frame for the resume itself, and the extra frame gives the credential answer
    // time to come back and be handled.
    Pause(false);
    host.RunFrame(0.1f);
    EXPECT_EQ(StateRequests(), (std::vector<SignInWithApple::Request>{{"GetCredentialState", user}}));
    EXPECT_EQ(notices.Values().size(), 1u);
    // Forgetting the id is what keeps the same revocation from being announced again at the next
    // resume.
    EXPECT_EQ(preferences->GetString(kUserIdKey, ""), "");

    // A second pause and resume finds an empty store, so the totals stay at one request and one
    // notice.
    Pause(true);
    Pause(false);
    host.RunFrame(0.1f);
    EXPECT_EQ(StateRequests().size(), 1u);  // nothing stored: NotFound without asking
    EXPECT_EQ(notices.Values().size(), 1u);
}

TEST_F(AppleSignInModuleTest, TwoProviderCallsGiveOneAction) {
    using Provider = AppleSignIn::Engine::Providers::AppleSignInActionProvider;
    // The provider must hand out the same action each time, so that separate callers share one.
    EXPECT_EQ(Provider::ProvideSignIn(), Provider::ProvideSignIn());
    EXPECT_EQ(Provider::ProvideNotifyWhenCredentialsRevoked(), Provider::ProvideNotifyWhenCredentialsRevoked());
}

}  // namespace
}  // namespace Korvane
