/*
 * Runs the settings popup and its password form through a real scene, with taps and typing sent by
 * way of the event system, and reads back texts, switches, sounds, stored flags and emitted
 * requests. Most tests call Open, which stores the user, fills the popup and presents it, and then
 * act through Tap, Enter and OpenForm. Requests leave the presenter as streams that recorders
 * collect; outcomes come back through its update methods or the two subjects of the fixture.
 * Subscribing to some switch streams is itself a step, as it emits the stored value and updates
 * the popup.
 */
#include "Dashboard/Delivery/Presentation/SettingsPresenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Dashboard/Delivery/Engine/DashboardFrameScene.h"
#include "Foundation/Localization/TranslatorProvider.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/Host.h"
#include "Platform/Storage/InMemoryPreferences.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/EventSystem.h"
#include "Services/Infrastructure/EngineCredentialsService.h"
#include "Services/Infrastructure/EngineInMemoryAccountService.h"
#include "Shell/Navigation/PopupPresenter.h"
#include "Support/InMemorySecureStorage.h"
#include "Support/Recorder.h"
#include "Support/RegistryFakes.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Presentation {
namespace {

using Korvane::Testing::Recorder;
using Services::Dtos::User;

// Expected backgrounds of the form's notification, the first for a refusal and the second for a
// password that was updated.
const Ui::Color ErrorColor{0.85f, 0.25f, 0.25f, 1.0f};
const Ui::Color SucceedColor{0.25f, 0.7f, 0.35f, 1.0f};

// Leaves every Facebook member at its default, which the popup must treat as an account without a
// link.
User Unlinked() {
    return User{.Id = 77, .Username = "pat", .Email = "pat@example.com", .Session = "s=1"};
}

// Extends the unlinked user, so both share id, user name and e-mail. Four bytes are enough to
// count as a kept picture, and the picture test clears them to get an account without one. Both
// display flags start on; tests that need them off save that through accounts after Open.
User Linked(std::string facebookName = "Pat Lopez") {
    auto user = Unlinked();
    user.FacebookName = std::move(facebookName);
    user.FacebookId = "fb-77";
    user.FacebookAvatar = {0x89, 'P', 'N', 'G'};
    user.IsShowingFacebookName = true;
    user.IsShowingFacebookAvatar = true;
    return user;
}

// The settings popup as the dashboard's scene holds it, on a canvas over the shipped settings and English texts,
// with the shell's popup service, a mixer, the stored account and a busy overlay of its own.
class SettingsPresenterTest : public ::testing::Test {
protected:
    // The translator is set through a static call and so is shared by the whole process, which is
    // why the destructor takes it away again. The sounds must exist before Source is called, and
    // the views, busy overlay and sounds before the presenter, which receives them all.
    SettingsPresenterTest() {
        EngineTranslationClient::TranslatorProvider::InitTranslator("en");
        canvas = host.CreateObject("DashboardCanvas");
        canvas->Transform().Stretch();
        canvas->AddComponent<Ui::Canvas>();
        auto busyObject = canvas->CreateChild("BusyScreen");
        busyObject->SetActive(false);
        busy = busyObject->AddComponent<Authentication::Delivery::Engine::BusyScreenView>();
        screens = Engine::BuildSettingsPopup(*canvas, settings, busy);
        sounds = host.CreateObject("Sounds")->AddComponent<Shell::Audio::SFXManager>();
        sounds->StandardButton = Source("standard");
        sounds->BackButton = Source("back");
        // The metrics fake is wrapped in UserMetrics but also kept as a member, so a test can ask
        // it how often an event was counted.
        presenter = std::make_unique<SettingsPresenter>(
            couldNotLogOut.AsObservable(), facebookError.AsObservable(), screens.ChangePassword, screens.Popup,
            sounds, mixer, credentials, accounts, std::make_shared<Shell::Navigation::UserMetrics>(metrics), ads,
            particles, popups, settings.WebSite);
        // Attached in the body because the stream exists only once the presenter does. The
        // recorder then collects every password sent during the test.
        passwords.Attach(presenter->UserUpdatedPassword());
        host.RunFrame(0.0f);
    }
    // Runs before the members are destroyed and clears the shared translator, so none is left over
    // for a later test.
    ~SettingsPresenterTest() override { EngineTranslationClient::TranslatorProvider::SetTranslator(nullptr); }

