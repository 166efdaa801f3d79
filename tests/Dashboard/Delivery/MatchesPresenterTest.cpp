/*
 * Runs a presenter on a matches tab built from the shipped settings and checks what the player
 * sees and what the presenter reports. A test passes received matches in through Refresh, then
 * reads the view's lists, the navigation badge, the overlay or the popup. Outgoing requests are
 * caught by recorders on the presenter's streams. The clock is fixed at 15:00 and frames are run
 * by hand, so filtering, time left and movement come out the same on each run.
 */
#include "Dashboard/Delivery/Presentation/MatchesPresenter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "Dashboard/Delivery/DashboardScreensFixture.h"
#include "Support/Recorder.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Presentation {
namespace {

using namespace std::chrono_literals;
using Dashboard::Testing::MatchFetched;
using Dashboard::Testing::PhysicsStep;
using Dashboard::Testing::RunningMatch;
using Engine::MatchListItem;
using Engine::MatchListView;
using Korvane::Testing::LocalTime;
using Korvane::Testing::Recorder;
using Fields = MatchFetched::Fields;

// The afternoon of a day; "today" starts at 00:00 of it.
const DateTime now = LocalTime(2026, 3, 10, 15, 0);
const DateTime today = LocalTime(2026, 3, 10);

// Members are destroyed in reverse order, so the presenter goes before the screens and settings it
// was built with. The clock has an initialiser, so the fixed time is in force before the
// constructor body runs.
class MatchesPresenterTest : public ::testing::Test, protected Dashboard::Testing::DashboardScreensFixture {
protected:
    MatchesPresenterTest() {
        settings = Engine::MatchesSettings::Load(shipped);
        screens = Engine::BuildMatchesTab(*root, settings, busy);
        presenter = std::make_unique<MatchesPresenter>(screens.Matches, navigationBar, navigationMetrics, sounds, ads,
                                                       nullptr, back, popups);
        View().Show();
        // A frame of zero seconds gives the shown view one pass without adding time towards a
        // physics step, which the resize test counts exactly.
        host.RunFrame(0.0f);
    }

    Engine::MatchesView& View() { return *screens.Matches; }
    static std::vector<std::int64_t> Ids(const MatchListView& list) {
        std::vector<std::int64_t> ids;
        for (const auto& item : list.Items()) ids.push_back(item->MatchId());
        return ids;
    }
    // The one item of the list that shows the match.
    const MatchListItem& ItemOf(const MatchListView& list, std::int64_t id) {
        for (const auto& item : list.Items()) {
            if (item->MatchId() == id) return *item;
        }
        throw std::out_of_range("no item for match " + std::to_string(id));
    }
    static MatchFetched Match(Fields fields) { return MatchFetched(std::move(fields)); }
    // By default the match was last played at 14:00 and expires at 21:00 the next day, so it
    // passes the expiry filter unless a test gives another date.
    static MatchFetched Running(std::int64_t id, DateTime lastPlayed = now - 1h, DateTime expiration = now + 30h) {
        return Match(RunningMatch(id, lastPlayed, expiration));
    }
    // The default expiry, two days before now, would drop a running match. An ended one is judged
    // by its reason instead, so it is still listed.
    static MatchFetched Ended(std::int64_t id, bool won, std::string reason = "", DateTime expiration = now - 48h) {
        auto fields = RunningMatch(id, now - 2h, expiration);
        fields.GameStatus = "ENDED";
        fields.IsPlayerWinner = won;
        fields.EndedReason = std::move(reason);
        return Match(fields);
    }
    // Differs from a running match in one field, which alone moves it from the playable list to
    // that of the opponent's turn.
    static MatchFetched TheirTurn(std::int64_t id, DateTime lastPlayed = now - 1h) {
        auto fields = RunningMatch(id, lastPlayed, now + 30h);
        fields.PlayersTurn = false;
        return Match(fields);
    }

