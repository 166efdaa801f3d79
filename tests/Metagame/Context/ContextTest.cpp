/*
 * Runs the whole economy of the game, from its views down to the local backend, and checks what a
 * player's action leads to: requests, balances, metrics and what the scene shows. The fixture
 * fills the context's view members first; a test then calls Setup with a set of services and
 * drives it through its observers or by clicking buttons. As answers arrive later, Settle runs
 * frames and queues until a condition holds. Several tests set up twice or count requests before
 * and after, to show that nothing is handled twice.
 */
#include "Metagame/Context/Context.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Metagame/Delivery/ShopScene.h"
#include "Metagame/EconomyFixture.h"
#include "Metagame/Fakes.h"
#include "Metagame/Infrastructure/EngineIAPShopService.h"
#include "Metagame/Infrastructure/EngineRewardTimeService.h"
#include "Metagame/Infrastructure/ShopMetrics.h"
#include "Platform/Engine/Host.h"
#include "Platform/Native/StorePurchasing.h"
#include "Support/ReceiptSigner.h"
#include "Support/Recorder.h"
#include "Support/RegistryFakes.h"

namespace Korvane::Tallorin::Metagame::Testing {
namespace {

// Keeps just the last state asked for, so a test can see whether the claim mark is on show.
class RecordingMarks final : public Delivery::Presentation::ClaimRewardMarks {
public:
    void ShowClaimReward() override { shown = true; }
    void HideClaimReward() override { shown = false; }
    bool shown = false;
};

// The economy composed for the signed-in player of the local backend, with the real clients, the engine's store
// adapter over the store stand-in, and the shop's and the rounds' views of the scene.
class ContextTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // The store is one object for the whole process, so purchases and products left by an
        // earlier test have to be cleared before use.
        auto& store = Native::Purchasing::Store::Device();
        store.Reset();
        store.SetMainThread(mainThread);
        // The shop service keeps static state about the store as well; without this, a test could
        // carry on with the store set-up of an earlier one.
        Infrastructure::EngineIAPShopService::ForgetStore();
        scene = std::make_unique<ShopScene>(host);
        // Tests start with the shop hidden and show it themselves, since some behaviour depends on
        // whether it shows.
        scene->shop->Hide();
        // The views have to be in place before a test calls Setup, which is handed the services
        // but not the views.
        economy->PowerUpsView = PowerUpsBar("RoundPowerUps");
        economy->SinglePlayerPowerUpsView = PowerUpsBar("SinglePlayerPowerUps");
        economy->ShopView = scene->shop;
        economy->ShopResourcesView = scene->resources;
        economy->NavigateShopView = scene->pager;
        economy->BusyScreen = busy;
        economy->rewardSelectorView = scene->reward;
        economy->NavigationBarView = marks;
        // The context gets a factory for the popup's observer; here it just counts how often the
        // popup is asked for. The mission factory below counts in the same way.
        economy->ExitPopup = [this](const EconomyServices&) {
            return Rx::Observer<Rx::Unit>::Create([this](Rx::Unit) { ++exitPopups; });
        };
        economy->MissionPowerUpUsed = [this](Dashboard::MissionUpdater&) {
            return Rx::Observer<Rx::Unit>::Create([this](Rx::Unit) { ++missionSignals; });
        };
        economy->SoundEffects = MakeSounds(host);
    }
    void TearDown() override {
        // The context goes first, so its subscriptions end while the store and the scene they
        // refer to still exist; the store is cleared after that.
        economy.reset();
        Native::Purchasing::Store::Device().Reset();
        Infrastructure::EngineIAPShopService::ForgetStore();
        EconomyFixture::TearDown();
    }

