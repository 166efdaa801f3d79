/*
 * Drives the match summary through its presenters and checks what the player sees, hears and can
 * press. A test edits the fields of a running or ended match, fills the summary from them, then
 * taps, presses back or lets time pass. Recorders subscribed beforehand collect what the presenter
 * publishes. Screens, sound counters and recorders live for a whole test, so later cases run over
 * what earlier ones left behind, and the counts are compared as differences or running totals.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Match/Delivery/MatchScreensFixture.h"
#include "Support/Recorder.h"
#include "Support/ScopedLocalClock.h"

namespace Korvane::Tallorin::Match::Testing {
namespace {

using Delivery::Engine::MatchStatus;
using Delivery::Engine::WordEntry;
using Delivery::Presentation::MatchSummaryPresenter;
using Game::Domain::GuessSummary;
using Korvane::Testing::Recorder;
using Services::Dtos::RoundFetched;

// The scores are 50 to 40 for the player whatever the outcome, so the expected look has to come
// from the reason, the status and the winner flag. A match ended as LOST must look lost although
// the player has more points.
MatchFetched::Fields Ended(std::string reason, std::string status, bool winner) {
    auto f = RunningMatch();
    f.GameStatus = "ENDED";
    f.EndedReason = std::move(reason);
    f.EndedStatus = std::move(status);
    f.IsPlayerWinner = winner;
    f.Turn = 2;
    f.PlayerScores = {"50", "*", "*"};
    f.OpponentScores = {"40", "*", "*"};
    return f;
}

TEST_F(SummaryScreenTest, EachStateGetsItsLookEntrySoundConfettiAndButtons) {
    struct Case {
        const char* name;
        MatchFetched::Fields match;
        MatchStatus look;
        const char* sound;  // "won", "lost" or ""
        bool confetti;
        // Play, DisabledPlay, Rematch, Resign, Reject, Discard
        std::vector<bool> buttons;
    };
    auto theirTurn = RunningMatch();
    theirTurn.PlayersTurn = false;
    auto pending = RunningMatch();
    pending.GameStatus = "PENDING_MY_APPROVAL";
    // Copied after the status is set, so this variant is pending as well and differs from the one
    // above only in whose turn it is.
    auto pendingTheirTurn = pending;
    pendingTheirTurn.PlayersTurn = false;
    // This match keeps its creation date of now, which is why no discard button is expected for
    // it.
    auto waiting = RunningMatch();
    waiting.HasOpponentAssigned = false;
    waiting.Opponent = User{.Id = 0, .JoinDate = {}, .ExpirationTime = {}};
    // Confetti goes with the winner flag and not with the won look: when the opponent resigned
    // with NO_RESULT and no flag, the match looks and sounds won but has no confetti. RESIGNED
    // together with LOST is the player's own resignation. Every ended match offers the rematch
    // button alone.
    const Case cases[] = {
        {"my turn", RunningMatch(), MatchStatus::ACTIVE, "", false, {true, false, false, true, false, false}},
        {"their turn", theirTurn, MatchStatus::ACTIVE, "", false, {false, true, false, true, false, false}},
        {"pending my approval", pending, MatchStatus::ACTIVE, "", false, {true, false, false, false, true, false}},
        {"pending, their turn",
         pendingTheirTurn,
         MatchStatus::ACTIVE,
         "",
         false,
         {false, true, false, false, true, false}},
        {"no opponent yet, just made",
         waiting,
         MatchStatus::ACTIVE,
         "",
         false,
         {true, false, false, false, false, false}},
        {"rejected",
         Ended("REJECTED", "", false),
         MatchStatus::REJECTED,
         "",
         false,
         {false, false, true, false, false, false}},
        {"won", Ended("", "WON", true), MatchStatus::WON, "won", true, {false, false, true, false, false, false}},
        {"opponent resigned, no winner flag",
         Ended("RESIGNED", "NO_RESULT", false),
         MatchStatus::WON,
         "won",
         false,
         {false, false, true, false, false, false}},
        {"lost", Ended("", "LOST", false), MatchStatus::LOST, "lost", false, {false, false, true, false, false, false}},
        {"player resigned",
         Ended("RESIGNED", "LOST", false),
         MatchStatus::LOST,
         "lost",
         false,
         {false, false, true, false, false, false}},
    };
    const auto& view = *screens.Summary;
    const auto& switcher = *screens.Switcher;
    // The same screens serve all rows, so each row must also undo the one before. The row after
    // the plain win, for example, expects the confetti to be gone again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The counters keep growing over the rows, so the starts are measured from here. Two rows
        // in succession play the won sound, and a check against the plain total would fail on the
        // second.
        const int won = sounds->Won->Starts();
        const int lost = sounds->Lost->Starts();
        summary.Populate(MatchFetched(c.match));
        summary.Present();
        EXPECT_EQ(MatchSummaryPresenter::GetMatchStatus(MatchFetched(c.match)), c.look);
        const auto& look = switcher.Look(c.look);
        EXPECT_EQ(switcher.Background->GetColor(), look.Colour);
        EXPECT_EQ(switcher.Chest->GetSprite(), look.ChestSprite);
        // A rejected match keeps the lock as it was.
        if (c.look != MatchStatus::REJECTED) {
            EXPECT_EQ(Shown(switcher.ChestLock), c.look == MatchStatus::ACTIVE);
        }
        // All four titles are visited, so the title of the previous row has to be off as well as
        // the new one on.
        for (const auto& title :
             {switcher.RoundsTitle, switcher.WonTitle, switcher.LostTitle, switcher.RejectedTitle}) {
            EXPECT_EQ(title->ActiveSelf(), title == look.Title) << title->Name();
        }
        EXPECT_EQ(sounds->Won->Starts() - won, std::string(c.sound) == "won" ? 1 : 0);
        EXPECT_EQ(sounds->Lost->Starts() - lost, std::string(c.sound) == "lost" ? 1 : 0);
        EXPECT_EQ(Shown(view.ConfettiView), c.confetti);
        EXPECT_EQ(Shown(view.WinCoinsDescription), c.look == MatchStatus::ACTIVE);
        EXPECT_EQ((std::vector<bool>{Shown(view.Play), Shown(view.DisabledPlay), Shown(view.Rematch),
                                     Shown(view.Resign), Shown(view.Reject), Shown(view.Discard)}),
                  c.buttons);
        EXPECT_TRUE(Shown(view.Back));
    }
}

TEST_F(SummaryScreenTest, DiscardShowsFromTheSecondDayAfterTheMatchWasMade) {
    // Holds the local time still, so the outcome does not depend on when the test runs; each row
    // then moves it.
    Korvane::Testing::ScopedLocalClock clock(Korvane::Testing::LocalTime(2026, 3, 10, 13, 45));
    auto waiting = RunningMatch();
    waiting.HasOpponentAssigned = false;
    waiting.Opponent = User{.Id = 0, .JoinDate = {}, .ExpirationTime = {}};
    waiting.CreateDate = Korvane::Testing::LocalTime(2026, 3, 10, 13, 45);
    struct Case {
        DateTime now;
        bool discard;
    };
    // The limit is a calendar date, not a number of hours. The match is made on the 10th at 13:45.
    // On the 11th at 23:59, 34 hours and 14 minutes later, the button is still hidden; one minute
    // after that, at midnight on the 12th, it shows.
    const Case cases[] = {{Korvane::Testing::LocalTime(2026, 3, 10, 23, 59), false},
                          {Korvane::Testing::LocalTime(2026, 3, 11, 23, 59), false},
                          {Korvane::Testing::LocalTime(2026, 3, 12, 0, 0), true},
                          {Korvane::Testing::LocalTime(2026, 4, 1, 9, 0), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.now.time_since_epoch().count()));
        clock.SetNow(c.now);
        Fill(waiting);
        EXPECT_EQ(Shown(screens.Summary->Discard), c.discard);
        // Without an opponent there is nobody to resign against, so this button stays hidden on
        // every date.
        EXPECT_FALSE(Shown(screens.Summary->Resign));
    }
}

TEST_F(SummaryScreenTest, TotalsSkipTheOpponentsRoundsThePlayerHasNotPlayedYet) {
    struct Case {
        std::vector<std::string> player, opponent;
        std::string playerTotal, opponentTotal;
    };
    // In the first row the player has 120 + 80 = 200, and the opponent gets 95 + 60 = 155 because
    // the 70 belongs to a round the player has not played. In the third row the opponent's 30
    // counts although the player's second round is open, so the totals are not a strict pairing by
    // index. The last row has lists shorter than three, and an empty list gives 0.
    const Case cases[] = {{{"120", "80", "*"}, {"95", "60", "70"}, "200", "155"},
                          {{"*", "*", "*"}, {"95", "*", "*"}, "0", "0"},
                          {{"10", "*", "*"}, {"*", "30", "*"}, "10", "30"},
                          {{"10", "20", "30"}, {"1", "2", "3"}, "60", "6"},
                          {{"7"}, {}, "7", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.playerTotal + " " + c.opponentTotal);
        auto match = RunningMatch();
        match.PlayerScores = c.player;
        match.OpponentScores = c.opponent;
        Fill(match);
        EXPECT_EQ(screens.Summary->PlayerTotal->GetText(), c.playerTotal);
        EXPECT_EQ(screens.Summary->OpponentTotal->GetText(), c.opponentTotal);
        EXPECT_EQ(screens.Summary->PlayerTotal->FontSize(), 90);
    }
}

TEST_F(SummaryScreenTest, FillingShowsRoundAndLanguageHidesTheBannerAndThenIsReady) {
    // Subscribed before filling, so that the signal sent during Populate is caught.
    Recorder<Rx::Unit> ready(summary.OnReady());
    auto match = RunningMatch();
    match.Turn = 2;
    match.PlayerScores = {"12", "*", "*"};
    match.OpponentScores = {"30", "*", "*"};
    summary.Populate(MatchFetched(match));
    EXPECT_EQ(ready.Values().size(), 1u);
    EXPECT_EQ(screens.Summary->RoundsTitle->GetText(), "Round 2/3");
    EXPECT_EQ(screens.Summary->Language->GetText(), "Spanish");
    EXPECT_EQ(ads->Count("HideBanner"), 1);
    EXPECT_EQ(screens.ResignPopUp->Title->GetText(), Translated("TID_resign")) << "a match with an opponent";
    EXPECT_FALSE(screens.Root->ActiveSelf() && screens.Summary->IsActive()) << "shown only by navigation";
    summary.Present();
    EXPECT_TRUE(screens.Summary->IsActive());
    // The count is a running total: one hide came from Populate and the second from Present.
    EXPECT_EQ(ads->Count("HideBanner"), 2);
    summary.Close();
    EXPECT_FALSE(screens.Root->ActiveSelf());
}

// Each confirmation is tried both ways, cancelled first and then confirmed, and only the
// confirmation may publish. The three popups need three different matches, since resign, reject
// and discard are offered in different states.
TEST_F(SummaryScreenTest, EachConfirmationPopupOpensFromItsButtonAndConfirmsOrCancels) {
    Recorder<Rx::Unit> resigned(summary.OnResign());
    Recorder<Rx::Unit> rejected(summary.OnReject());
    Recorder<Rx::Unit> discarded(summary.OnDiscard());
    Fill(RunningMatch());
    Tap(screens.Summary->Resign);
    ASSERT_TRUE(popups->IsPopupActive());
    EXPECT_TRUE(screens.ResignPopUp->IsShown());
    TapOutside();
    EXPECT_TRUE(screens.ResignPopUp->IsShown()) << "fading out";
    EXPECT_EQ(screens.ResignPopUp->Animator->TriggerCount("FadeOut"), 1);
    // Taps run frames of zero length and cannot finish the fade, so the popup is gone only after
    // real steps of time.
    Frames(0.31f);
    EXPECT_FALSE(screens.ResignPopUp->IsShown());
    EXPECT_FALSE(popups->IsPopupActive());
    EXPECT_TRUE(resigned.Values().empty());

    Tap(screens.Summary->Resign);
    Tap(screens.ResignPopUp->OkButton);
    EXPECT_EQ(resigned.Values().size(), 1u);
    EXPECT_FALSE(popups->IsPopupActive());

    auto pending = RunningMatch();
    pending.GameStatus = "PENDING_MY_APPROVAL";
    Fill(pending);
    // Gives the popup confirmed above time to go before the next one is opened.
    Frames(0.31f);
    Tap(screens.Summary->Reject);
    Tap(screens.RejectPopUp->PlayButton);
    EXPECT_TRUE(rejected.Values().empty()) << "the play button only cancels";
    Frames(0.31f);
    EXPECT_FALSE(screens.RejectPopUp->IsShown());
    Tap(screens.Summary->Reject);
    Tap(screens.RejectPopUp->RejectButton);
    EXPECT_EQ(rejected.Values().size(), 1u);

    auto waiting = RunningMatch();
    waiting.HasOpponentAssigned = false;
    // Three days back is past the limit at any time of day, so the discard button is offered
    // without fixing the clock.
    waiting.CreateDate = LocalClock::Now() - std::chrono::days(3);
    Fill(waiting);
    Frames(0.31f);
    Tap(screens.Summary->Discard);
    EXPECT_EQ(screens.DiscardPopup->Title->GetText(), Translated("kv3_discard_game"));
    EXPECT_EQ(screens.DiscardPopup->Description->GetText(), Translated("kv3_game_expire_delete"));
    Tap(screens.DiscardPopup->CancelButton);
    Frames(0.31f);
    Tap(screens.Summary->Discard);
    Tap(screens.DiscardPopup->DiscardButton);
    EXPECT_EQ(discarded.Values().size(), 1u);
    // The earlier recorders are read once more at the end, so a discard that also published a
    // resign or a reject would be noticed.
    EXPECT_TRUE(resigned.Values().size() == 1u && rejected.Values().size() == 1u);
}

// The program has two subscribers of the summary's back: the navigation to the matches list and the reload of the
// dashboard behind it. One press is one effect for both: a popup's close, or one back.
TEST_F(SummaryScreenTest, TheBackKeyClosesAnOpenPopupFirstAndCountsOnlyWhileTheSummaryIsShown) {
    Recorder<Rx::Unit> navigation(summary.OnBack());
    Recorder<Rx::Unit> reload(summary.OnBack());
    auto pending = RunningMatch();
    pending.GameStatus = "PENDING_MY_APPROVAL";
    struct Case {
        const char* popup;
        MatchFetched::Fields match;
        std::function<void()> open;
    };
    // The word list is opened by a direct call to the presenter, while the other two are opened by
    // tapping their buttons. The reject row needs the pending match, because a running one does
    // not offer that button.
    const Case cases[] = {
        {"word list", RunningMatch(),
         [&] { summary.PresentRoundSummary(RoundFetched(1, {"sol"}, {GuessSummary("sol", 3)}, {}, 3, 0)); }},
        {"resign", RunningMatch(), [&] { Tap(screens.Summary->Resign); }},
        {"reject", pending, [&] { Tap(screens.Summary->Reject); }},
    };
    // The number of backs expected so far over all rows; the recorders are never emptied, so it
    // grows by one for each row.
    std::size_t backs = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popup);
        Fill(c.match);
        c.open();
        ASSERT_TRUE(popups->IsPopupActive());
        // Taken once the popup is open, so whatever sounded while opening it is left out. Two
        // presses follow, and together they may add only one sound.
        const int sounded = sounds->BackButton->Starts();
        PressBack();
        EXPECT_FALSE(popups->IsPopupActive());
        EXPECT_EQ(navigation.Values().size(), backs) << "the press that closed the popup went on";
        EXPECT_EQ(reload.Values().size(), backs) << "the press that closed the popup went on";
        Frames(0.31f);
        // With the popup closed, the same key now has to reach both subscribers.
        PressBack();
        ++backs;
        EXPECT_EQ(navigation.Values().size(), backs);
        EXPECT_EQ(reload.Values().size(), backs);
        EXPECT_EQ(sounds->BackButton->Starts(), sounded + 1) << "one back sound for the back";
    }
    Tap(screens.Summary->Back);
    EXPECT_EQ(navigation.Values().size(), backs + 1);
    EXPECT_EQ(reload.Values().size(), backs + 1);
    screens.Summary->Hide();
    PressBack();
    EXPECT_EQ(navigation.Values().size(), backs + 1);
}

TEST_F(SummaryScreenTest, PlayAndRematchAndRoundRowsPublishTheirChoices) {
    Recorder<Rx::Unit> resume(summary.OnResume());
    Recorder<Rx::Unit> rematch(summary.OnRematch());
    Recorder<std::int32_t> selected(summary.OnRoundSelected());
    auto match = RunningMatch();
    match.Turn = 3;
    match.PlayerScores = {"10", "20", "*"};
    match.OpponentScores = {"5", "*", "*"};
    Fill(match);
    Tap(screens.Summary->Play);
    EXPECT_EQ(resume.Values().size(), 1u);
    EXPECT_EQ(sounds->PlayButton->Starts(), 1);
    // Round 2 has the player's score but none from the opponent, so its row is in the waiting
    // form, while round 1 has both scores and is in the finished form. The rows are indexed from 0
    // and publish round numbers from 1, so index 1 gives 2 and index 0 gives 1.
    Tap(screens.Summary->RoundSummaryViews[1]->SummaryWaitingForOpponent);
    Tap(screens.Summary->RoundSummaryViews[0]->SummaryEnable);
    EXPECT_EQ(selected.Values(), (std::vector<std::int32_t>{2, 1}));
    // The rematch button is offered only for an ended match, so the summary is filled again before
    // the tap.
    Fill(Ended("", "WON", true));
    Tap(screens.Summary->Rematch);
    EXPECT_EQ(rematch.Values().size(), 1u);
}

TEST(MatchSummaryWordsTest, PlayerFindsComeFirstThenOpponentFindsThenTheRestLongestFirst) {
    // The last two numbers agree with the guesses: 3 + 4 + 2 = 9 for the player and 3 + 5 + 6 = 14
    // for the opponent.
    const RoundFetched round(1, {"sol", "casa", "mar", "arbol", "pez", "luna", "ñu"},
                             {GuessSummary("sol", 3), GuessSummary("casa", 4), GuessSummary("ñu", 2)},
                             {GuessSummary("mar", 3), GuessSummary("casa", 5), GuessSummary("arbol", 6)}, 9, 14);
    // A word found by both appears once, in the player's group, with both scores: casa has 4 and
    // 5. Length decides within each group, not the order of the finds, so casa comes before sol
    // although sol was found first. Words nobody found close the list with two zeros.
    EXPECT_EQ(MatchSummaryPresenter::RoundWords(round), (std::vector<WordEntry>{{"casa", 4, 5},
                                                                                {"sol", 3, 0},
                                                                                {"ñu", 2, 0},
                                                                                {"arbol", 0, 6},
                                                                                {"mar", 0, 3},
                                                                                {"luna", 0, 0},
                                                                                {"pez", 0, 0}}));
}

}  // namespace
}  // namespace Korvane::Tallorin::Match::Testing
