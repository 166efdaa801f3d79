/*
 * Drives the composed dashboard as a player would and judges it by what its views show and by the
 * requests the local backend recorded. The fixture signs a player in; a test then usually calls
 * Setup with that player and SettleAll, so that the opening requests are over before it acts.
 * Tests advance frames and transfers themselves through Settle and SettleAll, and an expectation
 * placed before that would look at a half-finished state. Since requests pile up from the start of
 * a test, many checks take a count first and compare the growth.
 */
#include "Dashboard/Context/Context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Dashboard/Context/DashboardHarness.h"
#include "Shell/Registry/RateAppService.h"
#include "Support/ConsoleCapture.h"
#include "Support/Recorder.h"
#include "Support/TestBackendFixture.h"
#include "backend/World/Missions.h"

namespace Korvane::Tallorin::Dashboard::Testing {
namespace {

using Korvane::Testing::Recorder;

// The dashboard composed by the program's registry over the local backend, for one signed-in player.
class DashboardContextTest : public Korvane::Testing::LocalBackendFixture {
protected:
    // Runs once, before the first harness is built, so that no test composes its services over
    // stores on disk.
    static void SetUpTestSuite() { DashboardHarness::UseStoresInMemory(); }

    // The order is fixed: the harness needs the address of the backend that the base class starts,
    // and signing in needs the harness.
    void SetUp() override {
        LocalBackendFixture::SetUp();
        harness = std::make_unique<DashboardHarness>(host, backend.BaseUrl());
        player = harness->SignIn(world, "ana@example.com");
    }
    // Undoes SetUp backwards. The rating time and the credentials are cleared so that the next
    // test does not inherit them, the latter while the registry still exists; the harness goes
    // before the base class takes down the backend it talks to.
    void TearDown() override {
        Shell::Composition::EngineInfrastructure::Preferences()->DeleteKey(Shell::Registry::RateAppService::RateUsTimeKey);
        harness->registry->CredentialsService()->Clear();
        harness.reset();
        LocalBackendFixture::TearDown();
    }

    Context& Dashboard() { return *harness->context; }

    // Runs frames and the transfers until the condition holds.
    void Settle(const std::function<bool()>& done = [] { return true; }) {
        // The condition is asked after a frame has run, so the default one, which is true at once,
        // amounts to a single frame. The step is 0.0f; tests that wait for a popup to close run a
        // frame of 1.0f themselves.
        PumpUntil([&] {
            host.RunFrame(0.0f);
            return done();
        });
    }
    // Frames until the backend has been quiet for a few of them.
    void SettleAll() {
        // Counts checks in a row with no new request and no transfer under way; either one sets
        // the count back to 0. If 3 requests are recorded before the first check, that check sees
        // 3 against 0 and starts at 0, and the five unchanged checks after it end the wait at the
        // sixth. One quiet check would not do, because an answer can set off its next request some
        // frames later.
        std::size_t seen = 0;
        int quiet = 0;
        Settle([&] {
            const auto now = backend.Requests().size();
            quiet = now == seen && facility.ActiveTransfers() == 0 ? quiet + 1 : 0;
            seen = now;
            return quiet >= 5;
        });
    }
    // Compares the end of the path, so callers can leave out the service's prefix:
    // "/free-continue" finds "/ixtal/rewards/free-continue". The query is not part of the path and
    // is read with Param. The result is a copy that later requests do not change.
    std::vector<Backend::RecordedRequest> Sent(const std::string& method, const std::string& pathEnd) const {
        std::vector<Backend::RecordedRequest> found;
        for (const auto& request : backend.Requests()) {
            // The length is checked first, since the subtraction below is unsigned and would wrap
            // round for a path shorter than the ending.
            if (request.Method == method && request.Path.size() >= pathEnd.size() &&
                request.Path.compare(request.Path.size() - pathEnd.size(), pathEnd.size(), pathEnd) == 0) {
                found.push_back(request);
            }
        }
        return found;
    }
    // Just the tail of the path, which serves both as an ending for Sent and as a piece of the
    // full address in the log.
    std::string MissionsPath() const { return "/users/" + std::to_string(player.Id) + "/missions"; }
    // One frame lets the views react, but requests the click sets off may still be running;
    // callers that count them settle first.
    void Click(const std::shared_ptr<Ui::Button>& button) {
        button->Click();
        host.RunFrame(0.0f);
    }
    // Reports a mission event as a round would, through the registry's mission service.
    void Report(MissionEvents event) {
        // Waits for the report itself to end and for nothing the dashboard might do because of it.
        Recorder<Rx::Unit> sent(harness->registry->MissionService()->UpdateMission({.EventId = event}));
        Settle([&] { return sent.Ended(); });
    }

