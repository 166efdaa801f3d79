/*
 * Plays whole match rounds through the game context and checks what comes out: round summaries,
 * time-up signals, ads, metrics and errors. A test starts a round on one fixed board, plays
 * frames, traces words and taps buttons, then reads the recorders. Two endings are kept apart:
 * time up or a declined continue shows the end panel and hands on the summary at once, while
 * quitting from the pause menu hands it on after the board has fallen out and reports no time up.
 * Recorders gather over all rounds of a test, so looped cases compare with counts taken
 * beforehand.
 */
#include "Game/Context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Foundation/Logging/Console.h"
#include "Game/Domain/Boards.h"
#include "Game/GameScreenRound.h"
#include "Support/Recorder.h"

namespace Korvane::Tallorin::Game {
namespace {

using Delivery::Testing::PowerUp;
using Delivery::Testing::PowerUpStock;
using Domain::RoundSummary;

// C A T S
// O R E D
// D O G X
// N E W Z
// English points: CAT 5, CATS 8, CORE 8, DOG 5, RAT 3, NEW 6, ODE 4.
Domain::Dtos::Board RoundBoard() {
    // The letters go row by row, four to a row, as drawn above. The second list holds the words to
    // be found; changing either one changes the scores and word lists that the tests below expect.
    return Domain::Testing::MakeBoard("c,a,t,s,o,r,e,d,d,o,g,x,n,e,w,z", "CAT,CATS,CORE,DOG,RAT,NEW,ODE");
}

// Joins the guessed words with commas in the order the summary holds them, so one string
// comparison checks both the words and their order. A summary without guesses gives an empty
// string.
std::string WordsOf(const RoundSummary& summary) {
    std::string words;
    for (const auto& guess : summary.Words) words += (words.empty() ? "" : ",") + guess.Word();
    return words;
}

// A match round on the game screen, through the game context, with the coordinator's subscription to the
// finished rounds made before the first round starts.
class GameContextTest : public ::testing::Test, protected Testing::GameScreenRound {
protected:
    GameContextTest() {
        Initialize();
        // Attached once here, the recorders listen through every round that a test starts, and
        // nothing empties them between the cases of a loop.
        summaries.Attach(context->OnRoundFinished());
        timesUp.Attach(context->GamePresenter()->OnTimeIsUp());
        errors.Attach(services.errorBus.AsObservable());
    }

    // The round tutorial was seen: play starts with the countdown.
    void StartPlaying(int round = 1) {
        // With all three tutorials marked as seen, none holds the round back, whichever round
        // number is passed, and the countdown can run straight after Begin.
        services.tutorials->gameplaySeen = services.tutorials->doubleBonusSeen = services.tutorials->tripleBonusSeen =
            true;
        Begin(RoundBoard(), round);
        RunCountDown();
    }
    // Plays on until the continue offer opens, without passing the limit.
    void PlayToTheWarning(float delta = FrameTime) { Play(context->TimeLimit - 0.1 - Elapsed(), delta); }
    // Which popup opens depends on the ads setting and the free continues left, so both are asked.
    bool ContinueOffered() const { return screen.VideoContinueView->IsShown() || screen.FreeContinueView->IsShown(); }
    bool EndPanelShown() const { return screen.EndRoundView->Object().ActiveSelf(); }