    // Adds the source to the object of the sounds manager, so sounds must be set already.
    std::shared_ptr<Audio::AudioSource> Source(const char* clip) {
        auto source = sounds->Object().AddComponent<Audio::AudioSource>();
        source->SetClip(std::make_shared<Audio::AudioClip>(clip, 0.5f));
        return source;
    }
    // Taps the screen at the button's centre instead of calling the button, so the tap goes to
    // whatever the event system finds there. The short frame afterwards lets the effects of the
    // tap take place before the test reads them.
    void Tap(const std::shared_ptr<Ui::Button>& button) {
        events.Tap(Ui::EventSystem::ScreenCenter(button->Object()));
        host.RunFrame(0.02f);
    }
    void Tap(const std::shared_ptr<Engine::CustomToggle>& toggle) { Tap(toggle->Button); }
    // Taps the field first, as a user would before typing, and empties it so that the new text
    // replaces an earlier entry instead of joining it. A form that stays open after a refusal can
    // therefore be filled again directly.
    void Enter(const std::shared_ptr<Ui::InputField>& field, const std::string& text) {
        events.Tap(Ui::EventSystem::ScreenCenter(field->Object()));
        field->SetText({});
        field->Type(text);
    }
    // Signed in as `user`, the popup filled and open.
    void Open(const User& user) {
        // The credentials are saved before the popup is filled and presented. May be called again
        // within one test, with the same or another user, to start a further case from an open
        // popup.
        credentials->Save(user);
        presenter->Initialize(user);
        presenter->Present();
        host.RunFrame(0.02f);
    }
    // Needs the main panel to be showing, since it taps a button there. The assertion returns from
    // this helper only; the calling test goes on after a failure.
    void OpenForm() {
        Tap(popup().UserSetting);
        ASSERT_TRUE(form().IsShown());
    }
    Engine::SettingsPopupView& popup() { return *screens.Popup; }
    Engine::ChangePasswordView& form() { return *screens.ChangePassword; }
    std::string Notification() const { return screens.ChangePassword->NotificationMessage->GetText(); }
    // Looks the text up in the same translator the popup uses, so expectations name ids and do not
    // depend on the English wording.
    static std::string English(const char* id) {
        return EngineTranslationClient::TranslatorProvider::GetTranslator()->Translate(id);
    }