    // Builds a power-up bar with nothing but the parts for marking a word, the one power-up these
    // tests use.
    std::shared_ptr<Game::Delivery::Engine::PowerUpsView> PowerUpsBar(const std::string& name) {
        auto root = host.CreateObject(name);
        auto bar = root->AddComponent<Game::Delivery::Engine::PowerUpsView>();
        bar->MarkWord = root->CreateChild("MarkWord")->AddComponent<Ui::Button>();
        bar->MarkWordAmount = root->CreateChild("MarkWordAmount")->AddComponent<Ui::Text>();
        return bar;
    }
    // Makes a new set on each call, so a second Setup gets fresh metrics and reward-time objects
    // while the backend clients, the recorded events and the fakes held by the fixture stay the
    // same.
    EconomyServices Services() {
        EconomyServices services;
        services.ErrorBus = errorBus;
        services.GameplayMetrics = std::make_shared<Game::Infrastructure::GameplayMetrics>(events);
        services.UserMetrics = std::make_shared<Shell::Navigation::UserMetrics>(events);
        services.ShopService = shop;
        services.ResourcesService = resources;
        services.RewardService = rewards;
        services.ShopIAPService = std::make_shared<Infrastructure::EngineIAPShopService>(Dto::StorePlatform::Editor);
        services.AccountService = account;
        services.ShopMetrics = std::make_shared<Infrastructure::ShopMetrics>(events);
        services.RewardTimeService = std::make_shared<Infrastructure::EngineRewardTimeService>(seconds.AsObservable());
        services.LocalNotificationService = std::make_shared<RecordingNotifications>();
        services.LocalizationService = std::make_shared<TableLocalization>();
        services.AdsDisabler = adsDisabler;
        services.MissionService = std::make_shared<Tallorin::Testing::FakeMissionService>();
        services.MissionsTimeService = std::make_shared<Tallorin::Testing::NoMissionsTime>();
        services.MissionMetrics = std::make_shared<Tallorin::Testing::NoMissionMetrics>();
        services.PopupPresenterService = popups;
        services.DeviceBackService = back;
        services.Timeline = host.Timeline();
        services.ApplicationFocus = focus.AsObservable();
        services.Platform = Dto::StorePlatform::Editor;
        return services;
    }
    // Runs frames and the transfers until the condition holds.
    void Settle(const std::function<bool()>& done = [] { return true; }) {
        // One pass runs a frame, lets the store deliver its answers, and then drains the
        // main-thread queue where their callbacks may be waiting; the condition is tested last.
        // The frame has length zero, so no animation time passes; tests that need it run a longer
        // frame themselves. Without a condition a single pass is enough.
        PumpUntil([&] {
            host.RunFrame(0.0f);
            Native::Purchasing::Store::Device().Flush();
            mainThread->Drain();
            return done();
        });
    }
    // The same path serves both reading and writing, as with the balance, so the method has to be
    // compared as well as the path.
    std::size_t Sent(const std::string& method, const std::string& pathEnd) const {
        std::size_t count = 0;
        for (const auto& request : RequestsTo(pathEnd)) count += request.Method == method ? 1 : 0;
        return count;
    }
    void UseMarkWord() { economy->PowerUpsView->MarkWord->Click(); }

    Korvane::Engine::Host host;
    std::shared_ptr<Rx::MainThreadQueue> mainThread = std::make_shared<Rx::MainThreadQueue>();
    std::unique_ptr<ShopScene> scene;
    std::shared_ptr<RecordingBusyScreen> busy = std::make_shared<RecordingBusyScreen>();
    std::shared_ptr<RecordingMarks> marks = std::make_shared<RecordingMarks>();
    std::shared_ptr<Tallorin::Testing::RecordingMetricsService> events =
        std::make_shared<Tallorin::Testing::RecordingMetricsService>();
    std::shared_ptr<RecordingAccount> account = std::make_shared<RecordingAccount>();
    std::shared_ptr<FakeAdsDisabler> adsDisabler = std::make_shared<FakeAdsDisabler>();
    std::shared_ptr<Tallorin::Testing::FakePopupPresenter> popups =
        std::make_shared<Tallorin::Testing::FakePopupPresenter>();
    std::shared_ptr<ScriptedBackKey> back = std::make_shared<ScriptedBackKey>();
    // Stand for the passing seconds and the application's focus; tests raise them by hand, so
    // neither depends on the real clock or window.
    Rx::Subject<TimeSpan> seconds;
    Rx::Subject<bool> focus;
    int exitPopups = 0;
    int missionSignals = 0;
    std::unique_ptr<Context> economy = std::make_unique<Context>();
};