    // A random match of the player's, made through the registry's match service; ended when resigned.
    std::int64_t StartMatch(bool resigned = false) {
        Recorder<Services::Dtos::MatchFetched> made(
            harness->registry->MatchService()->CreateMatchWithRandomOpponent("EN"));
        Settle([&] { return made.Ended(); });
        // An EXPECT, because gtest's fatal assertions cannot be used in a function that returns a
        // value.
        EXPECT_EQ(made.Values().size(), 1u);
        const auto id = made.Values().empty() ? 0 : made.Values()[0].Id();
        if (resigned) {
            Recorder<Rx::Unit> resign(harness->registry->MatchService()->Resign(id, made.Values()[0].Turn()));
            Settle([&] { return resign.Ended(); });
        }
        return id;
    }
    // A running total since the test began, like the one below; compare two readings to learn what
    // an action sent.
    std::size_t MatchLists() const { return Sent("GET", "/users/" + std::to_string(player.Id) + "/games").size(); }
    std::size_t FriendLists() const { return Sent("GET", "/friends").size(); }
    // The rating prompt's cooldown has passed.
    static void PassTheRatingCooldown() {
        // Stores a time one hour back, as ticks written out in text, in the same key that TearDown
        // deletes.
        Shell::Composition::EngineInfrastructure::Preferences()->SetString(
            Shell::Registry::RateAppService::RateUsTimeKey,
            std::to_string(Shell::Registry::RateAppService::ToTicks(LocalClock::Now() - std::chrono::hours(1))));
    }
    // The list pulled down past the refresh threshold and let go.
    void PullToRefresh() {
        // The list has to be out of place at the moment the drag ends, so it is moved before
        // OnEndDrag and put back after it.
        Scene().MatchesRefresh->Scroll->SetContentPosition({0.0f, -10000.0f});
        Scene().MatchesRefresh->OnEndDrag({});
        Scene().MatchesRefresh->Scroll->SetContentPosition({0.0f, 0.0f});
        host.RunFrame(0.0f);
    }
    void PressBack() {
        host.Input().PressBack();
        host.RunFrame(0.0f);
    }
    bool Showing(const Engine::Component& view) const { return view.Object().ActiveInHierarchy(); }
    DashboardScene& Scene() { return harness->scene; }