    // Members are built in the order they are declared, and several need an earlier one: events
    // takes host, settings reads shipped, and the mixer takes audioMixer and preferences. Moving a
    // line up can hand an initializer something not yet built.
    Korvane::Engine::Host host;
    Ui::EventSystem events{host};
    std::shared_ptr<Korvane::Engine::GameObject> canvas;
    Storage::FileResources shipped{Storage::FileResources::DefaultRoot()};
    Engine::SettingsPopupSettings settings = Engine::SettingsPopupSettings::Load(shipped);
    std::shared_ptr<Authentication::Delivery::Engine::BusyScreenView> busy;
    Engine::SettingsPopupScreens screens;
    std::shared_ptr<Shell::Audio::SFXManager> sounds;
    std::shared_ptr<Audio::AudioMixer> audioMixer = std::make_shared<Audio::AudioMixer>(
        std::initializer_list<std::pair<std::string, float>>{{"SfxVolume", 0.0f}, {"MusicVolume", 0.0f}});
    // One store is shared by the mixer, the credentials and the account service, so they all work
    // on the same stored data, as the signed-in user's settings require.
    std::shared_ptr<Storage::InMemoryPreferences> preferences = std::make_shared<Storage::InMemoryPreferences>();
    std::shared_ptr<Generic::AudioMixerController> mixer =
        std::make_shared<Generic::AudioMixerController>(audioMixer, "SfxVolume", "MusicVolume", preferences);
    std::shared_ptr<Services::Infrastructure::EngineCredentialsService> credentials =
        std::make_shared<Services::Infrastructure::EngineCredentialsService>(
            "prod", preferences, std::make_shared<Korvane::Testing::InMemorySecureStorage>());
    std::shared_ptr<Services::Infrastructure::EngineInMemoryAccountService> accounts =
        std::make_shared<Services::Infrastructure::EngineInMemoryAccountService>("prod", preferences);
    std::shared_ptr<Tallorin::Testing::RecordingMetricsService> metrics =
        std::make_shared<Tallorin::Testing::RecordingMetricsService>();
    std::shared_ptr<Tallorin::Testing::FakeAdsServices> ads = std::make_shared<Tallorin::Testing::FakeAdsServices>();
    std::shared_ptr<EngineUIParticleSystem> particles =
        host.CreateObject("Particles")->AddComponent<EngineUIParticleSystem>();
    std::shared_ptr<Shell::Navigation::PopupPresenter> popups = std::make_shared<Shell::Navigation::PopupPresenter>();
    // The tests emit on these to play a refused log-out and a failed Facebook request.
    Rx::Subject<Rx::Unit> couldNotLogOut, facebookError;
    std::unique_ptr<SettingsPresenter> presenter;
    // Declared after the presenter, so it is destroyed before the stream's owner.
    Recorder<std::string> passwords;
};

TEST_F(SettingsPresenterTest, ANewPasswordIsSentOnlyWhenBothEntriesMatchAndItHasSixCharacters) {
    struct Case {
        const char* name;
        std::string password, repeated;
        const char* refusal;  // the notification's id; none when sent
    };
    // Length is counted in characters and not bytes: six times ñ is twelve bytes and is sent,
    // while five times ñ is ten bytes and is refused. The match is checked first, so "abc" with
    // "abd" reports the mismatch although both are also too short.
    const Case cases[] = {
        {"six equal characters", "abcdef", "abcdef", nullptr},
        {"five equal characters", "abcde", "abcde", "TID_error_password_length"},
        {"one character differs", "abcdef", "abcdeF", "TID_kv3_passwords_not_match"},
        {"the mismatch comes first, also when short", "abc", "abd", "TID_kv3_passwords_not_match"},
        {"six characters of two bytes each", "ññññññ", "ññññññ", nullptr},
        {"five characters in ten bytes", "ñññññ", "ñññññ", "TID_error_password_length"},
        {"nothing typed", "", "", "TID_error_password_length"},
    };
    // Opened once for all rows. Each round ends on the form's back button, which returns to the
    // main panel that the next OpenForm needs.
    Open(Unlinked());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenForm();
        Enter(form().NewPassword, c.password);
        Enter(form().RepeatNewPassword, c.repeated);
        // Both counters grow over the whole loop, so each row compares with the values taken just
        // before its confirm.
        const auto sent = passwords.Values().size();
        const int standard = sounds->StandardButton->Starts();
        Tap(form().Confirm);
        EXPECT_EQ(sounds->StandardButton->Starts(), standard + 1);
        if (c.refusal) {
            EXPECT_EQ(passwords.Values().size(), sent);
            EXPECT_EQ(Notification(), English(c.refusal));
            EXPECT_TRUE(form().ErrorPopup->ActiveSelf());
            EXPECT_EQ(form().ErrorPopupBackground->GetColor(), ErrorColor);
            EXPECT_FALSE(busy->IsShown());
            EXPECT_EQ(form().UserNewPassword(), c.password) << "the entries stay";
            EXPECT_EQ(form().ConfirmPassword(), c.repeated);
        } else {
            ASSERT_EQ(passwords.Values().size(), sent + 1);
            EXPECT_EQ(passwords.Values().back(), c.password);
            EXPECT_TRUE(busy->IsShown());
        }
        // After a sent password the overlay waits for an outcome, and none arrives in this test.
        // It is hidden by hand so that the next row starts without it.
        busy->Hide();
        Tap(form().Back);
    }
    // The form was opened from the main panel, so even the accepted passwords must leave the
    // banner alone. Only the route through a refused log-out hides it.
    EXPECT_TRUE(ads->calls.empty()) << "no refused log-out, so the banner stays";
}