TEST_F(ContextTest, ASecondSetUpReplacesTheFirstAndOnlyItsStockIsUsedAndReported) {
    Economy().SetBalance(player, {{"coins", 100}, {"mark word", 5}});
    economy->Setup(Services());
    // The number is the same after the second Setup, so the first one's subscriptions were dropped
    // and not added to.
    EXPECT_EQ(economy->Subscriptions(), 32u);
    economy->Setup(Services());
    EXPECT_EQ(economy->Subscriptions(), 32u);
    // Subscribed before the game ends, so the signal cannot be missed.
    Korvane::Testing::Recorder<Rx::Unit> consumed(economy->PowerUpsConsumed());
    economy->ReadyToLoad().OnNext(Rx::unit);
    Settle([&] { return economy->PowerUpsView->Count(Dto::PowerUp::MarkWord) == 5; });
    UseMarkWord();
    economy->CheckPowerUps().OnNext(Rx::unit);
    // One use takes the stock from 5 to 4. Had the first set-up still been listening, the click
    // would have been counted twice, here and in the metric below. The single-player bar has to
    // show the same stock.
    EXPECT_EQ(economy->PowerUpsView->Count(Dto::PowerUp::MarkWord), 4);
    EXPECT_EQ(economy->SinglePlayerPowerUpsView->Count(Dto::PowerUp::MarkWord), 4);
    EXPECT_EQ(events->Count("gmp_powerup_use"), 1);
    economy->FinishGame().OnNext(Rx::unit);
    Settle([&] { return !consumed.Values().empty(); });
    // Counts the PUT alone, because loading the balance asks the same path with GET.
    EXPECT_EQ(Sent("PUT", "/resources" + UserPath()), 1u);
    EXPECT_EQ(Economy().Balance(player).at("mark word"), 4);
}

TEST_F(ContextTest, ARoundsUsesAreReportedInOnePutAndSignalledOnce) {
    Economy().SetBalance(player, {{"mark word", 5}});
    economy->Setup(Services());
    Korvane::Testing::Recorder<Rx::Unit> consumed(economy->PowerUpsConsumed());
    // No balance is loaded first, so the count of requests to this path below covers the report
    // alone.
    UseMarkWord();
    UseMarkWord();
    economy->FinishGame().OnNext(Rx::unit);
    Settle([&] { return !consumed.Values().empty(); });
    const auto puts = RequestsTo("/resources" + UserPath());
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].Method, "PUT");
    // Two uses of the same power-up are merged into one entry with quantity 2.
    EXPECT_EQ(puts[0].Body, R"({"powerUps":[{"id":"mark word","quantity":2}]})");
    EXPECT_EQ(consumed.Values().size(), 1u);
    EXPECT_EQ(missionSignals, 1);
    SCOPED_TRACE("a game without uses reports nothing");
    // The count staying at one also shows that the reported uses were cleared; otherwise the
    // second game would send them again.
    economy->FinishGame().OnNext(Rx::unit);
    Settle();
    EXPECT_EQ(RequestsTo("/resources" + UserPath()).size(), 1u);
    EXPECT_EQ(missionSignals, 1);
}

// The program's scene hands in no input of its own: the set-up's mission updater hears the uses itself.
TEST_F(ContextTest, AGameWithUsesCountsForTheDailyPowerUpMissionsOfTheSetUp) {
    // With no factory given, the set-up has to pass the use on to its own mission service, which
    // is why this test keeps hold of the fake.
    economy->MissionPowerUpUsed = nullptr;
    auto services = Services();
    const auto missions = std::make_shared<Tallorin::Testing::FakeMissionService>();
    services.MissionService = missions;
    economy->Setup(services);
    Korvane::Testing::Recorder<Rx::Unit> consumed(economy->PowerUpsConsumed());
    economy->FinishGame().OnNext(Rx::unit);
    Settle();
    EXPECT_TRUE(missions->updates.empty()) << "a game without uses";
    UseMarkWord();
    UseMarkWord();
    economy->FinishGame().OnNext(Rx::unit);
    Settle([&] { return !consumed.Values().empty(); });
    ASSERT_EQ(missions->updates.size(), 1u) << "one update a game, however many uses";
    EXPECT_EQ(missions->updates[0], (Dashboard::Missions::MissionTask{Dashboard::MissionEvents::PowerupUsed, {}}));
}

