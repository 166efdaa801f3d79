/*
 * Exercises the authentication screens and their presenter without a backend: touches, typing and
 * the back key go in through the host, and the commands the presenter emits are recorded where the
 * core would take them. The tests play the core's part by sending AskForPassword, PasswordUpdated
 * or an error back. A command typically raises the busy overlay, which then swallows touches until
 * an answer, an error or a new screen hides it, so the order of steps in a test matters. The last
 * test leaves the presenter out and checks that a bad layout record stops the assembly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Authentication/Delivery/Engine/AuthenticationScene.h"
#include "Authentication/Delivery/Presentation/AuthenticationPresenter.h"
#include "Foundation/Localization/TranslatorProvider.h"
#include "Foundation/Utilities/FeatureToggles.h"
#include "Platform/Engine/Host.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/EventSystem.h"
#include "Services/AuthenticationErrors.h"
#include "Shell/Delivery/Engine/ShellScene.h"
#include "Shell/Navigation/PopupPresenter.h"
#include "Shell/Registry/EngineLocalizationService.h"
#include "Support/EditedResources.h"
#include "Support/Recorder.h"
#include "Support/ScopedEnvironment.h"

namespace Korvane::Tallorin::Authentication::Delivery {
namespace {

using Korvane::Testing::Recorder;
using Presentation::AuthenticationPresenter;
using Presentation::AuthenticationScreen;
using Services::Dtos::Login;

// The authentication screens as the scene holds them, on a canvas, with the shell's popups, sounds and back key, and
// the shipped English texts; the presenter's commands are recorded where the core would take them.
class AuthenticationScreensTest : public ::testing::Test {
protected:
    AuthenticationScreensTest() {
        EngineTranslationClient::TranslatorProvider::InitTranslator("en");
        canvas = host.CreateObject("AuthenticationCanvas");
        canvas->Transform().Stretch();
        canvas->AddComponent<Ui::Canvas>();
        settings = Engine::AuthenticationSettings::Load(shipped);
        screens = Engine::BuildAuthenticationScreens(*canvas, settings);
        // The overlay shares the screens' canvas and has to cover them: the test of the social
        // choices taps through it and expects the touch to be lost.
        busy = Engine::BuildBusyScreen(*canvas, settings);
        sounds = Shell::Delivery::Engine::BuildAudio(*canvas, Shell::Delivery::Engine::AudioSettings::Load(shipped))
                     .SoundEffects;
        // The create-account popup is not among the arguments, so the test that needs it opens it
        // through popups itself.
        presenter = std::make_unique<AuthenticationPresenter>(
            screens.Root, screens.EnterEmail, screens.EnterPassword, screens.Welcome, screens.Password, screens.Errors,
            busy, sounds, popups, back, std::make_shared<Shell::Registry::EngineLocalizationService>(),
            settings.TermsAndAgreementUrl);
        // The recorders are members made empty and attached here, since the streams they follow
        // exist only once the presenter does.
        checked.Attach(presenter->CheckUserExist());
        logins.Attach(presenter->OnLogin());
        forgotten.Attach(presenter->OnForgotPassword());
        creations.Attach(presenter->OnCreateAccount());
        facebook.Attach(presenter->OnFacebookLogin());
        apple.Attach(presenter->OnAppleLogin());
        host.RunFrame(0.0f);
    }
    ~AuthenticationScreensTest() override { EngineTranslationClient::TranslatorProvider::SetTranslator(nullptr); }

    void Tap(const std::shared_ptr<Ui::Button>& button) {
        // The touch lands at the button's centre on the screen, so an overlay or popup above the
        // button takes it. One short frame follows; there are no transfers to wait for.
        events.Tap(Ui::EventSystem::ScreenCenter(button->Object()));
        host.RunFrame(0.02f);
    }
    // Near a corner, outside the panel in the middle: for the shades behind the popups.
    void TapCorner(const std::shared_ptr<Ui::Button>& shade) {
        Korvane::Engine::Vector2 corners[4];
        shade->Object().Transform().WorldCorners(corners);
        // Five units inwards from the first corner: a shade that starts at (0, 0) is touched at
        // (5, 5).
        events.Tap({corners[0].x + 5.0f, corners[0].y + 5.0f});
        host.RunFrame(0.02f);
    }
    // Touches the field before typing, as a user would, so a covered field shows up as missing
    // text. Tests that replace text already entered use SetText instead.
    void Enter(const std::shared_ptr<Ui::InputField>& field, const std::string& text) {
        events.Tap(Ui::EventSystem::ScreenCenter(field->Object()));
        field->Type(text);
    }
    // Each press gets a frame of its own, so two calls are two separate steps back.
    void PressBack() {
        events.PressBack();
        host.RunFrame(0.02f);
    }
    void Frames(float seconds) {
        // Steps of 0.05 s, rounded up: 0.1 s takes two frames, and 0.12 s takes three, which is
        // 0.15 s of host time. A wait is therefore not cut short by more than float rounding.
        for (float t = 0.0f; t < seconds; t += 0.05f) host.RunFrame(0.05f);
    }
    // Welcome, log-in choice, the e-mail typed, OK, and the backend's "it has an account".
    void ReachPassword(const std::string& email = "pat@example.com") {
        presenter->PresentWelcome();
        Tap(screens.Welcome->LoginAccount);
        Enter(screens.EnterEmail->Email, email);
        Tap(screens.EnterEmail->Ok);
        presenter->AskForPassword().OnNext(Rx::unit);
    }
    // A screen counts as open when its panel both reacts and stops touches; whether its object is
    // active is not asked.
    template <class View>
    static bool Open(const View& view) {
        return view.Panel->Interactable() && view.Panel->BlocksRaycasts();
    }
    // Gives the shipped text for an id, so expectations follow the translation files. It reads the
    // global translator, which the constructor sets and the destructor removes.
    static std::string English(const char* id) {
        return EngineTranslationClient::TranslatorProvider::GetTranslator()->Translate(id);
    }
    // In the order e-mail, password, Facebook.
    std::vector<bool> Tabs() const {
        return {screens.Errors->EmailErrorTab->ActiveSelf(), screens.Errors->PasswordErrorTab->ActiveSelf(),
                screens.Errors->FacebookLoginErrorTab->ActiveSelf()};
    }
    // Reads the first message element only; the test of the error texts checks that the others say
    // the same.
    std::string Message() const { return screens.Errors->Messages.front()->GetText(); }

    // Stays first: the event system, the time service and the back service are initialised from it
    // in the order they are declared, and it is destroyed after them.
    Korvane::Engine::Host host;
    Ui::EventSystem events{host};
    std::shared_ptr<Korvane::Engine::GameObject> canvas;
    Storage::FileResources shipped{Storage::FileResources::DefaultRoot()};
    Engine::AuthenticationSettings settings;
    Engine::AuthenticationScreens screens;
    std::shared_ptr<Engine::BusyScreenView> busy;
    std::shared_ptr<Shell::Audio::SFXManager> sounds;
    std::shared_ptr<Shell::Navigation::PopupPresenter> popups = std::make_shared<Shell::Navigation::PopupPresenter>();
    std::shared_ptr<Shell::Registry::TimeService> time =
        std::make_shared<Shell::Registry::TimeService>(host.Timeline());
    std::shared_ptr<Shell::Registry::RxDeviceBackService> back =
        std::make_shared<Shell::Registry::RxDeviceBackService>(*time, host.Input());
    std::unique_ptr<AuthenticationPresenter> presenter;
    // Declared after the presenter, so they are destroyed before the streams they listen to.
    Recorder<std::string> checked, forgotten, creations;
    Recorder<Login> logins;
    Recorder<Rx::Unit> facebook, apple;
};

TEST_F(AuthenticationScreensTest, TheEmailRoadLooksTheAddressUpAndLogsInWithThePasswordTyped) {
    presenter->PresentWelcome();
    EXPECT_TRUE(presenter->IsActive());
    EXPECT_TRUE(Open(*screens.Welcome));
    EXPECT_TRUE(screens.Welcome->Authentication->GetBool(Engine::WelcomeView::EnterWelcome));
    Tap(screens.Welcome->LoginAccount);
    EXPECT_EQ(presenter->Screen(), AuthenticationScreen::Email);
    EXPECT_FALSE(Open(*screens.Welcome));
    EXPECT_TRUE(Open(*screens.EnterEmail));
    // The e-mail screen's trigger is counted on the animator reached through the welcome view,
    // which plays both screens' transitions.
    EXPECT_EQ(screens.Welcome->Authentication->TriggerCount(Engine::EnterEmailView::EnterEmail), 1);
    EXPECT_EQ(sounds->StandardButton->Starts(), 1);

    Enter(screens.EnterEmail->Email, "pat@example.com");
    Tap(screens.EnterEmail->Ok);
    EXPECT_EQ(checked.Values(), std::vector<std::string>{"pat@example.com"});
    // The overlay stays up until the answer to the look-up arrives, played here by AskForPassword.
    EXPECT_TRUE(busy->IsShown());
    presenter->AskForPassword().OnNext(Rx::unit);
    EXPECT_FALSE(busy->IsShown());
    EXPECT_EQ(presenter->Screen(), AuthenticationScreen::Password);
    EXPECT_TRUE(Open(*screens.EnterPassword));

    Enter(screens.EnterPassword->Password, "secret-9");
    // Eight stars for the eight characters of "secret-9"; the log-in below still carries the real
    // text.
    EXPECT_EQ(screens.EnterPassword->Password->DisplayedText(), "********");
    Tap(screens.EnterPassword->Ok);
    ASSERT_EQ(logins.Values().size(), 1u);
    EXPECT_EQ(logins.Values()[0].Email(), "pat@example.com");
    EXPECT_EQ(logins.Values()[0].Password(), "secret-9");
    EXPECT_TRUE(busy->IsShown());
    // Stands for a successful log-in: closing also takes down the overlay that the OK raised.
    presenter->Close();
    EXPECT_FALSE(busy->IsShown());
    EXPECT_FALSE(presenter->IsActive());
    EXPECT_EQ(presenter->Screen(), AuthenticationScreen::Password) << "closing keeps the screen";
}

TEST_F(AuthenticationScreensTest, AMalformedEmailShowsTheWrongEmailTextAtOnceAndSendsNothing) {
    presenter->PresentWelcome();
    Tap(screens.Welcome->LoginAccount);
    // Differs from the accepted address only by "+1", so the screen's own check is narrower than
    // what mail systems allow. The refusal is local: no look-up is emitted and no overlay appears.
    Enter(screens.EnterEmail->Email, "pat+1@example.com");
    Tap(screens.EnterEmail->Ok);
    EXPECT_TRUE(checked.Values().empty());
    EXPECT_FALSE(busy->IsShown());
    EXPECT_EQ(Tabs(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Message(), English("TID_kv3_account_wrong_email"));
    // Replaces the whole text, where typing would go into the field that still holds the refused
    // address.
    screens.EnterEmail->Email->SetText("pat@example.com");
    Tap(screens.EnterEmail->Ok);
    EXPECT_EQ(Tabs(), (std::vector<bool>{false, false, false})) << "each OK clears the errors first";
    EXPECT_EQ(checked.Values().size(), 1u);
}

TEST_F(AuthenticationScreensTest, TheBackKeyAndBackButtonsWalkBackToTheWelcomeScreenAndThenQuit) {
    ReachPassword();
    // A half-typed password does not hold the back key up; the first press still leaves the
    // screen.
    Enter(screens.EnterPassword->Password, "half");
    PressBack();
    EXPECT_EQ(presenter->Screen(), AuthenticationScreen::Email);
    EXPECT_EQ(screens.EnterEmail->UserEmail(), "") << "the e-mail screen comes back empty";
    PressBack();
    EXPECT_EQ(presenter->Screen(), AuthenticationScreen::Welcome);
    EXPECT_FALSE(host.IsQuitting());
    // The third press finds the welcome screen, which has nothing before it, and so asks the host
    // to quit.
    PressBack();
    EXPECT_TRUE(host.IsQuitting());
}

TEST_F(AuthenticationScreensTest, TheBackButtonsSoundAndGoOneScreenBack) {
    ReachPassword();
    Tap(screens.EnterPassword->Back);
    EXPECT_EQ(presenter->Screen(), AuthenticationScreen::Email);
    Tap(screens.EnterEmail->Back);
    EXPECT_EQ(presenter->Screen(), AuthenticationScreen::Welcome);
    // One sound for each of the two taps.
    EXPECT_EQ(sounds->BackButton->Starts(), 2);
}

TEST_F(AuthenticationScreensTest, AnOpenPopupTakesTheBackKeyAndClosedScreensIgnoreIt) {
    ReachPassword();
    presenter->PresentForgotPasswordPopUp();
    EXPECT_TRUE(screens.Password->IsShown());
    PressBack();
    EXPECT_EQ(presenter->Screen(), AuthenticationScreen::Password) << "the popup took the key";
    // The popup closes after its fade-out time; the extra 0.1 s makes sure that the frames run
    // past it.
    Frames(settings.PasswordPopupCloseTime + 0.1f);
    EXPECT_FALSE(screens.Password->IsShown());
    presenter->Close();
    // With the screens closed the key neither moves the presenter from the password screen nor
    // quits the game.
    PressBack();
    EXPECT_EQ(presenter->Screen(), AuthenticationScreen::Password);
    EXPECT_FALSE(host.IsQuitting());
}

TEST_F(AuthenticationScreensTest, EachAuthenticationErrorHasItsTextAndTabsAndHidesTheBusyOverlay) {
    struct Case {
        const char* name;
        std::exception_ptr error;
        std::vector<bool> tabs;
        const char* text;
    };
    // Four errors have a row of their own in meaning: wrong password, wrong e-mail, cancelled
    // Facebook and the general log-in error. The last two rows have no text of their own and get
    // the general one, with both the e-mail and the password tab.
    const Case cases[] = {
        {"InvalidPassword", MakeError<Services::InvalidPassword>(), {false, true, false}, "TID_kv3_password_wrong"},
        {"EmailError", MakeError<Services::EmailError>(), {true, false, false}, "TID_kv3_account_wrong_email"},
        {"UserCancelLogin", MakeError<Services::UserCancelLogin>(), {false, false, true}, "TID_kv3_facebook_cancel"},
        {"LoginError", MakeError<Services::LoginError>(), {true, true, false}, "TID_kv3_error"},
        {"InvalidNewPasswordFormat",
         MakeError<Services::InvalidNewPasswordFormat>(),
         {true, true, false},
         "TID_kv3_error"},
        {"UserCancelLinkWithFacebook",
         MakeError<Services::UserCancelLinkWithFacebook>(),
         {true, true, false},
         "TID_kv3_error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        presenter->PresentWelcome();
        // Raised by hand, so that the check below sees PresentError hide it and does not just find
        // it hidden.
        busy->Show();
        // Turns the stored exception back into a typed reference. Were the error of another
        // family, the lambda would not run and the overlay check below would fail.
        IfError<Services::AuthenticationError>(
            c.error, [&](const Services::AuthenticationError& e) { presenter->PresentError(e); });
        EXPECT_FALSE(busy->IsShown());
        EXPECT_EQ(Tabs(), c.tabs);
        for (const auto& message : screens.Errors->Messages) EXPECT_EQ(message->GetText(), English(c.text));
        // Without this, a missing translation that comes back as its own id could satisfy the
        // comparison above.
        EXPECT_NE(English(c.text), c.text) << "the text is translated";
        EXPECT_FALSE(screens.Password->IsShown());
    }
    screens.Errors->Clear();
    EXPECT_EQ(Tabs(), (std::vector<bool>{false, false, false})) << "the social tab too";
    EXPECT_EQ(Message(), "");
}

TEST_F(AuthenticationScreensTest, TheWaitErrorAndTheResetMailOpenThePasswordPopupWhichAnyOfItsButtonsCloses) {
    ReachPassword();
    Tap(screens.EnterPassword->ForgotPassword);
    EXPECT_EQ(forgotten.Values(), std::vector<std::string>{"pat@example.com"});
    EXPECT_TRUE(busy->IsShown());
    // The wait error is the exception among the authentication errors here: it opens the popup and
    // leaves the inline tabs alone.
    presenter->PresentError(Services::ForgotPasswordWithinFiveMinutes());
    EXPECT_FALSE(busy->IsShown());
    EXPECT_TRUE(screens.Password->IsShown());
    EXPECT_EQ(screens.Password->NotificationText->GetText(), English("TID_kv3_password_wait"));
    EXPECT_EQ(Tabs(), (std::vector<bool>{false, false, false})) << "no inline error";

    // Holds pointers to the popup's members, so the comparison below asks whether it is the very
    // same button.
    for (const auto* button :
         {&screens.Password->AcceptButton, &screens.Password->BackgroundInput, &screens.Password->CloseButton}) {
        SCOPED_TRACE((*button)->Name());
        // Presented anew on each pass because the pass before closed it. In the first pass it is
        // still open from the wait error, and its text changes from the wait notice to the mail
        // notice.
        presenter->PresentForgotPasswordPopUp();
        EXPECT_EQ(screens.Password->NotificationText->GetText(), English("TID_kv3_password_email"));
        Frames(0.1f);
        // The shade lies behind the panel, so a touch at its centre would hit the panel; it has to
        // be touched near a corner.
        if (*button == screens.Password->BackgroundInput) {
            TapCorner(*button);
        } else {
            Tap(*button);
        }
        // At least one, not exactly one: the trigger count adds up over the three passes.
        EXPECT_GE(screens.Password->animator->TriggerCount(Engine::FadingPopup::FadeOut), 1);
        EXPECT_TRUE(screens.Password->IsShown()) << "it fades out first";
        Frames(settings.PasswordPopupCloseTime + 0.1f);
        EXPECT_FALSE(screens.Password->IsShown());
        EXPECT_FALSE(popups->IsPopupActive());
    }
}

TEST_F(AuthenticationScreensTest, TheCreateAccountPopupsOkShowsTheBusyOverlayAndItsCancelSoundsBack) {
    ReachPassword();
    presenter->PresentEnterEmail();
    popups->PresentPopup(screens.CreateAccount);
    Tap(screens.CreateAccount->OkButton);
    EXPECT_TRUE(busy->IsShown());
    // The popup gives up its place with the presenter at once, while its view stays visible until
    // the exit time has run.
    EXPECT_FALSE(popups->IsPopupActive());
    Frames(settings.CreateAccountPopupExitTime + 0.1f);
    EXPECT_FALSE(screens.CreateAccount->IsShown());
    // Left up, the overlay would swallow the touch on the shade below.
    busy->Hide();
    popups->PresentPopup(screens.CreateAccount);
    // Earlier steps may have sounded too, so the check compares with the count taken just before
    // the tap.
    const int backs = sounds->BackButton->Starts();
    TapCorner(screens.CreateAccount->BackgroundInputButton);
    EXPECT_EQ(sounds->BackButton->Starts(), backs + 1);
    EXPECT_FALSE(popups->IsPopupActive());
    EXPECT_FALSE(busy->IsShown());
    presenter->CreateAccount().OnNext(Rx::unit);
    EXPECT_EQ(creations.Values(), std::vector<std::string>{""}) << "the e-mail field as it is now";
}

TEST_F(AuthenticationScreensTest, TheSocialChoicesShowTheBusyOverlayAndTheTermsOpenTheTermsPage) {
    presenter->PresentWelcome();
    Tap(screens.Welcome->FacebookLogin);
    EXPECT_EQ(facebook.Values().size(), 1u);
    EXPECT_TRUE(busy->IsShown());
    // Showing the welcome screen again hides the overlay that the Facebook choice raised;
    // otherwise the next tap would not reach the Apple button.
    presenter->PresentWelcome();
    ASSERT_TRUE(screens.Welcome->AppleLogin->Object().ActiveSelf()) << "the editor offers the Apple log-in";
    Tap(screens.Welcome->AppleLogin);
    EXPECT_EQ(apple.Values().size(), 1u);
    EXPECT_TRUE(busy->IsShown());
    Tap(screens.Welcome->TermsAndAgreement);
    EXPECT_TRUE(host.Application().OpenedUrls().empty()) << "the busy overlay takes every touch";
    presenter->PresentWelcome();
    Tap(screens.Welcome->TermsAndAgreement);
    EXPECT_EQ(host.Application().OpenedUrls(), std::vector<std::string>{"https://www.korvane.com/terms"});
}

TEST_F(AuthenticationScreensTest, WithTheAppleFeatureOffTheWelcomeScreenHasNoAppleButton) {
    // The toggles are global. The feature is off only while a second set of screens is built and
    // activated, and on again before the check, so a failed expectation cannot leave it off for
    // later tests. The button keeps the state it was given then.
    Generic::FeatureToggles::TurnOff(Generic::Features::AppleLogin);
    auto other = Engine::BuildAuthenticationScreens(*canvas, settings);
    other.Root->SetActive(true);
    Generic::FeatureToggles::TurnOn(Generic::Features::AppleLogin);
    EXPECT_FALSE(other.Welcome->AppleLogin->Object().ActiveSelf());
}

TEST_F(AuthenticationScreensTest, APasswordSetToCompleteALogOutIsAnnouncedOnceAndOneFromTheSettingsNever) {
    Recorder<Rx::Unit> fromLogout(presenter->OnPasswordUpdatedFromLogout());
    // Without the log-out mark, a password update is an ordinary change and is not announced.
    presenter->PasswordUpdated().OnNext(Rx::unit);
    EXPECT_TRUE(fromLogout.Values().empty());
    // The mark is good for one update: the first of the two below announces it and clears it, the
    // second finds it gone.
    presenter->LogoutAfterChangePassword(true);
    presenter->PasswordUpdated().OnNext(Rx::unit);
    presenter->PasswordUpdated().OnNext(Rx::unit);
    EXPECT_EQ(fromLogout.Values().size(), 1u);
    EXPECT_FALSE(presenter->IsLogoutAfterChangePassword());
}

TEST_F(AuthenticationScreensTest, TheBusyIconAndTheLogoFollowTheLanguage) {
    struct Case {
        const char* locale;
        bool spanishIcon;
        std::string logo;
    };
    // The icon knows only Spanish and English, while the logo has a Portuguese form too, so Brazil
    // gets the English icon with the Portuguese logo. German has neither and falls back to English
    // for both.
    const Case cases[] = {{"es_ES.UTF-8", true, settings.LogoEs},
                          {"pt_BR.UTF-8", false, settings.LogoPt},
                          {"en_GB.UTF-8", false, settings.LogoEn},
                          {"de_DE.UTF-8", false, settings.LogoEn}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // The locale holds for this pass alone. Show and PresentWelcome pick the icon and the logo
        // each time they run, so the same objects can be used for all languages.
        Korvane::Testing::ScopedDeviceLocale locale(c.locale);
        busy->Show();
        EXPECT_EQ(busy->IconEs->ActiveSelf(), c.spanishIcon);
        EXPECT_EQ(busy->IconEn->ActiveSelf(), !c.spanishIcon);
        presenter->PresentWelcome();
        EXPECT_EQ(screens.Welcome->Logo->GetSprite().name, c.logo);
    }
}

// The screens' and the busy overlay's places come from the one record, the overlay's under its own name: an
// element without one, a place of no element and an ill-formed place each stop the assembly with the record and
// the path named.
TEST(AuthenticationSettingsTest, ABadOrMissingPlaceIsAFormatErrorThatNamesTheRecordAndThePath) {
    struct Case {
        const char* name;
        std::function<void(nlohmann::json&)> edit;
        const char* named;
    };
    const Case cases[] = {
        {"the e-mail button unplaced", [](auto& r) { r["Layout"].erase("Welcome/LoginAccount"); },
         "does not place \"Welcome/LoginAccount\""},
        {"an error tab's message unplaced",
         [](auto& r) { r["Layout"].erase("EnterPassword/PasswordErrorTab/Message"); },
         "does not place \"EnterPassword/PasswordErrorTab/Message\""},
        {"a popup's button without a size",
         [](auto& r) { r["Layout"]["PasswordPopup/Panel/AcceptButton"].erase("Size"); },
         "\"PasswordPopup/Panel/AcceptButton\" has no size"},
        {"an overlay's icon unplaced", [](auto& r) { r["Layout"].erase("BusyScreen/IconEs"); },
         "does not place \"BusyScreen/IconEs\""},
        {"a place of no overlay's element",
         [](auto& r) {
             // The size is well formed, so only the name can be what the record is refused for.
             r["Layout"]["BusyScreen/IconFr"] = {{"Size", {1, 1}}};
         },
         "names \"BusyScreen/IconFr\", which is not under BusyScreen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh resources for each case, so that one edit does not carry over into the next.
        Korvane::Testing::EditedResources resources;
        resources.Change(Engine::AuthenticationSettings::ResourcePath, c.edit);
        try {
            Korvane::Engine::Host host;
            auto canvas = host.CreateObject("Canvas");
            const auto settings = Engine::AuthenticationSettings::Load(resources);
            // Loading and both builds stand inside the try, so it does not matter which of them
            // finds the fault. An exception of another type is not caught here and fails the test.
            Engine::BuildAuthenticationScreens(*canvas, settings);
            Engine::BuildBusyScreen(*canvas, settings);
            ADD_FAILURE() << "built";
        } catch (const Storage::ResourceFormatError& error) {
            const std::string message = error.what();
            // A search backwards from position 0 can match only at the start, so this asks whether
            // the message begins with the record's name.
            EXPECT_EQ(message.rfind("Settings/Authentication: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.named), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace Korvane::Tallorin::Authentication::Delivery