TEST_F(SettingsPresenterTest, AnUpdatedPasswordHidesTheBusyOverlayAndSaysSoWithTheFieldsEmptied) {
    Open(Unlinked());
    OpenForm();
    Enter(form().NewPassword, "secret-9");
    Enter(form().RepeatNewPassword, "secret-9");
    Tap(form().Confirm);
    ASSERT_TRUE(busy->IsShown());
    // Plays the successful outcome by hand. It has to hide the overlay, replace the notification
    // and empty both fields in one go.
    presenter->PasswordUpdateSucceeded();
    EXPECT_FALSE(busy->IsShown());
    EXPECT_EQ(Notification(), English("TID_kv3_password_modified_correctly"));
    EXPECT_EQ(form().ErrorPopupBackground->GetColor(), SucceedColor);
    EXPECT_EQ(form().UserNewPassword(), "");
    EXPECT_EQ(form().ConfirmPassword(), "");
}

TEST_F(SettingsPresenterTest, TheFormOpensFromTheMainPanelAndItsBackButtonReturnsThere) {
    Recorder<Rx::Unit> changing(presenter->OnChangingPassword());
    Open(Unlinked());
    const int standard = sounds->StandardButton->Starts();
    OpenForm();
    EXPECT_FALSE(popup().Main->ActiveSelf());
    EXPECT_EQ(changing.Values().size(), 1u);
    EXPECT_EQ(sounds->StandardButton->Starts(), standard + 1);
    // Leaves an unfinished entry behind, so that the empty field after the second opening shows
    // the form was cleared.
    Enter(form().NewPassword, "half typed");
    Tap(form().Back);
    EXPECT_FALSE(form().IsShown());
    EXPECT_TRUE(popup().Main->ActiveSelf());
    EXPECT_EQ(sounds->BackButton->Starts(), 1);
    OpenForm();
    EXPECT_EQ(form().UserNewPassword(), "") << "opened cleared";
}

// The refusal switches from the main panel to the form without any tap and marks the form as
// changing a password on log-out. That mark makes the next accepted password hide the banner as
// well.
TEST_F(SettingsPresenterTest, ARefusedLogOutOpensTheFormWithTheNeedPasswordMessageAndAValidPasswordHidesTheBanner) {
    Recorder<Rx::Unit> logOuts(presenter->OnAskLogOut());
    Open(Unlinked());
    Tap(popup().LogOut);
    EXPECT_EQ(logOuts.Values().size(), 1u);
    EXPECT_EQ(metrics->Count("nav_logout_button"), 1);
    couldNotLogOut.OnNext(Rx::unit);
    host.RunFrame(0.02f);
    EXPECT_FALSE(popup().Main->ActiveSelf());
    EXPECT_TRUE(form().IsShown());
    EXPECT_TRUE(form().NeedPasswordToLogoutMessage->ActiveSelf());
    EXPECT_TRUE(form().IsChangingPasswordOnLogout());

    // Five characters are refused first, to show that the banner depends on a valid password and
    // not on the tap of the confirm button. The form stays open, so the second attempt is typed
    // straight over the first.
    Enter(form().NewPassword, "abcde");
    Enter(form().RepeatNewPassword, "abcde");
    Tap(form().Confirm);
    EXPECT_TRUE(ads->calls.empty()) << "a refused password keeps the banner";
    Enter(form().NewPassword, "abcdef");
    Enter(form().RepeatNewPassword, "abcdef");
    Tap(form().Confirm);
    // Exactly one entry, so the refused "abcde" never went out.
    EXPECT_EQ(passwords.Values(), std::vector<std::string>{"abcdef"});
    EXPECT_EQ(ads->calls, std::vector<std::string>{"HideBanner"});
}

