/*
 * Drives the clock, pause popup, pre-game panel, end-of-round panel and header of one game screen,
 * and checks what the player would see and hear. The fixture supplies the screen. A test calls a
 * view or taps a button, moves time on with Frames, then reads widgets and sound sources.
 * Recorders subscribe to the views' event streams, so each one is created before the tap or wait
 * whose events it counts. Waits are multiples of an eighth of a second, placed on both sides of a
 * delay to pin down when it ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Foundation/Collections/Map.h"
#include "Game/Delivery/Engine/EndRound.h"
#include "Game/Delivery/Engine/HeaderView.h"
#include "Game/Delivery/Engine/PauseView.h"
#include "Game/Delivery/Engine/PreGameView.h"
#include "Game/Delivery/Engine/TimerView.h"
#include "Game/Delivery/GameScreenFixture.h"
#include "Support/Recorder.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {
namespace {

class TimerViewTest : public Testing::GameScreenFixture {
protected:
    TimerView& timer() const { return *screen.Timer; }
    Audio::AudioSource& countdown() const { return *screen.SoundEffects->Countdown; }
    bool Shown(const std::shared_ptr<Ui::Animator>& part) const { return part->Object().ActiveSelf(); }
};

TEST_F(TimerViewTest, TheClockShowsTheTimeLeftAsMinutesAndSecondsAndDrainsItsFill) {
    struct Case {
        float limit;
        float elapsed;
        std::string shown;
        float fill;
    };
    // Whole seconds are cut off, not rounded: 120 - 60.1 leaves 59.9 s, shown as "0:59" with a
    // fill of 59.9 / 120 = 0.49917. A tiny elapsed time must not cost a second, so 119.9996 s left
    // still reads "2:00". Past the limit both text and fill stop at zero, and minutes may take two
    // digits.
    const Case cases[] = {
        {120.0f, 0.0f, "2:00", 1.0f},         {120.0f, 60.1f, "0:59", 0.49917f}, {120.0f, 0.0004f, "2:00", 1.0f},
        {120.0f, 119.5f, "0:00", 0.0041667f}, {120.0f, 130.0f, "0:00", 0.0f},    {605.0f, 0.0f, "10:05", 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.limit) + " " + std::to_string(c.elapsed));
        timer().Initialize(c.limit);
        timer().UpdateTimer(c.elapsed);
        EXPECT_EQ(timer().Display->GetText(), c.shown);
        // The tolerance covers the expected fills, which are written with only a few digits.
        EXPECT_NEAR(timer().Fill->FillAmount(), c.fill, 1e-4f);
    }
}

TEST_F(TimerViewTest, TheWarningAndTheCountdownSoundStartOnceTheEndIsNearAndAgainAfterAReset) {
    timer().Initialize(120.0f);
    // 10.5 s left is still outside the warning.
    timer().UpdateTimer(109.5f);
    EXPECT_FALSE(timer().OutOfTimeBack->ActiveSelf());
    EXPECT_EQ(countdown().Starts(), 0);
    timer().UpdateTimer(110.0f);  // 10 s left: the threshold
    EXPECT_TRUE(timer().OutOfTimeBack->ActiveSelf());
    EXPECT_EQ(countdown().Starts(), 1);
    // A later update inside the warning must not start the sound again; it would restart on every
    // frame otherwise.
    timer().UpdateTimer(115.0f);
    EXPECT_EQ(countdown().Starts(), 1);

    // Reset clears the text and arms the warning again but keeps the limit. The extension then
    // gives 120 + 20 = 140 s, so 120 s elapsed reads "0:20" and 131 s elapsed, with 9 s left,
    // starts the sound a second time.
    timer().Reset();
    EXPECT_EQ(timer().Display->GetText(), "");
    EXPECT_FALSE(timer().OutOfTimeBack->ActiveSelf());
    timer().ExtendTimeLimit(20.0f);  // a continue
    timer().UpdateTimer(120.0f);
    EXPECT_EQ(timer().Display->GetText(), "0:20");
    EXPECT_FALSE(timer().OutOfTimeBack->ActiveSelf());
    timer().UpdateTimer(131.0f);
    EXPECT_TRUE(timer().OutOfTimeBack->ActiveSelf());
    EXPECT_EQ(countdown().Starts(), 2);
}

TEST_F(TimerViewTest, PausingHoldsThePlayingCountdownAndResumingGoesOnOnlyOnceItWasTriggered) {
    timer().Initialize(120.0f);
    // Resuming before the threshold must leave the source untouched, or leaving the pause menu
    // early in a round would sound the warning.
    timer().Pause(false);
    EXPECT_TRUE(countdown().Log().empty());
    timer().UpdateTimer(115.0f);
    timer().Pause(true);
    EXPECT_TRUE(countdown().IsPaused());
    timer().Pause(false);
    EXPECT_TRUE(countdown().IsPlaying());
}

// Showing and hiding each start a delay of their own, and hiding does not cancel the one from
// showing. With the show at 0 s and the hide at 0.25 s, the background still appears by 0.5 s and
// is gone by 0.75 s.
TEST_F(TimerViewTest, TheFrostComesInWithTheArmAndGoesWithAFadeAndTheTwoDelaysRunApart) {
    timer().ShowTimeFreeze();
    EXPECT_TRUE(Shown(timer().TimeFreezeArm));
    EXPECT_TRUE(timer().TimeFreezeGlass->Object().ActiveSelf());
    EXPECT_TRUE(timer().DisplayFreeze->Enabled());
    EXPECT_EQ(timer().DisplayFreeze->TriggerCount("TimeStop"), 1);
    EXPECT_EQ(timer().TimeFreezeArmAnimationIn->PoseAnimation(), "arm_in");
    EXPECT_FALSE(Shown(timer().TimeFreezeBackground));
    Frames(0.25);
    timer().HideTimeFreeze();  // before the frost's background came in
    // The fade is triggered even though the background is not visible yet.
    EXPECT_EQ(timer().TimeFreezeBackground->TriggerCount("FadeOut"), 1);
    EXPECT_EQ(timer().TimeFreezeFront->TriggerCount("FadeOut"), 1);
    EXPECT_FALSE(Shown(timer().TimeFreezeArm));
    EXPECT_FALSE(timer().TimeFreezeGlass->Object().ActiveSelf());
    EXPECT_FALSE(timer().DisplayFreeze->Enabled());
    Frames(0.25);  // the arm's delay is over all the same
    EXPECT_TRUE(Shown(timer().TimeFreezeBackground));
    EXPECT_TRUE(Shown(timer().TimeFreezeFront));
    Frames(0.25);  // 0.4 s after the hide
    EXPECT_FALSE(Shown(timer().TimeFreezeBackground));
    EXPECT_FALSE(Shown(timer().TimeFreezeFront));
}

class PauseViewTest : public Testing::GameScreenFixture {
protected:
    PauseView& pause() const { return *screen.PauseView; }
};

TEST_F(PauseViewTest, TheButtonsOfThePopupReportTheirClicks) {
    Korvane::Testing::Recorder<Rx::Unit> paused(pause().OnPause());
    Korvane::Testing::Recorder<Rx::Unit> resumed(pause().OnResume());
    Korvane::Testing::Recorder<Rx::Unit> quit(pause().OnRoundQuitted());
    Korvane::Testing::Recorder<Rx::Unit> muted(pause().OnMuteSfx());
    Korvane::Testing::Recorder<Rx::Unit> unmutedMusic(pause().OnUnmuteMusic());
    // The pause button sits outside the popup, so it works while the popup is closed.
    Tap(pause().PauseButton);
    EXPECT_EQ(paused.Values().size(), 1u);
    Tap(pause().ResumeButton);  // the popup is closed: nothing to press
    EXPECT_TRUE(resumed.Values().empty());

    pause().Show();
    EXPECT_TRUE(pause().IsPopupActive());
    // This tap has to come before SetSfxButtons(true), which swaps the mute button for the unmute
    // one. The music buttons are swapped for the same reason before the unmute button is tapped.
    Tap(pause().MuteSfxButton);
    pause().SetSfxButtons(true);
    pause().SetMusicButtons(true);
    EXPECT_FALSE(pause().MuteSfxButton->Object().ActiveSelf());
    EXPECT_TRUE(pause().UnmuteSfxButton->Object().ActiveSelf());
    Tap(pause().UnmuteMusicButton);
    // Neither tap closes the popup by itself: the view only reports the click, so the resume
    // button can still be pressed after this one.
    Tap(pause().FinishTurn);
    Tap(pause().ResumeButton);
    EXPECT_EQ(muted.Values().size(), 1u);
    EXPECT_EQ(unmutedMusic.Values().size(), 1u);
    EXPECT_EQ(quit.Values().size(), 1u);
    EXPECT_EQ(resumed.Values().size(), 1u);

    // The first argument is for the effects, the second for the music. False offers the mute
    // button, true the unmute button.
    pause().InitializeVolumes(false, true);
    EXPECT_TRUE(pause().MuteSfxButton->Object().ActiveSelf());
    EXPECT_FALSE(pause().UnmuteSfxButton->Object().ActiveSelf());
    EXPECT_FALSE(pause().MuteMusicButton->Object().ActiveSelf());
    EXPECT_TRUE(pause().UnmuteMusicButton->Object().ActiveSelf());
}

TEST_F(PauseViewTest, HidingFadesThePopupOutAndCloseItAfterTheCloseAnimation) {
    pause().Show();
    pause().Hide();
    EXPECT_EQ(pause().Animator->TriggerCount("FadeOut"), 1);
    // The popup must outlive the first eighth of a second for its fade to be seen, and be closed
    // by a quarter.
    Frames(0.125);
    EXPECT_TRUE(pause().IsPopupActive());
    Frames(0.125);
    EXPECT_FALSE(pause().IsPopupActive());
    EXPECT_TRUE(pause().IsActive());
    // IsActive follows the whole screen, not the popup: it stayed true after the popup closed and
    // turns false with the root.
    screen.Root->SetActive(false);
    EXPECT_FALSE(pause().IsActive());
}

TEST_F(PauseViewTest, APauseRightAfterAResumeKeepsThePopupOpen) {
    pause().Show();
    pause().Hide();
    Frames(0.125);
    // Showing again must cancel the close still pending from Hide. The one-second wait runs far
    // past the quarter second at which that close would have fired.
    pause().Show();
    Frames(1.0);
    EXPECT_TRUE(pause().IsPopupActive());
}

class PreGameViewTest : public Testing::GameScreenFixture {
protected:
    PreGameView& pregame() const { return *screen.PreGameView; }
};

TEST_F(PreGameViewTest, ThePanelGreysOutPauseAndHelpAndHidesThePowerUpsAndTheRotationWhileItShows) {
    // Reads the flags anew at each call, so the same lambda serves before and after Hide. The
    // order is panel, greyed pause and help, working pause and help, power-ups, rotation.
    const auto shown = [&] {
        return std::vector<bool>{pregame().Object().ActiveSelf(),      pregame().DisabledPause->ActiveSelf(),
                                 pregame().DisabledHelp->ActiveSelf(), pregame().EnabledPause->ActiveSelf(),
                                 pregame().EnabledHelp->ActiveSelf(),  pregame().Powerups->ActiveSelf(),
                                 pregame().Rotate->ActiveSelf()};
    };
    pregame().Show();
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false, false, false, false}));
    Korvane::Testing::Recorder<Rx::Unit> paused(screen.PauseView->OnPause());
    // Taps the spot on the screen instead of a button, to prove that the greyed-out image lets no
    // press through to pausing.
    events.Tap(CenterOf(*pregame().DisabledPause));
    EXPECT_TRUE(paused.Values().empty());
    pregame().Hide();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true, true, true, true}));
    Tap(screen.PauseView->PauseButton);
    EXPECT_EQ(paused.Values().size(), 1u);
}

TEST_F(PreGameViewTest, AMatchRoundShowsItsNumberAndTheBoardLanguage) {
    pregame().UpdateRound(2);
    pregame().UpdateLanguage("es");
    EXPECT_EQ(pregame().Round->GetText(), "Round 2");
    EXPECT_TRUE(pregame().Round->Object().ActiveSelf());
    EXPECT_FALSE(pregame().League->Object().ActiveSelf());
    EXPECT_EQ(pregame().Icon->SpriteName(), "lightning");
    EXPECT_EQ(pregame().Language->GetText(), "Spanish");
}

TEST_F(PreGameViewTest, AQuestShowsItsStorysTitleAndMedal) {
    // The rows run in order on one panel. The last one expects an empty title and the same medal
    // as the row before it, so reordering the rows can change what it checks.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"StoryPirateBronze", "Dorvik the Pirate", "medal_pirate_bronze"},
        {"StoryKingBronze", "King Tarvo", "medal_king_bronze"},
        {"StoryQueenBronze", "Queen Brisela", "medal_queen_bronze"},
        {"StoryNinjaBronze", "Kenzaro the Ninja", "medal_ninja_bronze"},
        {"StoryWizardBronze", "Telmar the Wizard", "medal_wizard_bronze"},
        {"StoryKingSilver", "", "medal_wizard_bronze"},
    };
    // Makes the round label visible first, so that UpdateLeague has something to hide.
    pregame().UpdateRound(1);
    for (const auto& [tag, title, medal] : cases) {
        SCOPED_TRACE(tag);
        pregame().UpdateLeague(tag);
        EXPECT_EQ(pregame().League->GetText(), title);
        EXPECT_EQ(pregame().Icon->SpriteName(), medal);
        EXPECT_TRUE(pregame().League->Object().ActiveSelf());
        EXPECT_FALSE(pregame().Round->Object().ActiveSelf());
    }
    // A tag the view does not know throws instead of showing an empty title.
    EXPECT_THROW(pregame().UpdateLeague("StoryDragonBronze"), Collections::KeyNotFoundError);
}

class EndRoundTest : public Testing::GameScreenFixture {};

TEST_F(EndRoundTest, EachListenerSeesThePanelForItsDurationAndThenOneUnit) {
    auto& panel = *screen.EndRoundView;
    // The call only builds the stream. Subscribing opens the panel, and about two seconds later it
    // closes, emits one unit and completes.
    auto timesUp = panel.ShowTimesUp();
    EXPECT_FALSE(panel.Object().ActiveSelf());  // nothing happens before a listener
    Korvane::Testing::Recorder<Rx::Unit> first(timesUp);
    EXPECT_TRUE(panel.Object().ActiveSelf());
    Frames(1.875);
    EXPECT_TRUE(first.Values().empty());
    Frames(0.125);
    EXPECT_FALSE(panel.Object().ActiveSelf());
    EXPECT_EQ(first.Values().size(), 1u);
    EXPECT_TRUE(first.Completed());

    // A second subscription to the same stream must run the whole sequence again, not replay a
    // finished result.
    Korvane::Testing::Recorder<Rx::Unit> second(timesUp);
    EXPECT_TRUE(panel.Object().ActiveSelf());
    Frames(2.0);
    EXPECT_EQ(second.Values().size(), 1u);
}

class HeaderViewTest : public Testing::GameScreenFixture {};

TEST_F(HeaderViewTest, TheHelpButtonIsReportedAndTheHeaderShowsAndHides) {
    auto& header = *screen.HeaderView;
    Korvane::Testing::Recorder<Rx::Unit> help(header.OnHelp());
    Tap(header.HelpButton);
    EXPECT_EQ(help.Values().size(), 1u);
    header.Hide();
    EXPECT_FALSE(header.Object().ActiveSelf());
    // The recorder is still subscribed, so an unchanged count means the hidden button took no
    // press.
    Tap(header.HelpButton);
    EXPECT_EQ(help.Values().size(), 1u);
    header.Show();
    EXPECT_TRUE(header.Object().ActiveSelf());
}

}  // namespace
}  // namespace Korvane::Tallorin::Game::Delivery::Engine