    Korvane::Testing::ScopedLocalClock clock{now};
    Engine::MatchesSettings settings;
    Engine::MatchesScreens screens;
    std::unique_ptr<MatchesPresenter> presenter;
};

// A running match is dropped when its expiry is at or before today's 00:00, not when it is before
// now: 01:00 is fourteen hours past at 15:00 and still listed, while exactly 00:00 is not. For an
// ended match the date does not count: an expiry three days ago is listed, and one three days
// ahead is left out because of the reason "EXPIRED".
TEST_F(MatchesPresenterTest, ExpiredMatchesAreLeftOutByReasonOrByTodaysDate) {
    struct Case {
        const char* name;
        MatchFetched match;
        bool listed;
    };
    const Case cases[] = {
        {"a running match expiring at today's 00:00", Running(1, now - 1h, today), false},
        {"a running match that expired yesterday", Running(2, now - 1h, today - 1h), false},
        {"a running match expiring later today, even one past now", Running(3, now - 1h, today + 1h), true},
        {"an ended match whose expiry has passed", Ended(4, true, "", now - 72h), true},
        {"an ended match that expired", Ended(5, false, "EXPIRED", now + 72h), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        presenter->Refresh({c.match});
        const auto sorted = MatchesPresenter::FilterAndSort({c.match});
        EXPECT_EQ(sorted.size(), c.listed ? 1u : 0u);
        const auto shown = View().PlayableMatches->Items().size() + View().EndedMatches->Items().size();
        EXPECT_EQ(shown, c.listed ? 1u : 0u);
    }
}

// Matches 2 and 5 were last played at 14:00, 4 at 13:00, and 1 and 3 at 12:00. Newest first gives
// 2, 5, 4, 1, 3, with equal dates left in the order of arrival, so the sort has to be stable.
TEST_F(MatchesPresenterTest, ListsShowTheNewestMoveFirstWithEqualDatesInReceivedOrder) {
    presenter->Refresh({Running(1, now - 3h), Running(2, now - 1h), Running(3, now - 3h), Running(4, now - 2h),
                        Running(5, now - 1h)});
    EXPECT_EQ(Ids(*View().PlayableMatches), (std::vector<std::int64_t>{2, 5, 4, 1, 3}));
}

TEST_F(MatchesPresenterTest, EachListTakesItsMatchesUpToTheCapAndTitlesItsCount) {
    std::vector<MatchFetched> matches;
    for (int i = 1; i <= 12; ++i) matches.push_back(Running(i, now - std::chrono::minutes(i)));
    // It stays on the player's turn, as RunningMatch sets it, so it would also fit the playable
    // list; the pending status has to win.
    auto pendingOnMyTurn = RunningMatch(20, now - 30h, now + 30h);
    pendingOnMyTurn.GameStatus = "PENDING_FRIENDS_APPROVAL";
    matches.push_back(Match(pendingOnMyTurn));
    matches.push_back(TheirTurn(21));
    matches.push_back(Ended(22, true));
    presenter->Refresh(matches);

    EXPECT_EQ(View().PlayableMatches->Items().size(), 10u);
    // The title counts the ten items shown, not the twelve playable matches received.
    EXPECT_EQ(View().PlayableMatches->Title->GetText(), "TID_kv3_turn_your (10)");
    EXPECT_EQ(Ids(*View().TheirTurnMatches), std::vector<std::int64_t>{21});
    EXPECT_EQ(View().TheirTurnMatches->Title->GetText(), "TID_kv3_turn_their (1)");
    EXPECT_EQ(Ids(*View().PendingForApprovalMatches), std::vector<std::int64_t>{20})
        << "a match pending approval on the player's turn is in two lists";
    EXPECT_EQ(Ids(*View().EndedMatches), std::vector<std::int64_t>{22});

    // Only a list of more than one match can be resized, and only one with a match shows.
    EXPECT_TRUE(View().PlayableMatches->SizeControlButton->Object().ActiveSelf());
    EXPECT_FALSE(View().EndedMatches->SizeControlButton->Object().ActiveSelf());
    presenter->Refresh({Running(1)});
    EXPECT_FALSE(View().EndedMatches->Object().ActiveSelf());
    EXPECT_TRUE(View().PlayableMatches->Object().ActiveSelf());
}

// The badge follows the matches on the player's turn: match 2 lights it, and it goes out when just
// an opponent's turn and an ended match remain.
TEST_F(MatchesPresenterTest, ThePlayableBadgeIgnoresTheCapAndAnEmptyListStillReportsReady) {
    Recorder<Rx::Unit> ready(presenter->OnReady());
    presenter->Refresh({TheirTurn(1), Running(2)});
    EXPECT_TRUE(navigationBar->MatchNotificationHighlight->ActiveSelf());
    EXPECT_TRUE(navigationBar->HasMatches());

    presenter->Refresh({TheirTurn(1), Ended(3, false)});
    EXPECT_FALSE(navigationBar->MatchNotificationHighlight->ActiveSelf());

    presenter->Refresh({});
    EXPECT_FALSE(navigationBar->MatchNotificationHighlight->ActiveSelf());
    for (const auto& list : {View().PlayableMatches, View().TheirTurnMatches, View().PendingForApprovalMatches,
                             View().EndedMatches}) {
        EXPECT_FALSE(list->Object().ActiveSelf());
    }
    // One report for each of the three refreshes, so a listener is told even when there is nothing
    // to show.
    EXPECT_EQ(ready.Values().size(), 3u);
}

// The time left names just its largest unit and drops the rest: 51 hours read as 2 days, 29 hours
// as 1 day. A count of one takes the singular word. Below an hour, here 40 minutes, no number or
// unit follows, and the text ends in the space after its first key.
TEST_F(MatchesPresenterTest, AnItemShowsHowTheMatchEndedOrTheTimeLeft) {
    struct Case {
        const char* name;
        MatchFetched match;
        const char *win, *lost, *rejected;
        bool cup;
        const char* expiry;  // null: hidden
    };
    auto expiring = [](std::int64_t id, std::chrono::minutes left) { return Running(id, now - 1h, now + left); };
    const Case cases[] = {
        {"won", Ended(1, true), "TID_you_won", "", "", true, nullptr},
        {"lost", Ended(2, false), "", "TID_kv3_lost_you", "", false, nullptr},
        {"rejected", Ended(3, false, "REJECTED"), "", "", "kv3_rejected", false, nullptr},
        {"two days", expiring(4, 2 * 24h + 3h), "", "", "", false, "kv3_expire_time 2 kv3_days"},
        {"a day and five hours", expiring(5, 29h), "", "", "", false, "kv3_expire_time 1 kv3_day"},
        {"five hours", expiring(6, 5h + 10min), "", "", "", false, "kv3_expire_time 5 kv3_hours"},
        {"an hour and some minutes", expiring(7, 1h + 20min), "", "", "", false, "kv3_expire_time 1 kv3_hour"},
        {"within the hour", expiring(8, 40min), "", "", "", false, "kv3_expire_time "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        presenter->Refresh({c.match});
        const auto& list = c.match.GameEnded() ? *View().EndedMatches : *View().PlayableMatches;
        const auto& item = ItemOf(list, c.match.Id());
        EXPECT_EQ(item.Win->GetText(), c.win);
        EXPECT_EQ(item.MatchStatus->GetText(), c.lost);
        EXPECT_EQ(item.Rejected->GetText(), c.rejected);
        EXPECT_EQ(item.WinCup->ActiveSelf(), c.cup);
        EXPECT_EQ(item.ExpirationTime->Object().ActiveSelf(), c.expiry != nullptr);
        // A hidden label has a null expectation, and comparing a string with a null character
        // pointer is undefined, so the text is compared only when one is expected.
        if (c.expiry) {
            EXPECT_EQ(item.ExpirationTime->GetText(), c.expiry);
        }
        EXPECT_EQ(item.Round->GetText(), "kv3_round 2");
        EXPECT_EQ(item.Language->GetText(), "ES");
    }
}

// The Facebook name is used if its flag is set and it is not empty, otherwise the user name.
// Length is counted in characters, not bytes: the 26-letter name keeps 20 letters and gains three
// dots, although its first letter takes two bytes. The initial is the upper-cased first character,
// with a combining accent kept on its letter.
TEST_F(MatchesPresenterTest, AnItemNamesTheOpponentByTheShownFacebookNameElseTheUserName) {
    struct Case {
        const char* name;
        std::string facebookName;
        bool showing;
        std::string username;
        const char *shown, *initial;
    };
    const Case cases[] = {
        {"facebook name shown", "ana lópez", true, "ana77", "ana lópez", "A"},
        {"facebook name hidden", "ana lópez", false, "ñandú", "ñandú", "Ñ"},
        {"facebook name shown but empty", "", true, "bob", "bob", "B"},
        {"a long name cut, its initial from the whole name", "", false, "ábcdefghijklmnopqrstuvwxyz",
         "ábcdefghijklmnopqrst...", "Á"},
        {"an empty name", "", false, "", "", ""},
        {"a letter with its combining accent", "", false, "e\xCC\x81mile", "e\xCC\x81mile", "E\xCC\x81"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto fields = RunningMatch(1, now - 1h, now + 30h);
        fields.Opponent.FacebookName = c.facebookName;
        fields.Opponent.IsShowingFacebookName = c.showing;
        fields.Opponent.Username = c.username;
        presenter->Refresh({Match(fields)});
        const auto& item = ItemOf(*View().PlayableMatches, 1);
        EXPECT_EQ(item.Opponent->GetText(), c.shown);
        EXPECT_EQ(item.OpponentInitial->GetText(), c.initial);
    }
}

// The languages are gathered before filtering: the expired match 1 is in no list, yet its ES is
// pushed along with FR. With nothing waiting, an empty set is pushed instead of none.
TEST_F(MatchesPresenterTest, TheWaitingLanguagesOfEveryReceivedMatchArePushedBeforeTheLists) {
    Recorder<std::vector<std::string>> languages(presenter->MatchesWithoutOpponentLanguages());
    std::size_t itemsWhenPushed = 99;
    auto watch = presenter->MatchesWithoutOpponentLanguages().Subscribe(
        [&](const std::vector<std::string>&) { itemsWhenPushed = View().PlayableMatches->Items().size(); });
    auto waitingEnded = RunningMatch(1, now - 1h, now + 30h);
    waitingEnded.HasOpponentAssigned = false;
    waitingEnded.GameStatus = "ENDED";
    waitingEnded.EndedReason = "EXPIRED";
    waitingEnded.Language = "ES";
    auto waitingRunning = RunningMatch(2, now - 1h, now + 30h);
    waitingRunning.HasOpponentAssigned = false;
    waitingRunning.Language = "FR";
    presenter->Refresh({Running(7), Match(waitingEnded), Match(waitingRunning)});
    presenter->Refresh({Running(7)});
    EXPECT_EQ(languages.Values(),
              (std::vector<std::vector<std::string>>{{"ES", "FR"}, {}}));
    // The last push comes during the second refresh, while the playable list still shows matches 7
    // and 2 of the first. Pushed after the rebuild, it would have seen one item.
    EXPECT_EQ(itemsWhenPushed, 2u) << "pushed before the second list was built";
    // The callback writes to a local variable, and the presenter outlives the test body, so the
    // subscription has to end here.
    watch.Dispose();
}

TEST_F(MatchesPresenterTest, AListResizesByItsSpeedOnEachPhysicsStepAndSnapsToItsTarget) {
    presenter->Refresh({Running(1), Running(2), Running(3)});
    auto resizer = View().PlayableMatches->Resizer();
    const float start = resizer->CurrentSize();
    // Three items have two gaps between them; the single item at the end of the test has none, so
    // the spacing is left out there.
    const float target = settings.AdditionalPadding + 3 * settings.ItemHeight + 2 * settings.Spacing;
    ASSERT_FLOAT_EQ(resizer->TargetSize(), target);
    host.RunFrame(PhysicsStep / 2);
    EXPECT_FLOAT_EQ(resizer->CurrentSize(), start) << "half a step moves nothing";
    // The second half completes one step, so unused time carries over between frames. The speed is
    // an amount for each step, not for each second.
    host.RunFrame(PhysicsStep / 2);
    EXPECT_FLOAT_EQ(resizer->CurrentSize(), start + settings.ExpandSpeed);
    host.RunFrame(PhysicsStep * 2);
    EXPECT_FLOAT_EQ(resizer->CurrentSize(), start + 3 * settings.ExpandSpeed) << "two steps in one frame";
    // These are more frames than the way needs: the size must stop exactly on the target instead
    // of running past it.
    Frames(50);
    EXPECT_FLOAT_EQ(resizer->CurrentSize(), target);
    EXPECT_FALSE(resizer->IsMoving());
    EXPECT_TRUE(View().PlayableMatches->Expanded());
    EXPECT_TRUE(View().PlayableMatches->ListShrinkText->ActiveSelf());

    // The size-control button collapses it to one item, at the collapsing speed.
    touches.Tap(Ui::EventSystem::ScreenCenter(View().PlayableMatches->SizeControlButton->Object()));
    EXPECT_FALSE(View().PlayableMatches->Expanded());
    EXPECT_TRUE(View().PlayableMatches->ListExpandText->ActiveSelf());
    Frames(1);
    // The speed is added here as well, so the collapsing speed is a negative number.
    EXPECT_FLOAT_EQ(resizer->CurrentSize(), target + settings.CollapseSpeed);
    Frames(50);
    EXPECT_FLOAT_EQ(resizer->CurrentSize(), settings.AdditionalPadding + settings.ItemHeight);
}

TEST_F(MatchesPresenterTest, PullingTheListDownPastAFifthOfTheScreenAsksForARefresh) {
    Recorder<Rx::Unit> refreshes(presenter->OnRefreshMatches());
    presenter->Refresh({Running(1)});
    const auto& scroll = View().ScrollMatches->Object();
    const auto top = Ui::EventSystem::ScreenCenter(scroll);
    // Play counts add up, so a baseline is taken. The single extra sound found after both pulls
    // also shows that the short one made none.
    const int standard = Plays(sounds->StandardButton);

    touches.Swipe(top, {top.x, top.y - 150});  // 150 of the 200 needed
    EXPECT_TRUE(refreshes.Values().empty());
    EXPECT_FALSE(screens.Refresh->Spinner->Object().ActiveSelf()) << "the spinner goes when the finger lifts";
    View().ScrollMatches->SetContentPosition({});

    // The pull is made of separate touches because the spinner has to be checked with the finger
    // still down; after a whole swipe it is already hidden.
    touches.TouchDown(0, top);
    touches.TouchMove(0, {top.x, top.y - 120});
    touches.TouchMove(0, {top.x, top.y - 400});
    EXPECT_TRUE(screens.Refresh->Spinner->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(screens.Refresh->RefreshIcon->Transform().LocalEulerAngles().z,
                    screens.Refresh->Movement() * settings.RotationSpeed * -360.0f);
    touches.TouchUp(0);
    EXPECT_EQ(refreshes.Values().size(), 1u);
    EXPECT_TRUE(busy->IsShown());
    EXPECT_EQ(Plays(sounds->StandardButton), standard + 1);
    EXPECT_FLOAT_EQ(screens.Refresh->Movement(), 0.0f);

    presenter->Refresh({Running(1)});
    EXPECT_FALSE(busy->IsShown()) << "the next list hides the overlay";
    // Pulling down lowers y, so the 200 units needed carry a minus sign.
    EXPECT_FLOAT_EQ(screens.Refresh->ExpectedMovement(), -200.0f);
}

// Accepting empties the ended list in the view without waiting for a new list of matches.
// Listeners are told through OnDeletedGames, and no refresh is asked for; cancelling reports
// nothing.
TEST_F(MatchesPresenterTest, TheDeletePopupEmptiesTheEndedListAtOnceAndAsksNothingItself) {
    Recorder<Rx::Unit> deleted(presenter->OnDeletedGames());
    Recorder<Rx::Unit> refreshes(presenter->OnRefreshMatches());
    presenter->Refresh({Ended(1, true), Ended(2, false), Running(3)});
    ASSERT_EQ(View().EndedMatches->Items().size(), 2u);

    View().DeleteFinishedGames->Click();
    EXPECT_EQ(popups->current, View().DeleteGamesPopup);
    EXPECT_TRUE(View().DeleteGamesPopup->IsShown());
    View().DeleteGamesPopup->CancelButton->Click();
    EXPECT_EQ(popups->current, nullptr);
    EXPECT_TRUE(deleted.Values().empty());
    // The popup stops being the current one at once, but counts as shown until its fade-out has
    // had its frames.
    Frames(30);
    EXPECT_FALSE(View().DeleteGamesPopup->IsShown()) << "gone once its fade is over";

    View().DeleteFinishedGames->Click();
    const int deletes = Plays(sounds->DeleteButton);
    touches.Tap(Ui::EventSystem::ScreenCenter(View().DeleteGamesPopup->AcceptButton->Object()));
    EXPECT_EQ(deleted.Values().size(), 1u);
    EXPECT_EQ(Plays(sounds->DeleteButton), deletes + 1);
    EXPECT_TRUE(View().EndedMatches->Items().empty());
    EXPECT_FALSE(View().EndedMatches->Object().ActiveSelf());
    EXPECT_EQ(popups->current, nullptr);
    EXPECT_TRUE(refreshes.Values().empty());
    EXPECT_EQ(View().PlayableMatches->Items().size(), 1u);
}

TEST_F(MatchesPresenterTest, TheFocusAsksForMatchesOnlyWhileTheTabShows) {
    Recorder<Rx::Unit> asks(presenter->OnAskForMatches());
    // The recorder subscribes after the presenter was built, and the test has not touched the
    // focus yet, so the stream hands the launch to a late subscriber.
    EXPECT_EQ(asks.Values().size(), 1u) << "the launch, with the tab showing";
    host.Application().SetFocus(false);
    host.Application().SetFocus(true);
    EXPECT_EQ(asks.Values().size(), 2u);
    EXPECT_TRUE(busy->IsShown());

    presenter->Close();
    EXPECT_FALSE(View().IsShowing());
    host.Application().SetFocus(false);
    host.Application().SetFocus(true);
    EXPECT_EQ(asks.Values().size(), 2u);
}

// Both lists lead to the same handling. The opponent's list is clicked first, so the ids come as 6
// and 5, and the two clicks give two hidden banners and two metrics.
TEST_F(MatchesPresenterTest, AClickedItemAsksForItsMatchWithTheBannersHiddenAndTheSummaryMetric) {
    Recorder<std::int64_t> loads(presenter->OnRequestMatchLoad());
    Recorder<Rx::Unit> selected(presenter->OnMatchSelected());
    presenter->Refresh({Running(5), TheirTurn(6)});
    View().TheirTurnMatches->Items().front()->Button->Click();
    View().PlayableMatches->Items().front()->Button->Click();
    EXPECT_EQ(loads.Values(), (std::vector<std::int64_t>{6, 5}));
    EXPECT_EQ(selected.Values().size(), 2u);
    EXPECT_EQ(ads->Count("HideBanner"), 2);
    EXPECT_EQ(metrics->Count("nav_match_summary"), 2);
}

TEST_F(MatchesPresenterTest, NewGameAndTheBackKey) {
    Recorder<Rx::Unit> newGames(presenter->OnNewGame());
    Recorder<Rx::Unit> backs(presenter->OnProcessBack());
    presenter->Refresh({Ended(1, true)});
    touches.Tap(Ui::EventSystem::ScreenCenter(View().TopBar->NewGame->Object()));
    EXPECT_EQ(newGames.Values().size(), 1u);
    EXPECT_EQ(metrics->Count("nav_new_game"), 1);
    EXPECT_EQ(ads->Count("HideBanner"), 1);

    // The press is handled in the frame that follows, so each one needs its RunFrame before the
    // checks.
    touches.PressBack();
    host.RunFrame(0.0f);
    EXPECT_EQ(backs.Values().size(), 1u);
    View().DeleteFinishedGames->Click();
    touches.PressBack();
    host.RunFrame(0.0f);
    EXPECT_EQ(backs.Values().size(), 1u) << "the open popup took the key";
    EXPECT_EQ(popups->current, nullptr);
    presenter->Close();
    touches.PressBack();
    host.RunFrame(0.0f);
    EXPECT_EQ(backs.Values().size(), 1u) << "a hidden tab takes no key";
}

}  // namespace
}  // namespace Korvane::Tallorin::Dashboard::Delivery::Presentation