TEST_F(SettingsPresenterTest, LinkedAndUnlinkedAccountsLookApart) {
    struct Case {
        const char* name;
        User user;
        std::string email;
        bool displaySwitches;
        bool linkSwitchOn;
        const char* linkText;
    };
    // A linked account shows no e-mail and can use the name and picture switches; an unlinked one
    // shows its e-mail and has both locked. The link switch's text names what a tap would do, so
    // it offers to unlink while on.
    const Case cases[] = {
        {"linked", Linked(), "", true, true, "TID_kv3_facebook_unlink"},
        {"not linked", Unlinked(), "pat@example.com", false, false, "TID_kv3_facebook_link"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.user);
        EXPECT_EQ(popup().UserEmail->GetText(), c.email);
        EXPECT_EQ(popup().FacebookNameToggle->IsInteractable(), c.displaySwitches);
        EXPECT_EQ(popup().FacebookAvatarToggle->IsInteractable(), c.displaySwitches);
        EXPECT_EQ(popup().FacebookLinkToggle->IsOn(), c.linkSwitchOn);
        EXPECT_EQ(popup().FacebookLinkToggle->On->ActiveSelf(), c.linkSwitchOn);
        EXPECT_EQ(popup().FacebookLinkToggle->Message->GetText(), English(c.linkText));
        // Should a missing text come back as its own id, the comparison above would match without
        // any translation. Requiring the two to differ rules that out.
        EXPECT_NE(English(c.linkText), c.linkText) << "the English text exists";
    }
}

// A tap on the link switch only sends a request and shows the overlay. Which request goes out
// depends on the switch's present position, and the position changes when FacebookLinkUpdate
// brings the outcome.
TEST_F(SettingsPresenterTest, TheLinkSwitchAsksToLinkWhileOffAndToUnlinkWhileOnWithTheBusyOverlay) {
    Recorder<Rx::Unit> links(presenter->OnFacebookLink());
    Recorder<Rx::Unit> unlinks(presenter->OnFacebookUnlink());
    Open(Unlinked());
    const int standard = sounds->StandardButton->Starts();
    Tap(popup().FacebookLinkToggle);
    EXPECT_EQ(links.Values().size(), 1u);
    EXPECT_TRUE(unlinks.Values().empty());
    EXPECT_TRUE(busy->IsShown());
    EXPECT_FALSE(popup().FacebookLinkToggle->IsOn()) << "only the link's outcome turns it";

    // Delivers the linked account. Name and switches follow it, but the e-mail text is not
    // redrawn, unlike when the popup is opened with a linked user, where it is empty.
    presenter->FacebookLinkUpdate(Linked(), true);
    EXPECT_FALSE(busy->IsShown());
    EXPECT_TRUE(popup().FacebookLinkToggle->IsOn());
    EXPECT_TRUE(popup().FacebookNameToggle->IsInteractable());
    EXPECT_EQ(popup().UserName->GetText(), "Pat Lopez");
    EXPECT_EQ(popup().UserEmail->GetText(), "pat@example.com") << "the e-mail is left as it was";

    Tap(popup().FacebookLinkToggle);
    EXPECT_EQ(unlinks.Values().size(), 1u);
    EXPECT_EQ(links.Values().size(), 1u);
    EXPECT_TRUE(busy->IsShown());
    // While the unlinking is pending, the display switches are locked but keep their position,
    // since no outcome has come yet.
    for (const auto& toggle : {popup().FacebookNameToggle, popup().FacebookAvatarToggle}) {
        EXPECT_TRUE(toggle->IsOn());
        EXPECT_FALSE(toggle->IsInteractable());
    }
    EXPECT_EQ(sounds->StandardButton->Starts(), standard + 2) << "unlink taps sound too";
}