    Korvane::Testing::Recorder<RoundSummary> summaries;
    Korvane::Testing::Recorder<Rx::Unit> timesUp;
    Korvane::Testing::Recorder<std::exception_ptr> errors;
};

// One round played in order, so later numbers rest on earlier steps. The score goes from 5 with
// CAT to 13 with CATS and 29 with CORE doubled, then to 34, 37 and 43 with DOG, RAT and NEW, and
// ends at 47 with ODE.
TEST_F(GameContextTest, AWholeRoundFromTheTutorialToOneSummaryWithEveryPowerUpAndAVideoContinue) {
    std::vector<std::string> errorLines;
    // Error lines alone are kept. They are compared later as a whole list, so an unexpected error
    // fails the test just as a missing one does.
    Generic::Logger::Console::SetSink([&](bool isError, const std::string& line) {
        if (isError) errorLines.push_back(line);
    });
    // Mark word counts as not yet used, so its first tap below opens a tutorial that holds the
    // round.
    services.account->tutorials[PowerUp::MarkWord] = false;
    PowerUpStock stock(screen.PowerUpsView, PowerUpStock::Each(2));
    Begin(RoundBoard());

    // The gameplay tutorial opens and the round waits for it.
    EXPECT_TRUE(screen.TutorialView->GameplayTutorial->ActiveInHierarchy());
    EXPECT_EQ(services.metrics->Count("nav_tutorial_classic_gameplay"), 1);
    EXPECT_EQ(services.tutorials->recorded, std::vector<std::string>{"gameplay"});
    // Time passes with the tutorial open. Neither the clock nor the countdown may use it up: the
    // full countdown still has to follow the close.
    Play(2.0);
    EXPECT_EQ(Elapsed(), 0.0f);
    CloseTutorial();
    EXPECT_TRUE(screen.PreGameView->Object().ActiveSelf());
    Play(2.0);
    EXPECT_EQ(Elapsed(), 0.0f) << "the clock waits for the countdown";
    Play(1.0);
    EXPECT_FALSE(screen.PreGameView->Object().ActiveSelf());
    EXPECT_EQ(screen.SoundEffects->InitialCountdownEnd->Starts(), 1);
    // The countdown took 2 + 1 seconds and the clock counts from its end, so this one second is
    // all that it shows.
    Play(1.0);
    EXPECT_NEAR(Elapsed(), 1.0f, 1e-4);

    // The praise follows the round's total after each traced word.
    const auto praise = [this] { return screen.FeedbackScoreView->ScoreFeedbackText->GetText(); };
    Trace("cat");
    EXPECT_EQ(screen.ScoreView->Display->GetText(), "5");
    EXPECT_EQ(praise(), "OK");

    // Mark word, first used: its tutorial holds the round until it is closed.
    Tap(screen.PowerUpsView->MarkWord);
    // CORE starts on the same C as CATS, so the lit marker alone does not tell which word was
    // marked. That it goes out once CATS is traced does.
    EXPECT_TRUE(TileView(TilesOf("cats").front()).FirstTileMarker->ActiveSelf());
    const float markedAt = Elapsed();
    Play(1.0);
    EXPECT_EQ(Elapsed(), markedAt) << "the power-up's tutorial holds game time";
    Tap(screen.PowerUpsTutorial->CloseButton);
    EXPECT_EQ(services.account->seen, std::vector<PowerUp>{PowerUp::MarkWord});
    Trace("cats");
    EXPECT_FALSE(TileView(TilesOf("cats").front()).FirstTileMarker->ActiveSelf()) << "the marked word was found";
    EXPECT_EQ(praise(), "Nice!");

    Tap(screen.PowerUpsView->DoubleScore);
    EXPECT_TRUE(screen.WordView->DoubleScoreFeedback->DoubleScoreIntro->Enabled());
    Trace("core");
    EXPECT_EQ(screen.ScoreView->Display->GetText(), "29");  // 5 + 8 + 2 x 8
    EXPECT_EQ(praise(), "Perfect!");
    Play(4.0);

    Tap(screen.PowerUpsView->SuggestWord);
    EXPECT_TRUE(screen.WordView->SuggestWordFeedback->Object().ActiveSelf());
    const std::string suggestion = screen.WordView->SuggestedWord->GetText();
    // Four words are still open at this point and the test does not fix which of them is
    // suggested, so it accepts each of the four.
    EXPECT_TRUE(suggestion == "DOG" || suggestion == "RAT" || suggestion == "NEW" || suggestion == "ODE") << suggestion;

    Tap(screen.PowerUpsView->TimeFreeze);
    const float frozenAt = Elapsed();
    // The freeze still holds after 1.5 s and has ended by 2.5 s; the test ties its length to no
    // more than that range.
    Play(1.5);
    EXPECT_EQ(Elapsed(), frozenAt) << "the freeze holds the round clock";
    Play(1.0);
    EXPECT_GT(Elapsed(), frozenAt);

    Trace("dog");
    Trace("rat");
    Trace("new");
    // Only ODE is left: it is granted, and reaching its key tile takes it.
    Tap(screen.PowerUpsView->GrantWords);
    Trace("ode");
    EXPECT_EQ(screen.WordView->GrantedWord->GetText(), "ODE");
    EXPECT_EQ(screen.ScoreView->Display->GetText(), "47");
    // Suggest words still runs and has nothing left either.
    EXPECT_EQ(errorLines,
              (std::vector<std::string>{"PowerUpError: No Words To Suggest", "PowerUpError: No Words To Grant"}));
    // One of each kind is still in stock, so it is the lack of words and not the count that greys
    // these buttons out.
    EXPECT_FALSE(screen.PowerUpsView->GrantWords->Interactable());
    EXPECT_FALSE(screen.PowerUpsView->SuggestWord->Interactable());
    // Every word is found: mark word has nothing to mark, and a press spends nothing.
    EXPECT_FALSE(screen.PowerUpsView->MarkWord->Interactable());
    Tap(screen.PowerUpsView->MarkWord);
    // One of each of the five kinds was spent. The second tap on mark word would have been the
    // sixth.
    EXPECT_EQ(stock.Spent().size(), 5u);

    // The continue is offered before the limit and paid by a rewarded video.
    PlayToTheWarning();
    ASSERT_TRUE(screen.VideoContinueView->IsShown());
    const float offeredAt = Elapsed();
    Play(1.0);
    EXPECT_EQ(Elapsed(), offeredAt);
    Tap(screen.VideoContinueView->Continue);
    EXPECT_EQ(services.adsMetrics->classicVideoRewards, 1);
    EXPECT_EQ(services.ads->Count("ShowVideoReward rewarded_classic"), 1);
    // The tap on continue only requested the video. The round goes on when the video is reported
    // as completed, now with a limit of 45 s.
    services.ads->CompleteVideo("rewarded_classic");
    EXPECT_EQ(screen.Timer->TimeLimit(), 45.0f);
    EXPECT_TRUE(summaries.Values().empty());

    // The clock stood just short of the old limit at the offer, so sixteen seconds are enough to
    // pass the new one.
    Play(16.0);
    EXPECT_EQ(timesUp.Values().size(), 1u);
    EXPECT_TRUE(EndPanelShown());
    ASSERT_EQ(summaries.Values().size(), 1u);
    EXPECT_EQ(summaries.Values()[0].Score, 47);
    EXPECT_EQ(WordsOf(summaries.Values()[0]), "CAT,CATS,CORE,DOG,RAT,NEW,ODE");

    // The end animation is over: the interstitial and the visit to the match summary.
    Play(3.0);
    EXPECT_EQ(services.ads->Count("ShowInterstitial interstitial_classic"), 1);
    EXPECT_EQ(services.metrics->Count("nav_match_summary"), 1);
    // Still one: the end of the animation must not hand the summary on a second time.
    EXPECT_EQ(summaries.Values().size(), 1u);
    ASSERT_EQ(services.missions->updates.size(), 1u);
    EXPECT_EQ(services.missions->updates[0].EventId, Dashboard::MissionEvents::RoundsPlayed);
    EXPECT_TRUE(errors.Values().empty());
    Generic::Logger::Console::SetSink({});
}

// As the navigation has it: the round tutorial is presented on the screen's ready, by a subscriber older than
// the round's wiring. A tutorial seen before closes inside that delivery, and the clock must still run after the
// countdown.
TEST_F(GameContextTest, ARoundWhoseTutorialClosesAtOnceStartsItsClockAfterTheCountdown) {
    struct Case {
        int round;
        bool gameplaySeen, doubleSeen, tripleSeen;
    };
    // In each case only the tutorial belonging to that round number is marked as seen: gameplay
    // for 1, double bonus for 2, triple bonus for 3. Asking for the wrong one would open the panel
    // and fail the first check.
    const Case cases[] = {{1, true, false, false}, {2, false, true, false}, {3, false, false, true}};
    // Subscribed before any StartRound, so this handler is older than whatever the round itself
    // subscribes to the same signal. That order is what the test is about; moving the line into
    // the loop would lose it.
    const auto navigation = context->GamePresenter()->OnReady().Subscribe(
        [tutorial = context->TutorialPresenter()](Rx::Unit) { tutorial->Present(); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.round);
        services.tutorials->gameplaySeen = c.gameplaySeen;
        services.tutorials->doubleBonusSeen = c.doubleSeen;
        services.tutorials->tripleBonusSeen = c.tripleSeen;
        board = RoundBoard();
        context->StartRound(board, c.round);
        context->GamePresenter()->Present();
        // A frame of zero length, so the countdown measured below still has its full time to run.
        Frame(0.0f);
        EXPECT_FALSE(screen.TutorialView->TutorialPanel->ActiveSelf()) << "a tutorial seen before opens nothing";
        EXPECT_TRUE(screen.PreGameView->Object().ActiveSelf()) << "the countdown follows at once";
        // The length is read from the view, so exactly one countdown is played in two halves and
        // the second after it must show on the clock as 1.0.
        const double countdown = screen.PreGameView->CountDownTime;
        Play(countdown / 2);
        EXPECT_EQ(Elapsed(), 0.0f) << "the clock runs during the countdown";
        Play(countdown / 2);
        Play(1.0);
        EXPECT_NEAR(Elapsed(), 1.0f, 1e-4) << "the clock never started";
        // The score starts from zero in each round, so CAT gives 5 in all three cases although the
        // context is the same.
        Trace("cat");
        EXPECT_EQ(screen.ScoreView->Display->GetText(), "5") << "the board takes no word";
    }
    navigation.Dispose();
}

TEST_F(GameContextTest, QuittingFromThePauseMenuHandsOnOneSummaryAndNoTimeUp) {
    StartPlaying();
    Trace("cat");
    Tap(screen.PauseView->PauseButton);
    ASSERT_TRUE(PausePopupOpen());
    const float pausedAt = Elapsed();
    Play(1.0);
    EXPECT_EQ(Elapsed(), pausedAt);

    // A second tap while the popup fades out finds the round already ending.
    Tap(screen.PauseView->FinishTurn);
    Tap(screen.PauseView->FinishTurn);
    EXPECT_TRUE(summaries.Values().empty()) << "the summary waits for the board's fall-out";
    Play(4.0);
    ASSERT_EQ(summaries.Values().size(), 1u);
    EXPECT_EQ(summaries.Values()[0].Score, 5);
    EXPECT_EQ(WordsOf(summaries.Values()[0]), "CAT");
    EXPECT_EQ(services.ads->Count("ShowInterstitial interstitial_classic"), 1);
    EXPECT_EQ(services.metrics->Count("nav_match_summary"), 1);

    // The clock is stopped for good: pausing and resuming by the back key releases nothing that runs.
    PressBack();
    EXPECT_TRUE(PausePopupOpen());
    PressBack();
    // More than a whole round's time goes by, so a clock that still ran would reach both the
    // warning and the limit.
    Play(context->TimeLimit + 5.0);
    EXPECT_TRUE(timesUp.Values().empty());
    EXPECT_FALSE(ContinueOffered());
    EXPECT_FALSE(EndPanelShown());
    EXPECT_EQ(summaries.Values().size(), 1u);
}

TEST_F(GameContextTest, FinishingTheTurnStopsTheClockAtOnce) {
    StartPlaying();
    Trace("cat");
    // One second short of the limit, so a clock that slipped on during the quit animation would
    // soon run into a time up. The display text taken after the tap catches smaller movements too.
    Play(context->TimeLimit - 1.0);
    Tap(screen.PauseView->PauseButton);
    Tap(screen.PauseView->FinishTurn);
    const std::string shown = screen.Timer->Display->GetText();
    // A regained focus during the quit animation opens the menu again; resuming there runs nothing.
    RegainFocus();
    ASSERT_TRUE(PausePopupOpen());
    Tap(screen.PauseView->ResumeButton);
    Play(4.0);
    EXPECT_EQ(screen.Timer->Display->GetText(), shown);
    EXPECT_TRUE(timesUp.Values().empty());
    ASSERT_EQ(summaries.Values().size(), 1u);
}

// Surrender ends the round at the tap, although the clock is still short of its limit. The pause
// and resume that follow must not set the clock going again, which would bring a second time up
// and a second summary.
TEST_F(GameContextTest, ADeclinedContinueThenAPauseAndResumeDuringTheEndAnimationStillGiveOneSummary) {
    StartPlaying();
    Trace("cat");
    // Short frames leave the clock a few frames short of its limit at the offer.
    PlayToTheWarning(1.0f / 32.0f);
    ASSERT_TRUE(screen.VideoContinueView->IsShown());
    Tap(screen.VideoContinueView->Surrender);
    EXPECT_EQ(timesUp.Values().size(), 1u);
    EXPECT_TRUE(EndPanelShown());
    ASSERT_EQ(summaries.Values().size(), 1u);

    Play(0.5);
    Tap(screen.PauseView->PauseButton);
    ASSERT_TRUE(PausePopupOpen());
    Play(0.5);
    Tap(screen.PauseView->ResumeButton);
    Play(context->TimeLimit);
    EXPECT_TRUE(screen.Timer->Display->GetText().empty()) << "the clock stays stopped";
    EXPECT_EQ(timesUp.Values().size(), 1u);
    ASSERT_EQ(summaries.Values().size(), 1u);
    EXPECT_EQ(summaries.Values()[0].Score, 5);
    EXPECT_EQ(services.ads->Count("ShowInterstitial interstitial_classic"), 1);
    EXPECT_EQ(services.metrics->Count("nav_match_summary"), 1);
}

// The popup depends on two settings. An ads-free player with free continues left gets the free
// one; the others get the video one, even the ads-free player whose free continues are at 0.
// Whichever is declined, the round ends with CAT and DOG, 5 + 5 = 10, and no free continue is
// consumed.
TEST_F(GameContextTest, DecliningEitherContinueEndsTheRoundAsTimeUpDoesWithTheScoreSoFar) {
    struct Case {
        const char* name;
        bool adsFree;
        int freeContinues;
        bool freeOffer;
    };
    for (const auto& c : {Case{"video", false, 3, false}, Case{"free", true, 2, true},
                          Case{"ads-free without free continues", true, 0, false}}) {
        SCOPED_TRACE(c.name);
        services.adsDisabler->adsFree = c.adsFree;
        services.freeContinues->amount = c.freeContinues;
        // Earlier cases have left their entries in the recorders, so each case expects one more
        // than it found.
        const auto summariesBefore = summaries.Values().size();
        const auto timesUpBefore = timesUp.Values().size();
        StartPlaying();
        Trace("cat");
        Trace("dog");
        PlayToTheWarning();
        // The cast gives both branches the one type ContinuePopupView, so the checks below need
        // not know which popup they hold.
        const auto& popup = c.freeOffer
                                ? static_cast<Match::Delivery::Engine::ContinuePopupView&>(*screen.FreeContinueView)
                                : *screen.VideoContinueView;
        ASSERT_TRUE(popup.IsShown());
        Tap(popup.Surrender);
        EXPECT_FALSE(popup.IsShown());
        EXPECT_EQ(timesUp.Values().size(), timesUpBefore + 1);
        ASSERT_EQ(summaries.Values().size(), summariesBefore + 1);
        EXPECT_EQ(summaries.Values().back().Score, 10);
        EXPECT_EQ(services.freeContinues->consumed, 0);
        // A whole round's time is played on, so a clock left running after the surrender would
        // show up as another summary.
        Play(context->TimeLimit);
        EXPECT_EQ(summaries.Values().size(), summariesBefore + 1);
    }
}

// On a device with no video to show (no ad space, nothing loaded) the show answers false at once.
TEST_F(GameContextTest, AVideoThatCannotBeShownEndsTheRoundAsADeclinedContinue) {
    // No completion or cancel follows such an answer, so the round has to end on the false itself
    // or it would wait with its clock held.
    services.ads->videoAnswer = false;
    StartPlaying();
    Trace("cat");
    PlayToTheWarning();
    ASSERT_TRUE(screen.VideoContinueView->IsShown());
    Tap(screen.VideoContinueView->Continue);
    EXPECT_FALSE(screen.VideoContinueView->IsShown());
    EXPECT_EQ(timesUp.Values().size(), 1u);
    EXPECT_TRUE(EndPanelShown());
    ASSERT_EQ(summaries.Values().size(), 1u);
    EXPECT_EQ(summaries.Values()[0].Score, 5);
    Play(context->TimeLimit);
    EXPECT_EQ(summaries.Values().size(), 1u);
}

TEST_F(GameContextTest, AFrameThatCrossesBothTheWarningAndTheLimitEndsTheRoundWithoutAnOffer) {
    StartPlaying();
    // The clock stops 1 s short of the limit and the next frame is 2 s long, so it jumps over the
    // warning and the limit together. The limit wins: the round ends in that frame, and no popup
    // may open over a finished round.
    Play(context->TimeLimit - 1.0);
    Frame(2.0f);
    EXPECT_FALSE(ContinueOffered());
    EXPECT_EQ(timesUp.Values().size(), 1u);
    EXPECT_EQ(summaries.Values().size(), 1u);
}

// The tap sends the request to the backend in both cases, so the consumed count rises even when it
// is refused. A refusal puts its error on the error bus, leaves the limit as it was and ends the
// round as a surrender does; an acceptance adds 15 s.
TEST_F(GameContextTest, AFreeContinueIsGrantedOnlyOnceTheBackendTookIt) {
    struct Case {
        const char* name;
        bool refused;
    };
    for (const auto& c : {Case{"taken", false}, Case{"refused", true}}) {
        SCOPED_TRACE(c.name);
        services.adsDisabler->adsFree = true;
        services.freeContinues->amount = 2;
        services.freeContinues->refuse = c.refused;
        const auto summariesBefore = summaries.Values().size();
        const auto errorsBefore = errors.Values().size();
        StartPlaying();
        Trace("cat");
        PlayToTheWarning();
        ASSERT_TRUE(screen.FreeContinueView->IsShown());
        EXPECT_EQ(screen.FreeContinueView->RemainingAmountText->GetText(), "Free continues left: 2");
        const int consumedBefore = services.freeContinues->consumed;
        const float offeredAt = Elapsed();
        Tap(screen.FreeContinueView->Continue);
        EXPECT_EQ(services.freeContinues->consumed, consumedBefore + 1);
        if (c.refused) {
            ASSERT_EQ(errors.Values().size(), errorsBefore + 1);
            EXPECT_EQ(ErrorMessage(errors.Values().back()), "free continue refused");
            EXPECT_TRUE(EndPanelShown());
            EXPECT_EQ(screen.Timer->TimeLimit(), context->TimeLimit);
            ASSERT_EQ(summaries.Values().size(), summariesBefore + 1);
            EXPECT_EQ(summaries.Values().back().Score, 5);
        } else {
            EXPECT_EQ(errors.Values().size(), errorsBefore);
            EXPECT_EQ(screen.Timer->TimeLimit(), context->TimeLimit + 15.0f);
            Play(1.0);
            EXPECT_GT(Elapsed(), offeredAt);
            EXPECT_EQ(summaries.Values().size(), summariesBefore);
            // With 15 s added, a little over 15 s were left at the offer. One was played above, so
            // these fifteen pass the raised limit.
            Play(15.0);
            EXPECT_EQ(summaries.Values().size(), summariesBefore + 1);
        }
        Play(3.0);  // the end animation
    }
}

TEST_F(GameContextTest, TheBackKeyNeverPausesBeforeTheBoardIsInPlayOrOverAContinueOffer) {
    services.tutorials->gameplaySeen = false;
    Begin(RoundBoard());
    PressBack();
    EXPECT_FALSE(PausePopupOpen()) << "tutorial";
    CloseTutorial();
    Play(1.0);
    PressBack();
    EXPECT_FALSE(PausePopupOpen()) << "countdown";
    // A second press follows the first on purpose. If the first had paused unseen, this one would
    // resume and could set the clock going too early.
    PressBack();
    // With the second played above this makes 2.5 s of a countdown that ends after 3 s, so it must
    // still show. The next second finishes it and starts the clock.
    Play(1.5);
    EXPECT_TRUE(screen.PreGameView->Object().ActiveSelf());
    EXPECT_EQ(Elapsed(), 0.0f) << "the clock starts with the board, not before";
    Play(1.0);
    EXPECT_FALSE(screen.PreGameView->Object().ActiveSelf());
    EXPECT_GT(Elapsed(), 0.0f);

    PlayToTheWarning();
    ASSERT_TRUE(screen.VideoContinueView->IsShown());
    const float offeredAt = Elapsed();
    PressBack();
    EXPECT_FALSE(PausePopupOpen()) << "continue offer";
    PressBack();
    RegainFocus();
    EXPECT_FALSE(PausePopupOpen()) << "focus over the continue offer";
    Play(1.0);
    EXPECT_EQ(Elapsed(), offeredAt);
    EXPECT_TRUE(timesUp.Values().empty());

    // Once the player asked for the video, the pause menu is there again while the ad has not answered.
    Tap(screen.VideoContinueView->Continue);
    PressBack();
    EXPECT_TRUE(PausePopupOpen());
}

TEST_F(GameContextTest, ARegainedFocusPausesOnlyOnceTheBoardIsInPlayAndTheScreenShows) {
    struct Case {
        const char* name;
        double playedAfterCountDownStart;
        bool screenShown;
        bool pauses;
    };
    // The countdown lasts 3 s, so 1.0 falls inside it and 4.0 lies one second into play.
    for (const auto& c : {Case{"during the countdown", 1.0, true, false}, Case{"at play", 4.0, true, true},
                          Case{"screen closed", 4.0, false, false}}) {
        SCOPED_TRACE(c.name);
        services.tutorials->gameplaySeen = true;
        Begin(RoundBoard());
        Play(c.playedAfterCountDownStart);
        EXPECT_FALSE(PausePopupOpen()) << "the countdown's end pauses nothing";
        if (!c.screenShown) context->GamePresenter()->Close();
        RegainFocus();
        EXPECT_EQ(PausePopupOpen(), c.pauses);
        const float before = Elapsed();
        Play(3.0);
        // Only a pause holds the clock. In the countdown case 1 + 3 seconds outlast the countdown,
        // so the clock has moved there as well, and with the screen closed it simply runs on.
        EXPECT_EQ(Elapsed() == before, c.pauses) << "the clock held";
        // The menu is closed and the screen shown again, so that the next case does not begin in a
        // paused or hidden state.
        if (c.pauses) Tap(screen.PauseView->ResumeButton);
        if (!c.screenShown) context->GamePresenter()->Present();
        Play(1.0);
    }
}

TEST_F(GameContextTest, ACanceledVideoAfterTheRoundWasQuitChangesNothing) {
    StartPlaying();
    Trace("cat");
    PlayToTheWarning();
    Tap(screen.VideoContinueView->Continue);  // the ad never answers
    PressBack();
    Tap(screen.PauseView->FinishTurn);
    Play(4.0);
    ASSERT_EQ(summaries.Values().size(), 1u);

    // Both answers are sent late, since a cancel could end the round a second time and a
    // completion could raise the limit of a round that is over.
    services.ads->CancelVideo("rewarded_classic");
    services.ads->CompleteVideo("rewarded_classic");
    Play(3.0);
    EXPECT_TRUE(timesUp.Values().empty());
    EXPECT_FALSE(EndPanelShown());
    EXPECT_EQ(summaries.Values().size(), 1u);
    EXPECT_EQ(screen.Timer->TimeLimit(), context->TimeLimit);
}

TEST_F(GameContextTest, ANewRoundEndsEveryWiringOfThePreviousOne) {
    StartPlaying();
    Trace("cat");
    // The second round starts while the first is still open. The first is dropped without a
    // summary, so the only one handed on holds DOG and not CAT.
    StartPlaying(2);
    Trace("dog");
    // CAT gives one cue in the first round and DOG one in the second. If the first round's
    // subscriptions had survived, DOG would sound twice and the count would be 3.
    EXPECT_EQ(screen.SoundEffects->SubmitWord->Starts("tier1_word"), 2) << "one cue per accepted word";
    Tap(screen.PauseView->PauseButton);
    Tap(screen.PauseView->FinishTurn);
    Play(4.0);
    ASSERT_EQ(summaries.Values().size(), 1u);
    EXPECT_EQ(WordsOf(summaries.Values()[0]), "DOG");
}

}  // namespace
}  // namespace Korvane::Tallorin::Game
