/*
 * Checks how popups replace or cover one another, that the back key closes a popup before it
 * navigates, and how an error becomes a popup with a message, a variant and an action to run on
 * accept. The first fixture drives the popup presenter with popups that write to a journal. The
 * second builds the error popup in an engine host and taps it through the event system, so
 * deferred actions and the closing animation advance as the test runs frames. Its checks after a
 * tap therefore depend on how many frames follow, and how long they are.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Foundation/Localization/TranslatorProvider.h"
#include "Foundation/Web/Errors.h"
#include "Platform/Engine/Host.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/EventSystem.h"
#include "Services/EconomyErrors.h"
#include "Services/FriendErrors.h"
#include "Services/Infrastructure/ClientErrors.h"
#include "Shell/Delivery/Engine/ShellScene.h"
#include "Shell/Navigation/ErrorPresenter.h"
#include "Shell/Navigation/PopupPresenter.h"
#include "Shell/ShellFakes.h"
#include "Support/Recorder.h"
#include "Support/RegistryFakes.h"

namespace Korvane::Tallorin::Shell::Navigation {
namespace {

using Korvane::Testing::Recorder;
using Services::Infrastructure::NoConnectionError;
using Strings = std::vector<std::string>;

// Popups given the same journal write to one list, so a test can check the order of calls across
// popups, such as one being hidden before the next is shown.
class RecordingPopup final : public Popup {
public:
    RecordingPopup(Testing::Journal journal, std::string name) : journal_(std::move(journal)), name_(std::move(name)) {}
    void Show() override { journal_->push_back("show " + name_); }
    void Hide() override { journal_->push_back("hide " + name_); }

private:
    Testing::Journal journal_;
    std::string name_;
};

class PopupPresenterTest : public ::testing::Test {
protected:
    Testing::Journal journal = Testing::NewJournal();
    std::shared_ptr<RecordingPopup> settings = std::make_shared<RecordingPopup>(journal, "settings");
    std::shared_ptr<RecordingPopup> error = std::make_shared<RecordingPopup>(journal, "error");
    PopupPresenter popups;
};

// PresentPopup hides the current popup before it shows the next. PresentNoConnectionPopup shows
// its popup over the current one, which gets no Hide.
TEST_F(PopupPresenterTest, PresentingHidesTheCurrentPopupButTheNoConnectionFormDoesNot) {
    popups.PresentPopup(settings);
    popups.PresentPopup(error);
    EXPECT_EQ(*journal, (Strings{"show settings", "hide settings", "show error"}));
    journal->clear();
    popups.PresentPopup(settings);
    popups.PresentNoConnectionPopup(error);
    EXPECT_EQ(*journal, (Strings{"hide error", "show settings", "show error"}));
    EXPECT_TRUE(popups.IsPopupActive());
    journal->clear();
    popups.HidePopup();
    // The second call finds nothing current and hides nothing: settings, covered earlier by the
    // no-connection form, does not become current again.
    popups.HidePopup();
    EXPECT_EQ(*journal, Strings{"hide error"}) << "the popup on top was current; none is now";
    EXPECT_FALSE(popups.IsPopupActive());
}

TEST_F(PopupPresenterTest, TheBackKeyClosesTheOpenPopupFirstAndThenGoesBack) {
    popups.PresentPopup(settings);
    // The stream for a press that closes a popup gives no value and does not end, so code that
    // goes back on a value, or on completion, stays put.
    Recorder<Rx::Unit> consumed(popups.ProcessBack());
    EXPECT_TRUE(consumed.Values().empty());
    EXPECT_FALSE(consumed.Completed()) << "the press was the popup's";
    EXPECT_EQ(journal->back(), "hide settings");
    EXPECT_FALSE(popups.IsPopupActive());
    Recorder<Rx::Unit> back(popups.ProcessBack());
    EXPECT_EQ(back.Values().size(), 1u);
}

// The error popup as the scene holds it, on a canvas, with the registry's popup service, the dashboard's
// particles, the shell's sounds and a device whose reachability the test sets.
class ErrorPresenterTest : public ::testing::Test {
protected:
    // Builds the popup and its presenter as the tests need them: the close timer is overwritten
    // before the popup is built from the settings, and the presenter gets a lambda that reads
    // online when asked, so a test can go offline after construction.
    ErrorPresenterTest() {
        EngineTranslationClient::TranslatorProvider::InitTranslator("en");
        auto canvas = host.CreateObject("GeneralCanvas");
        canvas->Transform().Stretch();
        canvas->AddComponent<Ui::Canvas>();
        auto settings = Delivery::Engine::ErrorPopupSettings::Load(shipped);
        settings.CloseAnimationTimer = CloseTime;
        view = Delivery::Engine::BuildErrorPopup(*canvas, settings);
        sounds = Delivery::Engine::BuildAudio(*canvas, Delivery::Engine::AudioSettings::Load(shipped)).SoundEffects;
        presenter = std::make_unique<ErrorPresenter>(view, particles, std::make_shared<UserMetrics>(metrics), sounds,
                                                     popups, [this] { return online; });
        host.RunFrame(0.0f);
    }
    // The translator is global to the process, so it is taken away again for the tests that
    // follow.
    ~ErrorPresenterTest() override { EngineTranslationClient::TranslatorProvider::SetTranslator(nullptr); }

    static std::string Translated(std::string_view id) {
        return EngineTranslationClient::TranslatorProvider::GetTranslator()->Translate(id);
    }
    std::vector<bool> Variants() const {
        return {view->Generic->ActiveSelf(), view->IAP->ActiveSelf(), view->Trade->ActiveSelf(),
                view->NoConnection->ActiveSelf()};
    }
    int StandardSounds() const { return sounds->StandardButton->Starts(); }
    // Advances in steps of 0.05 s rather than one long frame. CloseTime + 0.1f is 0.35 s, about
    // seven frames, which ends after the 0.25 s fade.
    void Frames(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.05f) host.RunFrame(0.05f);
    }

    static constexpr float CloseTime = 0.25f;
    Engine::Host host;
    Ui::EventSystem events{host};
    Storage::FileResources shipped{Storage::FileResources::DefaultRoot()};
    std::shared_ptr<ErrorPopup> view;
    std::shared_ptr<Audio::SFXManager> sounds;
    std::shared_ptr<Testing::RecordingParticles> particles = std::make_shared<Testing::RecordingParticles>();
    std::shared_ptr<Tallorin::Testing::RecordingMetricsService> metrics =
        std::make_shared<Tallorin::Testing::RecordingMetricsService>();
    std::shared_ptr<PopupPresenter> popups = std::make_shared<PopupPresenter>();
    bool online = true;
    std::unique_ptr<ErrorPresenter> presenter;
    int accepted = 0;
};

TEST_F(ErrorPresenterTest, EachErrorTypeGetsItsMessageAndOnlyItsVariant) {
    struct Case {
        std::exception_ptr error;
        std::string_view id;
        std::vector<bool> variants;  // Generic, IAP, Trade, NoConnection
    };
    // Different errors can share a text and a variant: the two failed coin purchases do, and so do
    // the two connection failures. ShopException and a plain runtime_error both end at the general
    // message.
    const Case cases[] = {
        {MakeError<Services::CouldNotAddFriend>(), "kv3_friend_add_error", {true, false, false, false}},
        {MakeError<Services::CouldNotPurchaseCoins>("{}"), "kv3_coin_purchase_fail", {false, true, false, false}},
        {MakeError<Services::IAPServiceBuyProductFail>(), "kv3_coin_purchase_fail", {false, true, false, false}},
        {MakeError<Services::CouldNotTrade>("{}"), "kv3_powerup_purchase_fail", {false, false, true, false}},
        {MakeError<NoConnectionError>("https://ixtal/api"), "kv3_connection_problem", {false, false, false, true}},
        {MakeError<Web::Client::Error::NetworkException>("timed out"),
         "kv3_connection_problem",
         {false, false, false, true}},
        {MakeError<Services::ShopException>("shop"), "kv3_error", {true, false, false, false}},
        {std::make_exception_ptr(std::runtime_error("anything")), "kv3_error", {true, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The popup is not closed between rows, so a row also checks that the variant of the row
        // before was switched off.
        presenter->Present(c.error, [] {});
        EXPECT_TRUE(view->IsShown());
        EXPECT_EQ(view->ErrorMessage->GetText(), Translated(c.id));
        EXPECT_EQ(Variants(), c.variants);
    }
    // The loop compares two lookups of the same id, which would agree even on a missing text; this
    // pins one id to its wording.
    EXPECT_EQ(Translated("kv3_coin_purchase_fail"), "The purchase could not be completed. You have not been charged.");
}

// Both connection errors are presented over the settings popup, yet just NoConnectionError is
// counted as an event, with the address it carries after the prefix "source: ".
TEST_F(ErrorPresenterTest, ANoConnectionErrorGoesOnTopOfTheOpenPopupAndIsCounted) {
    auto journal = Testing::NewJournal();
    popups->PresentPopup(std::make_shared<RecordingPopup>(journal, "settings"));
    presenter->Present(MakeError<Web::Client::Error::NetworkException>("timed out"), [] {});
    presenter->Present(MakeError<NoConnectionError>("https://ixtal.example/api/users/7"), [] {});
    EXPECT_EQ(*journal, Strings{"show settings"}) << "the settings popup was not hidden";
    ASSERT_EQ(metrics->events.size(), 1u) << "a network failure is not a no-connection error";
    EXPECT_EQ(metrics->events[0].name, "nav_no_connection_open");
    EXPECT_EQ(metrics->events[0].properties.Data(),
              (Analytics::Data::Properties::Map{{"from", std::string("source: https://ixtal.example/api/users/7")}}));

    presenter->Present(std::make_exception_ptr(std::runtime_error("other")), [] {});
    EXPECT_EQ(metrics->events.size(), 1u);
    EXPECT_EQ(particles->calls, (Strings{"HideAll", "HideAll", "HideAll"})) << "every error hides the particles";
}

// Accepting takes place in two stages. Inside the tap the sound plays, the home particles return
// and the popup stops being current; the action waits for the next frame, and the view stays
// visible until the fade ends.
TEST_F(ErrorPresenterTest, TheBackgroundAcceptsLikeTheButtonAndTheActionRunsOnceAfterTheClick) {
    const Engine::Vector2 corner{20.0f, 20.0f};  // the shade, outside the panel
    for (const bool background : {false, true}) {
        SCOPED_TRACE(background ? "background" : "button");
        accepted = 0;
        particles->calls.clear();
        presenter->Present(std::make_exception_ptr(std::runtime_error("boom")), [this] { ++accepted; });
        host.RunFrame(0.0f);
        // The count carries over from the first pass, so the second needs its own starting value.
        const int sounded = StandardSounds();
        events.Tap(background ? corner : Ui::EventSystem::ScreenCenter(view->AcceptButton->Object()));
        EXPECT_EQ(accepted, 0) << "never inside the click";
        EXPECT_EQ(StandardSounds(), sounded + 1);
        EXPECT_EQ(particles->calls, (Strings{"HideAll", "ShowHomeEvent"}));
        EXPECT_FALSE(popups->IsPopupActive());
        // A frame of no length is enough to run the deferred action, and it moves the fade on by
        // nothing, so the view must still be shown.
        host.RunFrame(0.0f);
        EXPECT_EQ(accepted, 1);
        EXPECT_TRUE(view->IsShown()) << "still fading out";
        Frames(CloseTime + 0.1f);
        EXPECT_FALSE(view->IsShown());
        EXPECT_EQ(accepted, 1);
    }
}

// While the popup fades out (closing after an accept, or before an offline accept replays its opening) it takes
// nothing: a second tap runs no second action and no second sound, and the back key neither goes back nor hides
// anything. Once it has closed, the back key goes back again; once it has replayed, an accept counts again.
TEST_F(ErrorPresenterTest, DuringTheFadeOutASecondTapOrTheBackKeyDoesNothing) {
    enum class Second { Button, Background, Back };
    struct Case {
        const char* name;
        bool offline;
        Second second;
    };
    const Case cases[] = {
        {"closing, the button again", false, Second::Button},
        {"closing, the background", false, Second::Background},
        {"closing, the back key", false, Second::Back},
        {"replaying offline, the button again", true, Second::Button},
    };
    const Engine::Vector2 corner{20.0f, 20.0f};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Frames(CloseTime + 0.1f);  // whatever the case before left fading is over
        online = !c.offline;
        accepted = 0;
        presenter->Present(std::make_exception_ptr(std::runtime_error("boom")), [this] { ++accepted; });
        host.RunFrame(0.0f);
        events.Tap(Ui::EventSystem::ScreenCenter(view->AcceptButton->Object()));
        // Runs the accepted action and goes 0.05 s into the 0.25 s fade, which leaves about 0.2 s
        // in which the second tap or back key must be ignored.
        host.RunFrame(0.05f);
        ASSERT_EQ(accepted, 1);
        ASSERT_TRUE(view->IsShown()) << "fading out";
        const int sounded = StandardSounds();
        // Differs by case: false once an online accept has released the popup, true while an
        // offline one keeps it.
        const bool current = popups->IsPopupActive();

        bool wentBack = false;
        // Declared outside the switch so that the subscription is held while the frames run, and a
        // value that came late would still be noticed.
        Rx::CompositeDisposable back;
        switch (c.second) {
            case Second::Button:
                events.Tap(Ui::EventSystem::ScreenCenter(view->AcceptButton->Object()));
                break;
            case Second::Background:
                events.Tap(corner);
                break;
            case Second::Back:
                back.Add(popups->ProcessBack().Subscribe([&](Rx::Unit) { wentBack = true; }));
                break;
        }
        Frames(CloseTime + 0.1f);
        EXPECT_EQ(accepted, 1) << "the error's action ran again";
        EXPECT_EQ(StandardSounds(), sounded);
        EXPECT_FALSE(wentBack) << "the back key went through the popup while it faded out";
        EXPECT_EQ(popups->IsPopupActive(), current);
        EXPECT_EQ(view->IsShown(), c.offline);

        if (c.offline) {
            events.Tap(Ui::EventSystem::ScreenCenter(view->AcceptButton->Object()));
            host.RunFrame(0.0f);
            EXPECT_EQ(accepted, 2) << "the replayed popup takes an accept again";
        } else {
            Rx::CompositeDisposable again;
            again.Add(popups->ProcessBack().Subscribe([&](Rx::Unit) { wentBack = true; }));
            EXPECT_TRUE(wentBack) << "once closed, the back key is the screen's again";
        }
    }
}

// The popup is presented online and the connection drops before the accept. Offline, the action
// and the sound still happen once, but the popup stays current and the home particles are not
// shown.
TEST_F(ErrorPresenterTest, AcceptingOfflineKeepsThePopupUpAndStillRunsTheActionOnce) {
    presenter->Present(MakeError<NoConnectionError>("https://ixtal/api"), [this] { ++accepted; });
    host.RunFrame(0.0f);
    online = false;
    // Drops the triggers from the opening, so that the history holds just what the accept sets
    // off.
    view->Animator->ClearHistory();
    events.Tap(Ui::EventSystem::ScreenCenter(view->AcceptButton->Object()));
    host.RunFrame(0.0f);
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(StandardSounds(), 1);
    EXPECT_EQ(view->Animator->TriggerHistory(), Strings{"FadeOut"});
    EXPECT_TRUE(popups->IsPopupActive());
    Frames(CloseTime + 0.1f);
    EXPECT_TRUE(view->IsShown()) << "it replays its opening and stays up";
    EXPECT_TRUE(view->Animator->Object().ActiveSelf());
    EXPECT_EQ(particles->calls, Strings{"HideAll"}) << "no home particles while offline";
}

// A second error before an accept takes the first one's place: the earlier action is dropped, not
// queued.
TEST_F(ErrorPresenterTest, TheLastPresentedErrorsActionIsTheOneAccepted) {
    std::vector<std::string> ran;
    presenter->Present(std::make_exception_ptr(std::runtime_error("first")), [&] { ran.emplace_back("first"); });
    presenter->Present(MakeError<Services::CouldNotTrade>("{}"), [&] { ran.emplace_back("shop"); });
    host.RunFrame(0.0f);
    events.Tap(Ui::EventSystem::ScreenCenter(view->AcceptButton->Object()));
    host.RunFrame(0.0f);
    EXPECT_EQ(ran, Strings{"shop"});
}

// The first popup's close is still pending when the second error arrives 0.05 s into the fade. The
// 0.35 s of frames that follow go past the moment it was due, so a close left pending would show
// as a hidden view.
TEST_F(ErrorPresenterTest, AnErrorPresentedWhileThePopupFadesOutStaysUp) {
    presenter->Present(std::make_exception_ptr(std::runtime_error("first")), [] {});
    host.RunFrame(0.0f);
    events.Tap(Ui::EventSystem::ScreenCenter(view->AcceptButton->Object()));
    host.RunFrame(0.05f);
    presenter->Present(std::make_exception_ptr(std::runtime_error("second")), [] {});
    Frames(CloseTime + 0.1f);
    EXPECT_TRUE(view->IsShown()) << "the first one's close does not shut the second";
    EXPECT_TRUE(popups->IsPopupActive());
}

}  // namespace
}  // namespace Korvane::Tallorin::Shell::Navigation