TEST_F(SettingsPresenterTest, TheDisplaySwitchesStartWithTheStoredFlagsAndStoreEachRequestedValue) {
    const auto user = Linked("Ana");
    Open(user);
    // Saved after Open and before the recorders subscribe. The user was opened with the name flag
    // on, so a first value of false can only come from the account service.
    accounts->SaveShowingFacebookName(false);
    accounts->ToggleAvailableForPublicMatching(false);
    // Subscribing emits the stored value at once and makes the popup show the matching name: with
    // false it is the user name "pat" and the initial "P".
    Recorder<bool> names(presenter->OnFacebookNameToggle());
    Recorder<bool> publicMatching(presenter->OnMatchesOptoutToggle());
    EXPECT_EQ(names.Values(), std::vector<bool>{false});
    EXPECT_EQ(publicMatching.Values(), std::vector<bool>{false});
    EXPECT_EQ(popup().UserName->GetText(), "pat");
    EXPECT_EQ(popup().UserInitial->GetText(), "P");

    // The tap asks for the opposite of the stored value. It is emitted as true, saved in the
    // account service and shown, so the name turns to "Ana" and the initial to "A".
    Tap(popup().FacebookNameToggle);
    EXPECT_EQ(names.Values(), (std::vector<bool>{false, true}));
    EXPECT_TRUE(accounts->GetIsShowingFacebookName());
    EXPECT_TRUE(popup().FacebookNameToggle->IsOn());
    EXPECT_EQ(popup().UserName->GetText(), "Ana");
    EXPECT_EQ(popup().UserInitial->GetText(), "A");

    Tap(popup().MatchesOptoutToggle);
    EXPECT_EQ(publicMatching.Values(), (std::vector<bool>{false, true}));
    EXPECT_TRUE(popup().MatchesOptoutToggle->IsOn());
}

