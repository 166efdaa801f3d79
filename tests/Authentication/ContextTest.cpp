/*
 * Runs the whole accounts feature against a local backend: taps and commands go in, and the tests
 * look at the screens, the streams of authenticated users and log-outs, the stored credentials and
 * the error bus. SetUp builds the screens, hangs the context on their root, hands it views and
 * then services, and subscribes the recorders before any command is sent. Start-up, log-in,
 * sign-up, log-out and password change are each driven from the outside, mostly followed by
 * SettleAll, since their answers arrive through transfers and host frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Authentication/AuthenticationFixture.h"
#include "Authentication/Context/Context.h"
#include "Authentication/Delivery/Engine/AuthenticationScene.h"
#include "Foundation/Localization/TranslatorProvider.h"
#include "Foundation/Web/UnauthorizedError.h"
#include "Platform/Native/StandInIdentities.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/EventSystem.h"
#include "Services/AuthenticationErrors.h"
#include "Services/Infrastructure/ClientErrors.h"
#include "Services/ServiceErrors.h"
#include "Shell/Delivery/Engine/ShellScene.h"
#include "Shell/Navigation/PopupPresenter.h"
#include "Shell/Registry/EngineLocalizationService.h"
#include "Support/RegistryFakes.h"
#include "backend/World/Social.h"

namespace Korvane::Tallorin::Authentication {
namespace {

using Korvane::Testing::Recorder;
namespace StandIn = Native::StandInIdentities;
using Services::Dtos::User;

// The accounts feature as the coordinator starts it: the screens on a canvas, the context on their root, every
// service over the local backend and the sign-in stand-ins; the error bus recorded.
class ContextTest : public Testing::SignInFixture {
protected:
    void SetUp() override {
        SignInFixture::SetUp();
        // The translator is global to the process; TearDown sets it back to null so that it does
        // not reach the next test.
        EngineTranslationClient::TranslatorProvider::InitTranslator("en");
        auto canvas = host.CreateObject("Canvas");
        canvas->Transform().Stretch();
        canvas->AddComponent<Ui::Canvas>();
        const Storage::FileResources shipped{Storage::FileResources::DefaultRoot()};
        const auto settings = Delivery::Engine::AuthenticationSettings::Load(shipped);
        screens = Delivery::Engine::BuildAuthenticationScreens(*canvas, settings);
        // The context lives on the same object as the screens' root, so destroying its object in
        // TearDown takes the screens with it.
        context = screens.Root->AddComponent<Context>();
        // The views are plain fields and have to be filled before Initialize, which receives only
        // the services.
        context->WelcomeView = screens.Welcome;
        context->EnterEmailView = screens.EnterEmail;
        context->EnterPasswordView = screens.EnterPassword;
        context->ErrorView = screens.Errors;
        context->passwordPopup = screens.Password;
        context->BusyScreenView = Delivery::Engine::BuildBusyScreen(*canvas, settings);
        context->SoundEffects =
            Shell::Delivery::Engine::BuildAudio(*canvas, Shell::Delivery::Engine::AudioSettings::Load(shipped))
                .SoundEffects;
        context->TermsAndAgreementUrl = settings.TermsAndAgreementUrl;
        // Errors sent to this bus are read through Reported and reported. The errors subject and
        // errorsSeen of the authentication fixture are not connected here, and the store is passed
        // directly, without the recording wrapper.
        context->Initialize({.PopupPresenterService = std::make_shared<Shell::Navigation::PopupPresenter>(),
                             .DeviceBackService = back,
                             .LocalizationService = std::make_shared<Shell::Registry::EngineLocalizationService>(),
                             .ErrorBus = errorBus.AsObserver(),
                             .UserService = users,
                             .SocialService = social,
                             .CredentialsService = credentials,
                             .InstallationIdProvider = installationId,
                             .PushNotifications = push,
                             .LoginService = login,
                             .SharedCredentials = shared,
                             .AppleLoginService = apple,
                             .AdsDisabler = adsFree,
                             .UserMetrics = std::make_shared<Shell::Navigation::UserMetrics>(metrics)});
        // Subscribed before the first command, so the counts in the tests cover everything from
        // start-up on.
        authenticated = std::make_unique<Recorder<User>>(context->OnUserAuthenticated());
        mustLogin = std::make_unique<Recorder<Rx::Unit>>(context->AuthenticationPresenter().OnUserMustLogin());
        host.RunFrame(0.0f);
    }
    void TearDown() override {
        authenticated.reset();
        mustLogin.reset();
        context->Object().Destroy();
        host.RunFrame(0.0f);
        EngineTranslationClient::TranslatorProvider::SetTranslator(nullptr);
        SignInFixture::TearDown();
    }
    void Tap(const std::shared_ptr<Ui::Button>& button) {
        // The touch goes to a point on the screen rather than to the button, so whatever covers
        // the button gets it. When this returns, the requests the tap caused have been answered.
        events.Tap(Ui::EventSystem::ScreenCenter(button->Object()));
        SettleAll();
    }
    // Begins at the welcome screen, so it can be used again later in a test. Where it ends depends
    // on the backend: a known address leads to the password screen, an unknown one is signed up at
    // once.
    void TypeEmail(const std::string& email) {
        auto& presenter = context->AuthenticationPresenter();
        presenter.PresentWelcome();
        Tap(screens.Welcome->LoginAccount);
        screens.EnterEmail->Email->SetText(email);
        Tap(screens.EnterEmail->Ok);
    }
    // The order is e-mail, password, Facebook, so {false, true, false} means the password tab
    // alone.
    std::vector<bool> ErrorTabs() const {
        return {screens.Errors->EmailErrorTab->ActiveSelf(), screens.Errors->PasswordErrorTab->ActiveSelf(),
                screens.Errors->FacebookLoginErrorTab->ActiveSelf()};
    }

    Ui::EventSystem events{host};
    std::shared_ptr<Shell::Registry::TimeService> time =
        std::make_shared<Shell::Registry::TimeService>(host.Timeline());
    // Dereferences time while the members are being initialised, so it has to stay declared after
    // it.
    std::shared_ptr<Shell::Registry::RxDeviceBackService> back =
        std::make_shared<Shell::Registry::RxDeviceBackService>(*time, host.Input());
    std::shared_ptr<Tallorin::Testing::RecordingMetricsService> metrics =
        std::make_shared<Tallorin::Testing::RecordingMetricsService>();
    Delivery::Engine::AuthenticationScreens screens;
    std::shared_ptr<Context> context;
    // Hides the inherited member of the same name, which SignInFixture::SetUp passes to the
    // services. Inside this class the name means the recorder.
    std::unique_ptr<Recorder<User>> authenticated;
    std::unique_ptr<Recorder<Rx::Unit>> mustLogin;
};

TEST_F(ContextTest, WithNothingStoredAndNoSharedAccountTheStartUpIsOneMustLogIn) {
    context->CheckCredentials().OnNext(Rx::unit);
    SettleAll();
    EXPECT_EQ(mustLogin->Values().size(), 1u);
    EXPECT_TRUE(authenticated->Values().empty());
    // The answer comes from the device alone: with no stored user and no shared account there is
    // nothing to ask the backend.
    EXPECT_EQ(backend.RequestCount(), 0u);
}

TEST_F(ContextTest, AuthenticationErrorsReachTheScreensAndNeverTheBusAndTheOthersAlwaysTheBus) {
    const auto id = world.Accounts().AddUser({.Email = "pat@example.com", .Password = std::string("secret-9")});
    TypeEmail("pat@example.com");
    ASSERT_EQ(context->AuthenticationPresenter().Screen(), Delivery::Presentation::AuthenticationScreen::Password);
    screens.EnterPassword->Password->SetText("secret-8");
    Tap(screens.EnterPassword->Ok);
    EXPECT_EQ(ErrorTabs(), (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(context->BusyScreenView->IsShown());
    // The streamed text is evaluated only when the check fails, and then the list has at least one
    // entry, so front() is not called on an empty list.
    EXPECT_TRUE(reported.empty()) << ErrorTypeName(reported.front());

    // The password is right this time, but registering the device answers 500. That is no
    // authentication error, so it goes to the bus, the tabs stay clear and no user is announced.
    backend.Answer("POST", "/monolith/api/users/" + std::to_string(id) + "/devices",
                   Backend::Reply{500, R"({"message":"down"})"});
    screens.EnterPassword->Password->SetText("secret-9");
    Tap(screens.EnterPassword->Ok);
    EXPECT_EQ(Reported<Services::RegisterDeviceError>(), 1);
    EXPECT_EQ(ErrorTabs(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(authenticated->Values().empty());
}

TEST_F(ContextTest, ANoConnectionErrorOfAUseCasesRequestReachesTheBusFromTheClientAndFromTheSplit) {
    StoreSignedIn(AddDeviceUser());
    facility.SetReachability([] { return false; });
    context->CheckCredentials().OnNext(Rx::unit);
    SettleAll();
    facility.SetReachability([] { return true; });
    // One failed start-up gives two reports of the same error: the client sends one itself, and
    // the use case's error is sent on to the bus as well.
    EXPECT_EQ(Reported<Services::Infrastructure::NoConnectionError>(), 2);
    EXPECT_TRUE(authenticated->Values().empty());
    EXPECT_EQ(backend.RequestCount(), 0u);
}

TEST_F(ContextTest, AnEmailWithoutAnAccountIsCreatedAtOnceAuthenticatedOnceAndCountedOnce) {
    TypeEmail("new@example.com");
    ASSERT_EQ(authenticated->Values().size(), 1u) << (reported.empty() ? "" : ErrorMessage(reported[0]));
    EXPECT_EQ(authenticated->Values()[0].Email, "new@example.com");
    EXPECT_EQ(metrics->Count("cnv_landing_confirm"), 1);
    // The new account costs a single creation request, although both the metric and the announced
    // user come from it.
    EXPECT_EQ(RequestsTo("/ixtal/api/users").size(), 1u);
    EXPECT_TRUE(context->BusyScreenView->IsShown()) << "until navigation closes the screens";
    EXPECT_TRUE(authenticated->Values()[0].FacebookAvatar.empty());
    EXPECT_TRUE(RequestsTo("/fetch-avatar/").empty()) << "no Facebook id, no picture request";
}

TEST_F(ContextTest, AFailedAdsFreeFetchIsReportedAndTheUserStaysAuthenticatedUnlessTheSessionIsRefused) {
    const auto id = AddDeviceUser();
    StoreSignedIn(id);
    // A plain server error costs only the flag: it is reported, the user is still announced and
    // the flag stays false.
    backend.Answer("GET", "/ixtal/account-settings", Backend::Reply{500, R"({"message":"down"})"});
    context->CheckCredentials().OnNext(Rx::unit);
    SettleAll();
    EXPECT_EQ(Reported<Services::CouldNotFetchAdsFree>(), 1);
    EXPECT_EQ(authenticated->Values().size(), 1u);
    EXPECT_FALSE(adsFree->UserHasAdsFree());

    // With the refresh tokens expired, a renewal cannot rescue the 401, so it surfaces as a
    // refused session.
    world.Accounts().ExpireRefreshTokens(id);
    backend.Answer("GET", "/ixtal/account-settings", Backend::Reply{401, R"({"message":"who"})"});
    context->CheckCredentials().OnNext(Rx::unit);
    SettleAll();
    EXPECT_EQ(Reported<Generic::UnauthorizedError>(), 1);
    // The one value is from the first start-up; the second added none.
    EXPECT_EQ(authenticated->Values().size(), 1u) << "a refused session drops the user";
}

TEST_F(ContextTest, EveryFacebookSignUpIsCountedAlsoAfterTheFirstLogOut) {
    context->AuthenticationPresenter().PresentWelcome();
    Tap(screens.Welcome->FacebookLogin);
    ASSERT_EQ(authenticated->Values().size(), 1u) << (reported.empty() ? "" : ErrorMessage(reported[0]));
    EXPECT_EQ(authenticated->Values()[0].FacebookAvatar, Backend::Social::Avatar(StandIn::Facebook[0].UserId, 250));
    EXPECT_EQ(authenticated->Values()[0].FacebookLandscape, Backend::Social::Avatar(StandIn::Facebook[0].UserId, 500));
    EXPECT_EQ(metrics->Count("cnv_landing_confirm"), 1);
    EXPECT_EQ(RequestsTo("/login-with-facebook").size(), 1u) << "one flow for the metric and the users";

    // A user without a password is refused the log-out, as the next test shows, so the flag is set
    // by hand to let this one through.
    credentials->SetCredentialsHasPassword();
    Recorder<Rx::Unit> loggedOut(context->OnUserDidLogout());
    context->LogOut().OnNext(Rx::unit);
    // Nothing is pumped between the command and this check: the log-out is answered during OnNext,
    // which is why the recorder had to be attached before it.
    EXPECT_EQ(loggedOut.Values().size(), 1u);
    EXPECT_TRUE(credentials->Credentials().IsAbsent());

    context->AuthenticationPresenter().PresentWelcome();
    Tap(screens.Welcome->FacebookLogin);
    EXPECT_EQ(authenticated->Values().size(), 2u);
    EXPECT_EQ(metrics->Count("cnv_landing_confirm"), 2);
}

TEST_F(ContextTest, ARefusedLogOutEndsInAClearingOnceTheNewPasswordIsSet) {
    // The sign-up sets no password, and that is what makes the log-out below refused rather than
    // carried out.
    TypeEmail("new@example.com");
    ASSERT_EQ(authenticated->Values().size(), 1u);
    Recorder<Rx::Unit> refused(context->OnUserCouldNotLogout());
    Recorder<Rx::Unit> updated(context->OnUserPasswordUpdated());
    Recorder<Rx::Unit> fromLogout(context->AuthenticationPresenter().OnPasswordUpdatedFromLogout());
    context->LogOut().OnNext(Rx::unit);
    EXPECT_EQ(refused.Values().size(), 1u);
    context->UpdatePassword().OnNext("new-secret-1");
    SettleAll();
    EXPECT_EQ(updated.Values().size(), 1u);
    // The refused log-out is remembered: the password update completes it, and this stream tells
    // that case from an ordinary change.
    EXPECT_EQ(fromLogout.Values().size(), 1u);
    EXPECT_TRUE(credentials->Credentials().IsAbsent()) << "cleared for the welcome screen";

    // A change started from the settings clears nothing.
    TypeEmail("other@example.com");
    // This time no log-out came first. The updates go from 1 to 2 while the log-out stream stays
    // at 1, and the second user remains stored.
    context->ChangePassword().OnNext(Rx::unit);
    context->UpdatePassword().OnNext("new-secret-2");
    SettleAll();
    EXPECT_EQ(updated.Values().size(), 2u);
    EXPECT_EQ(fromLogout.Values().size(), 1u);
    EXPECT_TRUE(credentials->Credentials().IsPresent());
}

TEST_F(ContextTest, AKnownEmailAsksForThePasswordAndAForgottenOneOpensTheResetPopup) {
    world.Accounts().AddUser({.Email = "pat@example.com", .Password = std::string("secret-9")});
    TypeEmail("pat@example.com");
    EXPECT_FALSE(context->BusyScreenView->IsShown());
    Tap(screens.EnterPassword->ForgotPassword);
    EXPECT_TRUE(screens.Password->IsShown());
    // Compared with the translator's own text, so rewording the translation does not break the
    // test.
    EXPECT_EQ(screens.Password->NotificationText->GetText(),
              EngineTranslationClient::TranslatorProvider::GetTranslator()->Translate("TID_kv3_password_email"));
    EXPECT_FALSE(context->BusyScreenView->IsShown());
}

}  // namespace
}  // namespace Korvane::Tallorin::Authentication