    // Declared before the harness, so it already captures while SetUp signs in; the test of the
    // first requests also reads its lines.
    Korvane::Testing::ConsoleCapture console;  // the services' request log stays out of the test output
    Engine::Host host;
    // Declared after the host it was given, so it would be destroyed before it even if TearDown
    // did not get to reset it.
    std::unique_ptr<DashboardHarness> harness;
    User player;
};

TEST_F(DashboardContextTest, TheFirstRequestsGoOutInOrder) {
    // Drops what SetUp logged; the missions request is expected at position 0 and would otherwise
    // be pushed back.
    console.Clear();
    Dashboard().Setup(player);
    SettleAll();
    // The client logs each request as it sends it.
    std::vector<std::string> sent;
    for (const auto& line : console.Lines()) {
        // The call to rfind with position 0 tests for the prefix alone. Just the first line of an
        // entry is kept, so that it can be compared with method and address.
        if (line.rfind("[REQ] ", 0) == 0) sent.push_back(line.substr(0, line.find('\n')));
    }
    const auto base = backend.BaseUrl();
    // Gives the position of a request in the order sent. A missing one fails with its name and
    // yields the position past the end, so the remaining lookups still run.
    const auto at = [&](const std::string& request) {
        const auto found = std::find(sent.begin(), sent.end(), "[REQ] " + request);
        EXPECT_NE(found, sent.end()) << request;
        return found - sent.begin();
    };
    const auto missions = at("GET -> " + base + "/platform/games/KTQ" + MissionsPath() + "?status=ACTIVE%2CCOMPLETED");
    const auto continues = at("GET -> " + base + "/ixtal/rewards/free-continue");
    const auto matches = at("GET -> " + base + "/monolith/api/users/" + std::to_string(player.Id) + "/games");
    const auto tutorials = at("GET -> " + base + "/ixtal/account-settings");
    // Only the first place is fixed. The others are compared with each other, so further requests
    // may come between them.
    EXPECT_EQ(missions, 0);
    EXPECT_LT(missions, continues);
    EXPECT_LT(continues, matches);
    EXPECT_LT(matches, tutorials);
}

// Records, when the home badge of one completed mission lights, whether the missions popup already shows it.
class BadgeProbe final : public Engine::Component {
public:
    // Set by the test after the component is added, so it can still be empty when OnEnable runs.
    std::function<bool()> popupFilled;
    std::vector<bool> filledWhenLit;

protected:
    // Runs as the badge becomes active, which is the moment to look: asking after the frames have
    // settled could not tell which of the two came first.
    void OnEnable() override { filledWhenLit.push_back(popupFilled && popupFilled()); }
};

TEST_F(DashboardContextTest, AClaimedMissionIsFetchedAgainAndTheHomeBadgeCountsTheCompletedOnes) {
    Dashboard().Setup(player);
    SettleAll();
    ASSERT_EQ(world.Get<Backend::Missions>().MissionsOf(player.Id).size(), 3u) << "the first missions are made";
    // Completes one of the missions, which gives the test something to claim.
    Report(MissionEvents::FriendlyGameCreated);
    const auto& cards = Scene().MissionsView->MissionCards;
    // Finds the first card whose claim button is active. It searches anew on each call, so it
    // follows the cards the view has at that moment.
    const auto claimable = [&cards] {
        return std::find_if(cards.begin(), cards.end(),
                            [](const auto& card) { return card->Claim->Object().ActiveSelf(); });
    };
    Dashboard().Dashboard().PresentWithHome();
    SettleAll();
    auto probe = Scene().HomeView->NotificationOne->AddComponent<BadgeProbe>();
    // Adding the component to an active object may already have recorded an entry, and that one
    // says nothing about the set-up to come.
    probe->filledWhenLit.clear();
    probe->popupFilled = [&] { return claimable() != cards.end(); };
    // The set-up under observation: it fetches the missions again with the probe in place. One
    // entry, true, means that the badge lit once and the popup was filled by then.
    Dashboard().Setup(player);
    SettleAll();
    EXPECT_TRUE(Scene().HomeView->NotificationOne->ActiveSelf());
    EXPECT_EQ(probe->filledWhenLit, std::vector<bool>{true}) << "the popup is filled before the badge counts";
    ASSERT_NE(claimable(), cards.end());

    Dashboard().MissionsPresenter().Present();
    host.RunFrame(0.0f);
    const auto lists = Sent("GET", MissionsPath()).size();
    Click((*claimable())->Claim);
    SettleAll();
    EXPECT_EQ(Sent("PUT", "/claim").size(), 1u);
    const auto fetched = Sent("GET", MissionsPath());
    ASSERT_EQ(fetched.size(), lists + 1) << "one claim, one list, however many set-ups came before";
    EXPECT_EQ(fetched.back().Param("status"), Maybe<std::string>("ACTIVE,COMPLETED"));
    EXPECT_FALSE(Scene().HomeView->NotificationOne->ActiveSelf()) << "no completed mission left";
}

TEST_F(DashboardContextTest, ASecondSetUpWithTheSameUserAnswersEachClickOnce) {
    Dashboard().Setup(player);
    Dashboard().Setup(player);
    // The number belongs to one set-up; if the second added to the first instead of replacing it,
    // the count would be higher. A subscription added to or taken from the dashboard changes this
    // number.
    EXPECT_EQ(Dashboard().Subscriptions(), 49u) << "the first set-up's subscriptions are gone";
    SettleAll();
    Dashboard().Dashboard().PresentWithHome();
    SettleAll();
    const auto friends = FriendLists();
    Click(Scene().HomeView->NewGame);
    SettleAll();
    EXPECT_EQ(FriendLists(), friends + 1);
    const auto lists = MatchLists();
    Dashboard().Dashboard().PresentWithMatches();
    SettleAll();
    // Read after presenting, because showing the matches may fetch a list of its own; the pull is
    // then measured alone.
    const auto afterPresent = MatchLists();
    PullToRefresh();
    SettleAll();
    EXPECT_EQ(MatchLists(), afterPresent + 1);
    EXPECT_GE(afterPresent, lists);
}

TEST_F(DashboardContextTest, AnEmptyListKeepsTheHasMatchesFlagAndALogOutRequestClearsIt) {
    const auto match = StartMatch(true);
    Dashboard().Setup(player);
    Recorder<Rx::Unit> logOuts(Dashboard().OnLogOut());
    SettleAll();
    ASSERT_TRUE(Dashboard().Dashboard().PlayerHasMatches());
    // Deleted through the service and not through the dashboard, which therefore learns of it from
    // the list that the pull fetches.
    Recorder<Rx::Unit> deleted(harness->registry->MatchService()->DeleteGame(match));
    Settle([&] { return deleted.Ended(); });
    Dashboard().Dashboard().PresentWithMatches();
    PullToRefresh();
    SettleAll();
    EXPECT_TRUE(Dashboard().Dashboard().PlayerHasMatches()) << "an empty list changes nothing";
    Dashboard().Settings().Present();
    host.RunFrame(0.0f);
    Click(Scene().SettingsPopup->LogOut);
    EXPECT_EQ(logOuts.Values().size(), 1u);
    EXPECT_FALSE(Dashboard().Dashboard().PlayerHasMatches());
}

TEST_F(DashboardContextTest, TheFlagOfAListIsSetBeforeTheListIsShown) {
    StartMatch();
    Dashboard().Setup(player);
    std::vector<bool> flagWhenShown;
    // Subscribed after Setup but before any frame runs, so the first list is not missed. The flag
    // is read inside Do, at the instant the list is ready; reading it after settling would hide a
    // wrong order.
    Recorder<Rx::Unit> shown(Dashboard().Matches().OnReady().Do(
        [&](Rx::Unit) { flagWhenShown.push_back(Dashboard().Dashboard().PlayerHasMatches()); }));
    SettleAll();
    EXPECT_EQ(flagWhenShown, std::vector<bool>{true});
}

TEST_F(DashboardContextTest, AFacebookLinkShowsTheLinkedAccountAndLaterTogglesUseIt) {
    harness->registry->InMemoryAccountService()->SaveShowingFacebookName(true);
    harness->registry->InMemoryAccountService()->SaveShowingFacebookAvatar(true);
    Dashboard().Setup(player);
    SettleAll();
    EXPECT_EQ(Scene().UserInfoView->Username->GetText(), "ana");
    // A copy: the player given to Setup keeps no Facebook data, so a later toggle that went back
    // to that user could not show the linked name.
    auto linked = player;
    linked.FacebookName = "Ana Facebook";
    linked.FacebookId = "fb-1";
    linked.FacebookAvatar = {0x89, 'P', 'N', 'G'};
    linked.IsShowingFacebookAvatar = true;
    Dashboard().LinkFacebook().OnNext(linked);
    // No frame runs in between, so the link has to reach the views within OnNext.
    EXPECT_EQ(Scene().UserInfoView->Username->GetText(), "Ana Facebook");
    EXPECT_EQ(Scene().SettingsPopup->UserName->GetText(), "Ana Facebook");
    EXPECT_TRUE(Scene().UserInfoView->UserAvatar->Enabled());
    EXPECT_EQ(Dashboard().LoggedUser().FacebookName, "Ana Facebook");

    Dashboard().Settings().Present();
    host.RunFrame(0.0f);
    // Both settings were saved as on, so the first click turns the name off and the second brings
    // it back.
    Click(Scene().SettingsPopup->FacebookNameToggle->Button);
    EXPECT_EQ(Scene().UserInfoView->Username->GetText(), "ana");
    Click(Scene().SettingsPopup->FacebookNameToggle->Button);
    EXPECT_EQ(Scene().UserInfoView->Username->GetText(), "Ana Facebook") << "the linked user's name";
    Click(Scene().SettingsPopup->FacebookAvatarToggle->Button);
    EXPECT_FALSE(Scene().UserInfoView->UserAvatar->Enabled());
    Click(Scene().SettingsPopup->FacebookAvatarToggle->Button);
    EXPECT_TRUE(Scene().UserInfoView->UserAvatar->Enabled()) << "the linked user's picture";
}

TEST_F(DashboardContextTest, AcceptingTheDeletePopupSendsOneDeletionAndNoListRequest) {
    // Resigned, so that there is a finished match to delete.
    StartMatch(true);
    Dashboard().Setup(player);
    SettleAll();
    Dashboard().Dashboard().PresentWithMatches();
    SettleAll();
    const auto lists = MatchLists();
    Click(Scene().MatchesView->DeleteFinishedGames);
    Click(Scene().MatchesView->DeleteGamesPopup->AcceptButton);
    SettleAll();
    EXPECT_EQ(Sent("DELETE", "/delete-all").size(), 1u);
    EXPECT_EQ(MatchLists(), lists);
}

TEST_F(DashboardContextTest, TheBackKeyOnHomeOrMatchesOffersToLeaveAndOnAPopupOnlyClosesIt) {
    Dashboard().Setup(player);
    SettleAll();
    Dashboard().Dashboard().PresentWithHome();
    host.RunFrame(0.0f);
    PressBack();
    EXPECT_TRUE(Showing(*Scene().ExitPopupView)) << "home";
    PressBack();
    host.RunFrame(1.0f);
    EXPECT_FALSE(Showing(*Scene().ExitPopupView)) << "the key closes the open popup";
    // Leaves home before the matches are presented, so that the next press is answered for the
    // matches alone.
    Dashboard().Dashboard().Close();
    Dashboard().Dashboard().PresentWithMatches();
    host.RunFrame(0.0f);
    PressBack();
    EXPECT_TRUE(Showing(*Scene().ExitPopupView)) << "matches";
    // Closes the exit popup again; otherwise the last part could not tell whether the key had
    // opened it over the settings.
    PressBack();
    host.RunFrame(1.0f);
    Dashboard().Settings().Present();
    host.RunFrame(0.0f);
    PressBack();
    host.RunFrame(1.0f);
    EXPECT_FALSE(Showing(*Scene().ExitPopupView)) << "with the settings open, only they close";
    EXPECT_FALSE(Showing(*Scene().SettingsPopup));
}

TEST_F(DashboardContextTest, AFailedHasRatedQueryEndsThatQueryAloneAndALaterListCanOpenThePrompt) {
    Dashboard().Setup(player);
    SettleAll();
    int queries = 0;
    // Hides the fixture's member of the same name, so that the handler below can pass on to the
    // usual answers the requests it does not fail.
    auto world = this->world.AsHandler();
    // Installed after the set-up has settled, because the set-up asks this address too and would
    // use up the one failure.
    backend.Handle("GET", "/ixtal/account-settings", [&](const Backend::RecordedRequest& request) {
        return ++queries == 1 ? Backend::Reply(500, "no") : world(request);
    });
    Recorder<std::exception_ptr> logged(harness->registry->IgnorableErrorBus().AsObservable());
    PassTheRatingCooldown();
    Dashboard().Dashboard().PresentWithMatches();
    PullToRefresh();
    SettleAll();
    EXPECT_EQ(queries, 1);
    EXPECT_EQ(logged.Values().size(), 1u);
    EXPECT_FALSE(Scene().AppRaterPopupView->elements->ActiveInHierarchy());
    // The second query is answered normally. It is sent at all only if the failure did not end the
    // stream that reacts to lists.
    PullToRefresh();
    SettleAll();
    EXPECT_EQ(queries, 2);
    EXPECT_TRUE(Scene().AppRaterPopupView->elements->ActiveInHierarchy()) << "not rated: the prompt opens";
}

TEST_F(DashboardContextTest, AFailedCoinFetchKeepsTheCounterAndTheNextReadyHomeFetchesAgain) {
    Dashboard().Setup(player);
    SettleAll();
    Dashboard().Dashboard().PresentWithHome();
    SettleAll();
    const auto coins = Scene().HomeView->Coins->GetText();
    ASSERT_FALSE(coins.empty());
    const auto path = "/ixtal/api/resources/user/" + std::to_string(player.Id);
    int fetches = 0;
    auto world = this->world.AsHandler();
    // Fails the first fetch after this point and lets later ones through to the backend's own
    // answer.
    backend.Handle("GET", path, [&](const Backend::RecordedRequest& request) {
        return ++fetches == 1 ? Backend::Reply(500, "no") : world(request);
    });
    Recorder<std::exception_ptr> errors(harness->registry->ErrorBus().AsObservable());
    Recorder<std::exception_ptr> logged(harness->registry->IgnorableErrorBus().AsObservable());
    Dashboard().Dashboard().PresentWithHome();
    SettleAll();
    EXPECT_EQ(fetches, 1);
    EXPECT_EQ(Scene().HomeView->Coins->GetText(), coins);
    // Neither bus hears of the failure, unlike the failed rating query above, which is reported on
    // the ignorable one.
    EXPECT_TRUE(errors.Values().empty());
    EXPECT_TRUE(logged.Values().empty());
    Dashboard().Dashboard().PresentWithHome();
    SettleAll();
    EXPECT_EQ(fetches, 2);
}

TEST_F(DashboardContextTest, TheFreeContinuesAreCheckedOncePerSetUp) {
    Dashboard().Setup(player);
    SettleAll();
    for (int i = 0; i < 3; ++i) Dashboard().Dashboard().PresentWithHome();
    SettleAll();
    // Counts from the start of the test, so this single request is the set-up's own and the three
    // visits to home add none.
    EXPECT_EQ(Sent("GET", "/free-continue").size(), 1u);
}

TEST_F(DashboardContextTest, TheInAppMessagePurchaseStreamNeverEmits) {
    // One subscriber from before Setup and one from after it, so the expectation holds on both
    // sides of a set-up; neither stream may end either.
    Recorder<std::string> early(Dashboard().OnInAppMessagePurchase());
    Dashboard().Setup(player);
    Recorder<std::string> late(Dashboard().OnInAppMessagePurchase());
    SettleAll();
    EXPECT_TRUE(early.Values().empty());
    EXPECT_TRUE(late.Values().empty());
    EXPECT_FALSE(early.Ended());
    EXPECT_FALSE(late.Ended());
}

TEST_F(DashboardContextTest, AnErrorOnTheBusTakesTheOfferBundleOverlayDown) {
    Dashboard().Setup(player);
    harness->scene.OfferBundleBusyScreen->Show();
    harness->registry->ErrorBus().OnNext(std::make_exception_ptr(std::runtime_error("purchase failed")));
    // Checked without running a frame: the overlay is taken down while the error is being
    // delivered.
    EXPECT_FALSE(harness->scene.OfferBundleBusyScreen->IsShown());
}

TEST_F(DashboardContextTest, ResettingTheAnimatorsResetsEachOfTheSix) {
    Dashboard().ResetAnimators();
    // Holds pointers to the scene's handles, hence the double access below. The history must be
    // exactly one "Reset", so a second trigger would fail as well as a missing one.
    for (const auto* animator : {&harness->scene.TopBar, &harness->scene.Matches, &harness->scene.Shop,
                                 &harness->scene.Home, &harness->scene.BundleIAP, &harness->scene.Missions}) {
        EXPECT_EQ((*animator)->TriggerHistory(), std::vector<std::string>{"Reset"});
    }
}

}  // namespace
}  // namespace Korvane::Tallorin::Dashboard::Testing