TEST_F(SettingsPresenterTest, TheShownNameIsCutToTwentyCharactersAndItsInitialIsOneWholeCharacterUpperCased) {
    struct Case {
        const char* name;
        std::string facebookName;
        std::string shown, initial;
    };
    // Names above twenty characters keep the first twenty and gain three dots: "bartholomew " is
    // twelve, "montgome" the other eight. Exactly twenty stay whole. Characters are counted, not
    // bytes, so twenty-one times ñ loses a single letter, and an initial of two or four bytes must
    // never be split.
    const Case cases[] = {
        {"a long social name", "bartholomew montgomery-smith", "bartholomew montgome...", "B"},
        {"twenty characters stay", "abcdefghijklmnopqrst", "abcdefghijklmnopqrst", "A"},
        {"a first letter of two bytes", "élodie", "élodie", "É"},
        {"twenty-one letters of two bytes", "ñññññññññññññññññññññ", "ññññññññññññññññññññ...", "Ñ"},
        {"a first character of four bytes", "\xF0\x9F\x98\x80 smile", "\xF0\x9F\x98\x80 smile", "\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(Linked(c.facebookName));
        // The shown name is brought up to date by this subscription, so the recorder must be made
        // before the texts are read. The single true confirms that the social name is the one in
        // use.
        Recorder<bool> names(presenter->OnFacebookNameToggle());
        ASSERT_EQ(names.Values(), std::vector<bool>{true});
        EXPECT_EQ(popup().UserName->GetText(), c.shown);
        EXPECT_EQ(popup().UserInitial->GetText(), c.initial);
    }
}

// With no characters there is nothing to take or upper-case, so the initial must come out empty
// without reading a first character. The account is unlinked, so the emptied user name is the one
// shown.
TEST_F(SettingsPresenterTest, AnEmptyNameHasAnEmptyInitial) {
    auto user = Unlinked();
    user.Username.clear();
    Open(user);
    Recorder<bool> names(presenter->OnFacebookNameToggle());
    EXPECT_EQ(popup().UserName->GetText(), "");
    EXPECT_EQ(popup().UserInitial->GetText(), "");
    EXPECT_EQ(popup().GetInitialFromName(), "");
}

TEST_F(SettingsPresenterTest, ThePictureSwitchShowsTheKeptPictureOnlyWhenThereIsOne) {
    struct Case {
        const char* name;
        User user;
        bool shown;
    };
    auto noPicture = Linked();
    noPicture.FacebookAvatar.clear();
    const Case cases[] = {{"with a picture", Linked(), true}, {"without one", noPicture, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.user);
        // Switched off before subscribing, so the picture starts hidden in both rows and the tap
        // is what turns it on.
        accounts->SaveShowingFacebookAvatar(false);
        Recorder<bool> avatars(presenter->OnFacebookToggleAvatar());
        EXPECT_FALSE(popup().UserAvatar->Enabled());
        Tap(popup().FacebookAvatarToggle);
        // The request is emitted and stored even for the account without a picture. Only the image
        // itself stays disabled there.
        EXPECT_EQ(avatars.Values(), (std::vector<bool>{false, true}));
        EXPECT_TRUE(accounts->GetIsShowingFacebookAvatar());
        EXPECT_EQ(popup().UserAvatar->Enabled(), c.shown);
    }
}

TEST_F(SettingsPresenterTest, TheMuteButtonsGoThroughTheMixerAndShowTheOtherButtonOfTheirPair) {
    struct Case {
        const char* name;
        // A pointer to member lets each row name its button before the popup is asked for it;
        // popup().*c.button picks it at the tap.
        std::shared_ptr<Ui::Button> Engine::SettingsPopupView::*button;
        const char* parameter;
        float level;
        bool muted;
    };
    // Each pair mutes before it unmutes, because only one button of a pair is showing at a time.
    // Effects return to -4 although the fixture starts them at 0, so unmuting sets a level of its
    // own and does not restore the earlier one.
    const Case cases[] = {
        {"mute effects", &Engine::SettingsPopupView::MuteSfxButton, "SfxVolume", -80.0f, true},
        {"unmute effects", &Engine::SettingsPopupView::UnmuteSfxButton, "SfxVolume", -4.0f, false},
        {"mute music", &Engine::SettingsPopupView::MuteMusicButton, "MusicVolume", -80.0f, true},
        {"unmute music", &Engine::SettingsPopupView::UnmuteMusicButton, "MusicVolume", 0.0f, false},
    };
    Open(Unlinked());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int standard = sounds->StandardButton->Starts();
        Tap(popup().*c.button);
        EXPECT_EQ(sounds->StandardButton->Starts(), standard + 1);
        EXPECT_EQ(audioMixer->GetFloat(c.parameter), Maybe<float>(c.level));
        const bool sfx = std::string(c.parameter) == "SfxVolume";
        const auto& mute = sfx ? popup().MuteSfxButton : popup().MuteMusicButton;
        const auto& unmute = sfx ? popup().UnmuteSfxButton : popup().UnmuteMusicButton;
        EXPECT_EQ(mute->Object().ActiveSelf(), !c.muted);
        EXPECT_EQ(unmute->Object().ActiveSelf(), c.muted);
    }
    // Changes the mixer directly, without a button. The popup must pick up the state when it is
    // presented and not rely on the last tap.
    mixer->MuteMusic();
    presenter->Present();
    EXPECT_TRUE(popup().UnmuteMusicButton->Object().ActiveSelf()) << "presenting reads the mixer";
    EXPECT_FALSE(popup().MuteMusicButton->Object().ActiveSelf());
}

