/*
 * Checks the presenters around a round: the screen with its banner, the countdown before the
 * start, the pause popup, and the two ways out, time up and finishing the turn. A test gives an
 * input, such as a tap, the back key or a value pushed into a presenter's stream, and reads the
 * presenter's events, the state of the views and the logs of ads and sounds. Events that take time
 * are checked shortly before and shortly after they are due, so the frames between the checks
 * matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Delivery/GameScreenFixture.h"
#include "Game/Delivery/Presentation/Board.h"
#include "Game/Delivery/Presentation/GamePresenter.h"
#include "Game/Delivery/Presentation/PausePresenter.h"
#include "Game/Delivery/Presentation/PreGamePresenter.h"
#include "Game/Delivery/ScreenServices.h"
#include "Game/Domain/Boards.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Storage/InMemoryPreferences.h"
#include "Support/Recorder.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {
namespace {

using Korvane::Testing::Recorder;

// The game screen with a round's tiles on its board, and the registry's stand-ins.
class RoundFrameTest : public Testing::GameScreenFixture {
protected:
    // The sixteen letters are on the board view before a derived fixture builds its presenter, so
    // a board that goes out has tiles to take away.
    RoundFrameTest()
        : board(std::make_unique<Board>(screen.BoardView, screen.TileConnectors, screen.MarkedTileConnectors,
                                        Domain::Testing::MakeBoard("c,a,t,s,o,r,e,d,d,o,g,x,n,e,w,z").BoardLetters(),
                                        screen.SoundEffects)) {
        Frame();
    }

    int Starts(const std::shared_ptr<Audio::AudioSource>& source) const { return source->Starts(); }

    Testing::FakeServicesProvider services{host};
    std::unique_ptr<Board> board;
};

class GamePresenterTest : public RoundFrameTest {
protected:
    GamePresenter presenter{screen.Root, screen.EndRoundView, screen.BoardView, screen.SoundEffects, services.ads};
};

TEST_F(GamePresenterTest, PresentShowsTheScreenWithItsBannerAndCloseHidesIt) {
    // Switched off first, since the check below would otherwise pass even if Present left the root
    // alone.
    screen.Root->SetActive(false);
    presenter.Present();
    EXPECT_TRUE(screen.Root->ActiveSelf());
    // Compares the whole log, so a second banner call would fail as well.
    EXPECT_EQ(services.ads->calls, std::vector<std::string>{"ShowBanner banner_classic"});
    presenter.Close();
    EXPECT_FALSE(screen.Root->ActiveSelf());
}

// Board, sounds and banner go at the signal itself, while the ready event waits for the panel. The
// waits bracket EndRoundDuration: 0.125 s before it nothing has come, and 0.25 s later, 0.125 s
// past it, there is one event and the panel is gone.
TEST_F(GamePresenterTest, TheEndOfARoundTakesTheBoardOutAndIsReadyToLoadOnceTheTimesUpPanelHasShown) {
    Recorder<Rx::Unit> ready(presenter.OnReadyToLoad());
    // Starts a sound so that there is one to stop.
    screen.SoundEffects->PlayTier1Word();
    // The count is taken before the signal, so only the start caused by the board going out is
    // measured.
    const int tilesFalling = Starts(screen.SoundEffects->TilesFall);
    presenter.TimeIsUp().OnNext(Rx::unit);
    EXPECT_EQ(Starts(screen.SoundEffects->TilesFall), tilesFalling + 1) << "the board goes out";
    EXPECT_FALSE(screen.SoundEffects->SubmitWord->IsPlaying()) << "the sounds stop";
    EXPECT_EQ(services.ads->calls.back(), "HideBanner");
    EXPECT_TRUE(screen.EndRoundView->Object().ActiveSelf());
    Frames(settings.EndRoundDuration - 0.125);
    EXPECT_TRUE(ready.Values().empty());
    Frames(0.25);
    EXPECT_EQ(ready.Values().size(), 1u);
    EXPECT_FALSE(screen.EndRoundView->Object().ActiveSelf());
}

class PreGamePresenterTest : public RoundFrameTest {
protected:
    PreGamePresenter presenter{host.Timeline(), screen.PreGameView, screen.SoundEffects};
};

TEST_F(PreGamePresenterTest, TheCountdownTicksAtEveryWholeSecondDownAndEndsOnce) {
    Recorder<Rx::Unit> finished(presenter.OnCountDownFinished());
    presenter.StartCountDown().OnNext(Rx::unit);
    EXPECT_TRUE(screen.PreGameView->Object().ActiveSelf());
    EXPECT_FALSE(screen.PauseView->PauseButton->Object().ActiveSelf()) << "no pause during the countdown";
    // Quarter-second frames stop one frame short of the end, so the single frame below is the one
    // that finishes the countdown.
    Frames(settings.CountDownTime - 0.25, 0.25f);
    EXPECT_EQ(Starts(screen.SoundEffects->InitialCountdown), 2) << "2 to 1 and 1 to 0; none at the start";
    EXPECT_TRUE(finished.Values().empty());
    Frame(0.25f);
    EXPECT_EQ(finished.Values().size(), 1u);
    // A completed stream emits nothing more, so the later countdown cannot report a second end
    // through it.
    EXPECT_TRUE(finished.Completed());
    EXPECT_FALSE(screen.PreGameView->Object().ActiveSelf());
    EXPECT_EQ(Starts(screen.SoundEffects->InitialCountdownEnd), 1);

    // A later countdown shows the view again, but the round has started already.
    presenter.StartCountDown().OnNext(Rx::unit);
    Frames(settings.CountDownTime + 0.5, 0.25f);
    EXPECT_EQ(finished.Values().size(), 1u);
    EXPECT_EQ(Starts(screen.SoundEffects->InitialCountdownEnd), 1);
}

class PausePresenterTest : public RoundFrameTest {
protected:
    PausePresenterTest() {
        pauses.Attach(presenter.Pauses());
        quitting.Attach(presenter.OnGameQuitting());
        quitFinished.Attach(presenter.OnGameQuitFinished());
    }
    // The frame after each press keeps two calls apart as two separate presses.
    void PressBack() {
        events.PressBack();
        Frame();
    }
    bool PopupOpen() const { return screen.PauseView->IsPopupActive(); }

    // The preferences live in memory and the fixture is built anew for each test, so a mute does
    // not carry over into the next one.
    std::shared_ptr<Generic::AudioMixerController> mixer = std::make_shared<Generic::AudioMixerController>(
        std::make_shared<Audio::AudioMixer>(
            std::initializer_list<std::pair<std::string, float>>{{"SfxVolume", 0.0f}, {"MusicVolume", 0.0f}}),
        "SfxVolume", "MusicVolume", std::make_shared<Storage::InMemoryPreferences>());
    PausePresenter presenter{screen.PauseView,    screen.BoardView, mixer,
                             screen.SoundEffects, services.ads,     services.deviceBackService};
    // Declared after the presenter and so destroyed before it.
    Recorder<bool> pauses;
    Recorder<Rx::Unit> quitting;
    Recorder<Rx::Unit> quitFinished;
};

// The same key has two meanings, chosen by whether the popup is open. With it closed, the press
// reports true and opens it; with it open, the press reports false and closes it.
TEST_F(PausePresenterTest, TheBackKeyPausesWithThePopupClosedAndResumesWithItOpen) {
    PressBack();
    EXPECT_EQ(pauses.Values(), std::vector<bool>{true});
    EXPECT_TRUE(PopupOpen());
    EXPECT_EQ(Starts(screen.SoundEffects->PauseButton), 1);
    EXPECT_EQ(Starts(screen.SoundEffects->PopUp), 1);
    PressBack();
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments;
    // a list with one element does not need them.
    EXPECT_EQ(pauses.Values(), (std::vector<bool>{true, false})) << "one press never both resumes and pauses";
    EXPECT_EQ(Starts(screen.SoundEffects->BackButton), 1);
    // The resume is reported at the press, but the popup needs its closing animation, so its state
    // is read only after that time.
    Frames(settings.PauseCloseAnimationDuration + 0.125);
    EXPECT_FALSE(PopupOpen());

    // The buttons do the same.
    Tap(screen.PauseView->PauseButton);
    Tap(screen.PauseView->ResumeButton);
    EXPECT_EQ(pauses.Values(), (std::vector<bool>{true, false, true, false}));
}

TEST_F(PausePresenterTest, TheBackKeyDoesNothingWhileTheGameScreenIsNotShown) {
    screen.Root->SetActive(false);
    PressBack();
    // Shown again before the checks, so a closed popup cannot be put down to the hidden root.
    screen.Root->SetActive(true);
    EXPECT_TRUE(pauses.Values().empty());
    EXPECT_FALSE(PopupOpen());
}

// The first half sets the mixer and reads the popup, the second taps the popup and reads the
// mixer. The button on view is the one that changes the state: with sound effects muted and music
// on, the unmute button shows for effects and the mute button for music. The trace label for that
// case is 10.
TEST_F(PausePresenterTest, ThePopupShowsTheSwitchesAsTheMixerStandsAndTheSwitchesChangeIt) {
    struct Case {
        bool sfxMuted;
        bool musicMuted;
    };
    for (const auto& c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.sfxMuted) + std::to_string(c.musicMuted));
        c.sfxMuted ? mixer->MuteSfx() : mixer->UnmuteSfx();
        c.musicMuted ? mixer->MuteMusic() : mixer->UnmuteMusic();
        presenter.ShowPause();
        EXPECT_EQ(screen.PauseView->UnmuteSfxButton->Object().ActiveSelf(), c.sfxMuted);
        EXPECT_EQ(screen.PauseView->MuteSfxButton->Object().ActiveSelf(), !c.sfxMuted);
        EXPECT_EQ(screen.PauseView->UnmuteMusicButton->Object().ActiveSelf(), c.musicMuted);
        EXPECT_EQ(screen.PauseView->MuteMusicButton->Object().ActiveSelf(), !c.musicMuted);
    }

    mixer->UnmuteSfx();
    mixer->UnmuteMusic();
    presenter.ShowPause();
    // A base for the count, so that the four taps below have to add exactly four clicks.
    const int clicks = Starts(screen.SoundEffects->StandardButton);
    Tap(screen.PauseView->MuteSfxButton);
    EXPECT_TRUE(mixer->IsSfxMuted());
    // The tap has to swap the buttons at once, as the popup stays open and the unmute button is
    // tapped next.
    EXPECT_TRUE(screen.PauseView->UnmuteSfxButton->Object().ActiveSelf());
    Tap(screen.PauseView->MuteMusicButton);
    EXPECT_TRUE(mixer->IsMusicMuted());
    Tap(screen.PauseView->UnmuteSfxButton);
    Tap(screen.PauseView->UnmuteMusicButton);
    EXPECT_FALSE(mixer->IsSfxMuted());
    EXPECT_FALSE(mixer->IsMusicMuted());
    EXPECT_TRUE(screen.PauseView->MuteMusicButton->Object().ActiveSelf());
    EXPECT_EQ(Starts(screen.SoundEffects->StandardButton), clicks + 4);
}

TEST_F(PausePresenterTest, FinishingTheTurnIsReportedAtOnceAndFinishedOnceTheBoardIsOut) {
    Tap(screen.PauseView->PauseButton);
    Tap(screen.PauseView->FinishTurn);
    EXPECT_EQ(quitting.Values().size(), 1u);
    EXPECT_TRUE(quitFinished.Values().empty());
    // The 16 tiles leave one after another, each taking TileOutLength, and EndRoundDelay follows.
    // The waits end 0.25 s before and 0.25 s after that sum.
    const double boardOut = 16 * settings.TileOutLength + settings.EndRoundDelay;
    Frames(boardOut - 0.25);
    EXPECT_TRUE(quitFinished.Values().empty());
    EXPECT_FALSE(PopupOpen());
    Frames(0.5);
    EXPECT_EQ(quitFinished.Values().size(), 1u);
    EXPECT_EQ(services.ads->calls, std::vector<std::string>{"HideBanner"});
    EXPECT_TRUE(pauses.Values() == std::vector<bool>{true}) << "finishing resumes nothing";
}

}  // namespace
}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