TEST_F(ContextTest, AFailedReportEndsThatReportAloneAndLaterGamesAreStillReported) {
    economy->Setup(Services());
    Korvane::Testing::Recorder<Rx::Unit> consumed(economy->PowerUpsConsumed());
    const auto path = Api() + "/resources" + UserPath();
    // The first report is answered with a failure and the second with success, in that order.
    backend.AnswerInTurn("PUT", path, {Backend::Reply(500, "no"), Backend::Reply(200, "")});
    UseMarkWord();
    economy->FinishGame().OnNext(Rx::unit);
    Settle([&] { return RequestsTo("/resources" + UserPath()).size() == 1u; });
    // The request has arrived by now, but its answer may not have been handled; one more pass
    // gives the failure time to show any effect.
    Settle();
    EXPECT_TRUE(consumed.Values().empty());
    EXPECT_TRUE(reported.empty());
    // This report must still go out: had the error ended the stream behind FinishGame, no second
    // PUT would follow.
    UseMarkWord();
    economy->FinishGame().OnNext(Rx::unit);
    Settle([&] { return !consumed.Values().empty(); });
    EXPECT_EQ(RequestsTo("/resources" + UserPath()).size(), 2u);
}

TEST_F(ContextTest, RegainedFocusReasksTheNextRewardTimeOnlyWhileTheShopShows) {
    economy->Setup(Services());
    Settle();
    // Takes the count so far as a baseline, since the set-up may already have asked for the time.
    const auto asked = Sent("GET", "/rewards/next-reward-time" + UserPath());
    // The shop is still hidden from SetUp, so focus must not lead to a request; once it shows, the
    // same event leads to one more.
    focus.OnNext(true);
    Settle();
    EXPECT_EQ(Sent("GET", "/rewards/next-reward-time" + UserPath()), asked);
    scene->shop->Show();
    focus.OnNext(true);
    Settle([&] { return Sent("GET", "/rewards/next-reward-time" + UserPath()) == asked + 1; });
}

TEST_F(ContextTest, OpeningTheShopLoadsTheCatalogueAndTheBalanceAndShowsItsTop) {
    Economy().SetBalance(player, {{"coins", 250}});
    economy->Setup(Services());
    // Scrolled to the bottom first; 1 is the top of the list, so the check below can pass only if
    // opening moved it.
    scene->scroll->SetVerticalNormalizedPosition(0.0f);
    economy->OpenShop().OnNext(Rx::unit);
    EXPECT_EQ(scene->scroll->VerticalNormalizedPosition(), 1.0f);
    // The catalogue and the balance are two requests; either may answer first.
    Settle([&] { return scene->shop->Coins->GetText() == "250" && !RequestsTo("/shop/products").empty(); });
    EXPECT_EQ(RequestsTo("/shop/products").size(), 1u);
    // The balance may be asked for more than once while the shop opens, unlike the catalogue, so
    // only a lower bound is checked.
    EXPECT_GE(Sent("GET", "/resources" + UserPath()), 1u);
}

TEST_F(ContextTest, AClaimedRewardIsPublishedAnimatedAndRefreshesTheBalance) {
    // No waiting time is left, so the backend accepts the claim.
    Economy().SetNextRewardIn(player, std::chrono::seconds(0));
    economy->Setup(Services());
    Settle();
    scene->shop->Show();
    // Counted before the click, so that the refresh caused by the claim can be told from earlier
    // loads.
    const auto balances = Sent("GET", "/resources" + UserPath());
    economy->rewardSelectorView->RewardItems[1]->Button->Click();
    Settle([&] { return events->Count("nav_dailybonus_claimed") == 1; });
    EXPECT_TRUE(scene->shop->RewardPanel->ActiveInHierarchy());
    const auto& awarded = economy->rewardSelectorView->RewardItems[1]->Amount->GetText();
    EXPECT_EQ(awarded.front(), 'x');
    Settle([&] { return Sent("GET", "/resources" + UserPath()) > balances; });
    // The test does not fix which kind of reward is given, so it looks through the six feedbacks
    // for the amount. The item shows it with an x and the feedback with a plus: x3 has to turn up
    // as +3.
    bool animated = false;
    for (const auto& feedback : {scene->resources->MarkWordFeedback, scene->resources->DoubleScoreFeedback,
                                 scene->resources->SuggestWordFeedback, scene->resources->TimeFreezeFeedback,
                                 scene->resources->GrantWordsFeedback, scene->resources->CoinsFeedback}) {
        animated = animated || feedback->Amount->GetText() == "+" + awarded.substr(1);
    }
    EXPECT_TRUE(animated);
    // A long frame lets the panel's showing time run out; the frames inside Settle take no time
    // and would leave it open.
    host.RunFrame(2.5f);
    EXPECT_FALSE(scene->shop->RewardPanel->ActiveInHierarchy());
}