TEST_F(SettingsPresenterTest, EveryHidingEventTakesTheBusyOverlayDown) {
    struct Case {
        const char* name;
        std::function<void()> hide;
    };
    // The picture switch's row only creates a recorder and drops it again: subscribing emits the
    // stored value, and that emission hides the overlay.
    const Case cases[] = {
        {"a Facebook link's outcome", [this] { presenter->FacebookLinkUpdate(Linked(), true); }},
        {"an updated password", [this] { presenter->PasswordUpdateSucceeded(); }},
        {"a Facebook error", [this] { facebookError.OnNext(Rx::unit); }},
        {"the picture switch's value", [this] { Recorder<bool> avatars(presenter->OnFacebookToggleAvatar()); }},
        {"presenting", [this] { presenter->Present(); }},
        {"closing", [this] { presenter->Close(); }},
    };
    Recorder<Rx::Unit> links(presenter->OnFacebookLink());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from a freshly opened popup with the overlay raised by a link request.
        // The last row closes the popup, and the opening after the loop brings it back.
        Open(Unlinked());
        Tap(popup().FacebookLinkToggle);
        ASSERT_TRUE(busy->IsShown());
        c.hide();
        EXPECT_FALSE(busy->IsShown());
    }
    Open(Unlinked());
    Tap(popup().FacebookLinkToggle);
    Tap(popup().MuteSfxButton);
    EXPECT_TRUE(busy->IsShown()) << "nothing else hides it";
}

// The popup service lets go of the popup at once, but the closing is emitted and the objects
// hidden only when the fade has ended. Each round also visits the form first, so that closing is
// seen to leave it hidden too.
TEST_F(SettingsPresenterTest, ClosingSoundsBackHidesThePopupAndEmitsOnceItHasFadedOut) {
    Recorder<Rx::Unit> closed(presenter->OnClosePopupSettings());
    for (auto button : {&Engine::SettingsPopupView::Close, &Engine::SettingsPopupView::BackgroundInput}) {
        SCOPED_TRACE(button == &Engine::SettingsPopupView::Close ? "close" : "background");
        const auto before = closed.Values().size();
        Open(Unlinked());
        OpenForm();
        Tap(form().Back);
        if (button == &Engine::SettingsPopupView::BackgroundInput) {
            // Near a corner, away from the panel in the middle.
            events.Tap({5.0f, 5.0f});
            host.RunFrame(0.02f);
        } else {
            Tap(popup().*button);
        }
        EXPECT_FALSE(popups->IsPopupActive());
        EXPECT_TRUE(popup().Animator->IsTriggerSet("FadeOut"));
        EXPECT_EQ(closed.Values().size(), before) << "not before the fade is over";
        // Twenty frames of 0.02 seconds give the fade another 0.4 seconds to finish.
        for (int i = 0; i < 20; ++i) host.RunFrame(0.02f);
        EXPECT_EQ(closed.Values().size(), before + 1);
        EXPECT_FALSE(popup().IsShown());
        EXPECT_FALSE(form().IsShown());
        // The trigger would otherwise still be set in the second round, and the check for it would
        // pass without a new fade.
        popup().Animator->ResetTrigger("FadeOut");
    }
    // Two rounds with two back sounds each: one for leaving the form, one for closing the popup.
    EXPECT_EQ(sounds->BackButton->Starts(), 4);
}

TEST_F(SettingsPresenterTest, TheTermsButtonOpensTheTermsPageOfTheMakersSiteAndTheVersionShows) {
    Open(Unlinked());
    Tap(popup().TermsAndAgreement);
    EXPECT_EQ(host.Application().OpenedUrls(), std::vector<std::string>{"https://www.korvane.com/terms"});
    EXPECT_EQ(popup().Version->GetText(), host.Application().Version());
    // Two empty strings would also be equal, so the version must be shown to hold something.
    EXPECT_FALSE(host.Application().Version().empty());
}

// The starts are compared with a count taken after Open, so that only the sound of this one tap is
// measured.
TEST_F(SettingsPresenterTest, TheSupportButtonSoundsAndAsksOnce) {
    Recorder<Rx::Unit> support(presenter->OnContactSupport());
    Open(Unlinked());
    const int standard = sounds->StandardButton->Starts();
    Tap(popup().ContactSupportButton);
    EXPECT_EQ(support.Values().size(), 1u);
    EXPECT_EQ(sounds->StandardButton->Starts(), standard + 1);
}

}  // namespace
}  // namespace Korvane::Tallorin::Dashboard::Delivery::Presentation