TEST_F(ContextTest, AClaimAnswered601GivesTheRewardSectionBack) {
    // The next reward is five hours away, so the backend refuses the claim.
    Economy().SetNextRewardIn(player, std::chrono::hours(5));
    economy->Setup(Services());
    Settle();
    scene->shop->Show();
    economy->rewardSelectorView->RewardItems[0]->Button->Click();
    // While the claim is under way the reward section is drawn with its own sorting and the list
    // cannot be scrolled. Both have to be undone after the refusal, or the shop would stay locked.
    EXPECT_TRUE(economy->rewardSelectorView->RewardCanvas->OverrideSorting());
    EXPECT_FALSE(scene->scroll->Vertical());
    Settle([&] { return RequestsTo("/rewards" + UserPath()).size() == 1u; });
    Settle();
    host.RunFrame(2.5f);
    EXPECT_FALSE(economy->rewardSelectorView->RewardCanvas->OverrideSorting());
    EXPECT_TRUE(scene->scroll->Vertical());
    EXPECT_FALSE(scene->shop->RewardPanel->ActiveSelf());
    EXPECT_EQ(events->Count("nav_dailybonus_claimed"), 0);
}

TEST_F(ContextTest, AnyErrorOnTheBusHidesTheShopsBusyOverlay) {
    economy->Setup(Services());
    busy->Show();
    // The error has nothing to do with the shop; the overlay goes down all the same, so a failure
    // elsewhere cannot leave the player stuck behind it.
    errorBus.OnNext(std::make_exception_ptr(std::runtime_error("unrelated")));
    EXPECT_FALSE(busy->shown);
}

// The removal of ads is credited, but its flag cannot be read again: nothing is shown for it, the wait ends, and the
// failure is only logged.
TEST_F(ContextTest, ACreditedRemovalOfAdsWhoseFlagCannotBeReadAgainTakesTheBusyOverlayDown) {
    // The store signs its receipts with this signer and the backend is given the matching public
    // key below, so the purchase passes the backend's check. The lambda refers to the local
    // signer, and the store is reset in TearDown.
    Korvane::Testing::ReceiptSigner signer;
    auto& store = Native::Purchasing::Store::Device();
    store.SetSigner([&signer](const std::string& data) { return signer.Sign(data); });
    store.SetReceiptForm(Native::Purchasing::ReceiptForm::Editor);
    store.SetEnvelopeForAllForms(true);
    for (const auto& product : Backend::Economy::StandardCatalogue()) {
        // Products without a store id for this platform cannot be listed and are skipped.
        if (product.Ios) store.List({product.Ios->StoreProductId, {"$1", "", "", "USD", 1.0}, true});
    }
    Economy().SetReceiptKey(signer.PublicKeyPem());
    auto services = Services();
    Korvane::Testing::Recorder<std::exception_ptr> ignored(services.IgnorableErrorBus.AsObservable());
    economy->Setup(services);
    scene->shop->Show();
    economy->OpenShop().OnNext(Rx::unit);
    // Waits until the price has come from the store, so that the click starts a purchase of a
    // product that is already loaded.
    Settle([&] { return scene->shop->AdsFreePrice->GetText() != ""; });
    Settle();
    // Set after the loading, so that the failure hits the reading of the flag that follows the
    // purchase.
    adsDisabler->fail = true;
    scene->shop->BuyAdsFreeButton->Click();
    EXPECT_TRUE(busy->shown);
    Settle([&] { return !ignored.Values().empty(); });
    // The purchase itself stands in the backend. The failure goes to the ignorable bus and not to
    // the reported errors, so the player sees no error for something that was credited.
    EXPECT_TRUE(Economy().AdsFree(player));
    EXPECT_FALSE(busy->shown);
    EXPECT_TRUE(reported.empty());
    ASSERT_EQ(ignored.Values().size(), 1u);
    EXPECT_EQ(ErrorMessage(ignored.Values()[0]), "CouldNotFetchAdsFree");
}

// The economy is set up twice on purpose: a back-key subscription left from the first would open
// the popup a second time and make the count 2.
TEST_F(ContextTest, TheBackKeyOnTheShopOpensTheExitPopupOncePerPress) {
    economy->Setup(Services());
    economy->Setup(Services());
    scene->shop->Show();
    back->Press();
    EXPECT_EQ(exitPopups, 1);
}

}  // namespace
}  // namespace Korvane::Tallorin::Metagame::Testing
