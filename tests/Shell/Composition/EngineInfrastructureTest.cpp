/*
 * Checks the registry of engine-side services against a loopback backend: what gets built and in
 * which order, which accessors answer with the same object, which error bus a failure lands on and
 * what gets logged. Most tests make a registry with Build() and then drive it by hand, pushing
 * errors onto its buses or running frames on the fixture's host. The account and credential stores
 * belong to the whole process, so what one registry writes another reads, and a test that signs a
 * player in has to clear the credentials again. The last test stands outside the fixture and runs
 * in a child process, because it needs stores on disk and looks at what happens at exit.
 */
#include "Shell/Composition/EngineInfrastructure.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/Dashboard/FreeContinueService.h"
#include "Foundation/Utilities/Configuration.h"
#include "Common/Metagame/AdsDisabler.h"
#include "Metagame/Domain/Services/ResourcesService.h"
#include "Notifications/Game/LocalNotification/EditorLocalNotification.h"
#include "Notifications/Game/PushNotifications.h"
#include "Platform/Engine/Host.h"
#include "Platform/Native/ProductAnalyticsSdk.h"
#include "Platform/Storage/InMemoryPreferences.h"
#include "Platform/Storage/SqlitePreferences.h"
#include "Shell/Coordination/Navigator.h"
#include "Shell/Composition/ClassWideServices.h"
#include "Shell/ShellFakes.h"
#include "Support/ConsoleCapture.h"
#include "Support/InMemorySecureStorage.h"
#include "Support/Recorder.h"
#include "Support/TempDirectory.h"
#include "Support/TestBackendFixture.h"
#include "backend/World/Accounts.h"
#include "backend/World/Settings.h"

namespace Korvane::Tallorin::Shell::Composition {
namespace {

using Korvane::Testing::ConsoleCapture;
using Korvane::Testing::Recorder;
using Seconds = std::chrono::duration<double>;

using Testing::SdkEvents;

// Registries over the loopback backend. The class-wide services are built once for the whole program, on
// stores in memory and with analytics keys, so that the events reach the product-analytics SDK's record.
class EngineInfrastructureTest : public Korvane::Testing::LocalBackendFixture {
protected:
    // Has to come before the first Build(): once the class has been used it refuses other stores,
    // as the test of two registries checks with UseDeviceStores.
    static void SetUpTestSuite() { Testing::UseClassWideTestServices(); }

    // Each call makes a separate registry on the same host and the same loopback address, so a
    // test that needs two side by side calls it twice. The caller owns the result, and resetting
    // it ends that registry alone.
    std::unique_ptr<EngineInfrastructure> Build() {
        return std::make_unique<EngineInfrastructure>(
            Coordination::ServiceEndpoints::ForLocalBackend(backend.BaseUrl()), host);
    }

    // Tests step it with a delta of their choice, so timing checks do not depend on real time. As
    // a member of the fixture it outlives the registries, which are locals of the test bodies.
    Engine::Host host;
};

// The list of steps is compared whole, so adding, dropping or moving a step in the registry fails
// here until the list is changed with it. An entry that names several services, such as the one
// with the five metrics, is a single step.
TEST_F(EngineInfrastructureTest, BuildsEveryServiceInItsOrderAndSendsNothing) {
    const auto registry = Build();
    const std::vector<std::string> order{
        "Ixtal, Matches, Orvu, AccountSettings, Monolith, Platform",
        "device tag ios",
        "EngineReactiveWebLogger, TallorinWebClientRequestProxy",
        "401 client",
        "plain client",
        "one-second timeline",
        "error bus",
        "EngineInstallationIdProvider",
        "HttpLoginService",
        "AuthenticatedWebClient",
        "EngineAdsMetrics",
        "EngineAdsDisabler",
        "EngineFreeContinue",
        "EngineAdsService",
        "ignorable error bus",
        "UserMetrics, NavigationMetrics, MatchMetrics, GameplayMetrics, ShopMetrics",
        "TimeService",
        "HttpMatchService",
        "HttpTurnService",
        "RateAppService",
        "HttpUserService",
        "HttpSocialService",
        "EngineSupportService",
        "HttpDashboardService",
        "EditorPushNotifications",
        "FriendDynamicLink, FriendRequestThroughLink",
        "HttpFriendsService",
        "HttpShopService",
        "HttpResourcesService",
        "HttpRewardService",
        "EngineIAPShopService",
        "EngineLocalizationService",
        "HttpBoardService",
        "EngineQuestService",
        "EngineMissionService",
        "EngineMissionsTimeService",
        "HttpQuestAvailabilityService",
        "HttpBadgeService",
        "StoryMetrics",
        "HttpAccountService",
        "RxDeviceBackService",
        "PopupPresenter",
        "EngineAppleLogin",
        "HttpFetchImageService",
        "EngineRewardTimeService",
        "HttpTutorialService",
        "EngineMissionsMetrics",
        "LocalNotificationService",
        "ErrorLogger",
        "SharedCredentials",
    };
    EXPECT_EQ(registry->BuildSteps(), order);
    // Five frames of 0.1 s give work put off to a later frame the chance to run, so that a request
    // deferred during construction would show up too and not just one sent at once.
    for (int frame = 0; frame < 5; ++frame) host.RunFrame(0.1f);
    EXPECT_TRUE(backend.Requests().empty()) << "building the registry sends no request";
    // Expected to be null, which is why it is missing from the table of entries below.
    EXPECT_EQ(registry->ErrorMetrics(), nullptr);

    const auto& r = *registry;
    // Raw addresses as const void* let pointers to unrelated service types share one table. The
    // name serves only to tell which entry was null when the check fails.
    const std::vector<std::pair<const char*, const void*>> entries{
        {"InstallationIdProvider", r.InstallationIdProvider().get()},
        {"InMemoryAccountService", r.InMemoryAccountService().get()},
        {"CredentialsService", r.CredentialsService().get()},
        {"UserService", r.UserService().get()},
        {"LoginService", r.LoginService().get()},
        {"SocialService", r.SocialService().get()},
        {"PushNotifications", r.PushNotifications().get()},
        {"AdsServices", r.AdsServices().get()},
        {"NavigationMetrics", r.NavigationMetrics().get()},
        {"UserMetrics", r.UserMetrics().get()},
        {"AdsMetrics", r.AdsMetrics().get()},
        {"MatchMetrics", r.MatchMetrics().get()},
        {"GameplayMetrics", r.GameplayMetrics().get()},
        {"ShopMetrics", r.ShopMetrics().get()},
        {"StoryMetrics", r.StoryMetrics().get()},
        {"TimeService", r.TimeService().get()},
        {"MatchService", r.MatchService().get()},
        {"TurnService", r.TurnService().get()},
        {"SupportService", r.SupportService().get()},
        {"DashboardService", r.DashboardService().get()},
        {"FriendLinkService", r.FriendLinkService().get()},
        {"FriendRequestService", r.FriendRequestService().get()},
        {"FriendsService", r.FriendsService().get()},
        {"ShopService", r.ShopService().get()},
        {"AppRater", r.AppRater().get()},
        {"ResourcesService", r.ResourcesService().get()},
        {"RewardService", r.RewardService().get()},
        {"ShopIAPService", r.ShopIAPService().get()},
        {"LocalNotificationService", r.LocalNotificationService().get()},
        {"LocalizationService", r.LocalizationService().get()},
        {"QuestAvailability", r.QuestAvailability().get()},
        {"BoardService", r.BoardService().get()},
        {"QuestService", r.QuestService().get()},
        {"MissionService", r.MissionService().get()},
        {"MissionsTimeService", r.MissionsTimeService().get()},
        {"BadgeService", r.BadgeService().get()},
        {"SharedCredentials", r.SharedCredentials().get()},
        {"AccountService", r.AccountService().get()},
        {"DeviceBackService", r.DeviceBackService().get()},
        {"PopupPresenterService", r.PopupPresenterService().get()},
        {"AppleLoginService", r.AppleLoginService().get()},
        {"FetchImageService", r.FetchImageService().get()},
        {"RewardTimeService", r.RewardTimeService().get()},
        {"TutorialService", r.TutorialService().get()},
        {"MissionMetrics", r.MissionMetrics().get()},
        {"AdsDisabler", r.AdsDisabler().get()},
        {"GameAdsDisabler", r.GameAdsDisabler().get()},
        {"GameFreeContinueService", r.GameFreeContinueService().get()},
        {"DashboardFreeContinueService", r.DashboardFreeContinueService().get()},
        {"AuthenticatedWebClient", r.AuthenticatedWebClient().get()},
        {"Connection", r.Connection().get()},
    };
    for (const auto& [name, entry] : entries) EXPECT_NE(entry, nullptr) << name;
    EXPECT_NE(r.AccountService(), r.InMemoryAccountService()) << "the backend's account settings and the device's";
}

// The economy's spending report goes wrong without a signed-in player; its failure must reach this registry's
// error bus, not the ignorable one.
TEST_F(EngineInfrastructureTest, TheEconomyReportsItsFailuresOnTheRegistrysErrorBus) {
    const auto registry = Build();
    // Both recorders are in place before the spending starts, so an error raised already while
    // subscribing is caught as well.
    Recorder<std::exception_ptr> bus(registry->ErrorBus().AsObservable());
    Recorder<std::exception_ptr> ignorable(registry->IgnorableErrorBus().AsObservable());
    // This test saves no credentials, and the store is shared by the process. The failure
    // therefore depends on earlier tests having left the store cleared.
    Recorder<Rx::Unit> spent(registry->ResourcesService()->ConsumeResource("coins", 1));
    host.RunFrame(0.01f);
    // Exactly one: the same failure put on the bus twice would be counted and logged twice.
    EXPECT_EQ(bus.Values().size(), 1u);
    EXPECT_TRUE(ignorable.Values().empty()) << "two buses apart";
}

TEST_F(EngineInfrastructureTest, PushRegistrationAnswersTheEmptyTokenAndLocalNotificationsAreTheEditors) {
    const auto registry = Build();
    ASSERT_NE(registry->PushNotifications(), nullptr);
    // No frame runs between this subscription and the checks, so the empty token and the
    // completion both have to arrive at once.
    Recorder<std::string> token(registry->PushNotifications()->Register());
    EXPECT_EQ(token.Values(), std::vector<std::string>{""});
    EXPECT_TRUE(token.Completed());
    // The accessor hands out the service's interface, so the concrete type is tested by a cast
    // that gives null for another implementation.
    EXPECT_NE(std::dynamic_pointer_cast<Services::Infrastructure::LocalNotification::EditorLocalNotification>(
                  registry->LocalNotificationService()),
              nullptr);
}

// One object answers as both ads-free flags, and one in both free-continue roles: what one fetches, the other
// reads.
TEST_F(EngineInfrastructureTest, OneObjectBehindBothAdsFreeFlagsAndBehindBothFreeContinueRoles) {
    const auto registry = Build();
    ASSERT_NE(registry->AdsDisabler(), nullptr);
    ASSERT_NE(registry->GameFreeContinueService(), nullptr);
    // The cast turns the one interface pointer into the other before comparing, since two bases of
    // one object may lie at different addresses.
    EXPECT_EQ(static_cast<Game::Domain::Services::AdsDisabler*>(registry->AdsDisabler().get()),
              registry->GameAdsDisabler().get());
    // A dynamic_cast to void* gives the address of the complete object, so two interface pointers
    // into it compare equal even when their base parts lie apart.
    EXPECT_EQ(dynamic_cast<void*>(registry->GameFreeContinueService().get()),
              dynamic_cast<void*>(registry->DashboardFreeContinueService().get()));

    const auto id = world.Accounts().AddUser({.Email = "registry@example.com"});
    const auto issued = world.Accounts().SignIn(id);
    // The session and tokens are the ones the backend has just issued, so the two fetches below
    // are made as this player. An expiry a day ahead keeps the stored token current for the length
    // of the test.
    registry->CredentialsService()->Save({.Id = id,
                                          .Email = "registry@example.com",
                                          .Session = issued.Session,
                                          .jwt_token = issued.AccessToken,
                                          .refresh_token = issued.RefreshToken,
                                          .ExpirationTime = LocalClock::Now() + std::chrono::hours(24)});
    world.Get<Backend::Settings>().SetFlag(id, "AdsFree", true);
    world.Get<Backend::Settings>().SetFreeContinues(id, 2);
    Recorder<Rx::Unit> adsFree(registry->AdsDisabler()->Fetch());
    Recorder<Rx::Unit> continues(registry->DashboardFreeContinueService()->Fetch());
    // The fetches run side by side, and the wait goes on until both have ended.
    PumpUntil([&] { return adsFree.Ended() && continues.Ended(); });
    // The store is class-wide, so a player left in it would still be signed in for later tests.
    // Clearing it before the checks also shows that the fetched flag and amount are kept by the
    // services and can be read with nobody signed in.
    registry->CredentialsService()->Clear();
    EXPECT_TRUE(registry->GameAdsDisabler()->UserHasAdsFree());
    EXPECT_EQ(registry->GameFreeContinueService()->Amount(), 2);
}

TEST_F(EngineInfrastructureTest, TwoRegistriesShareTheClassWideStoresAndNothingElse) {
    const auto first = Build();
    const auto second = Build();
    // The stores are compared between the registries and with the static accessors, so all three
    // roads have to lead to one object. The web client and the popup presenter stand for what each
    // registry builds for itself.
    EXPECT_EQ(first->InMemoryAccountService(), second->InMemoryAccountService());
    EXPECT_EQ(first->CredentialsService(), second->CredentialsService());
    EXPECT_EQ(first->InMemoryAccountService(), EngineInfrastructure::StaticInMemoryAccountService());
    EXPECT_EQ(first->CredentialsService(), EngineInfrastructure::StaticCredentialsService());
    EXPECT_NE(first->AuthenticatedWebClient(), second->AuthenticatedWebClient());
    EXPECT_NE(first->PopupPresenterService(), second->PopupPresenterService());
    EXPECT_FALSE(EngineInfrastructure::UseDeviceStores({})) << "the stores are fixed once the class was used";

    // Written through one registry and read through the other. The amount goes in as the number 40
    // and comes back as the text "40".
    first->InMemoryAccountService()->SetCoinsAmount(40);
    EXPECT_EQ(second->InMemoryAccountService()->GetCoinsAmount(), "40");
}

// The logger listens to both buses before anything else, so an error is counted and logged once, before any
// route presents it.
TEST_F(EngineInfrastructureTest, AnErrorIsCountedAndLoggedOnceBeforeTheNavigatorPresentsIt) {
    const auto registry = Build();
    ConsoleCapture console;
    // The SDK's record runs on through the whole program, so the checks compare with a starting
    // count and not with zero.
    const int before = SdkEvents("err_reported_error");
    registry->ErrorBus().OnNext(std::make_exception_ptr(std::runtime_error("before any route")));
    EXPECT_EQ(SdkEvents("err_reported_error"), before + 1);
    EXPECT_EQ(console.Lines(), std::vector<std::string>{"runtime_error: before any route"});

    auto journal = Testing::NewJournal();
    // The navigator subscribes to the bus only now, after the logger did so while the registry was
    // built. The order of subscription is what the journal below makes visible.
    Coordination::Navigator navigator(std::make_shared<Testing::RecordingLoader>(journal),
                                      std::make_shared<Testing::RecordingErrorPresenter>(journal),
                                      registry->ErrorBus().AsObservable(), {});
    Rx::Subject<Rx::Unit> trigger;
    navigator
        .Navigate(
            trigger.AsObservable(), [] {},
            [journal, before] {
                // Writes down the count at the moment the route closes. It reads 2, the error
                // before any route and the one with a route; if the navigator heard the second
                // error before the logger did, it would read 1.
                journal->push_back("close, counted " + std::to_string(SdkEvents("err_reported_error") - before));
            },
            Rx::Observable<Rx::Unit>::Never(), nullptr)
        .OnOtherError([] {});
    // Starts the route. What it waits for is an observable that never fires, so the route is still
    // under way when the error arrives, and what the start wrote is dropped from the journal.
    trigger.OnNext(Rx::unit);
    journal->clear();
    registry->ErrorBus().OnNext(std::make_exception_ptr(std::runtime_error("with a route")));
    EXPECT_EQ(*journal,
              (std::vector<std::string>{"close, counted 2", "DeactivateLoading", "present std::runtime_error"}));
    EXPECT_EQ(SdkEvents("err_reported_error"), before + 2);
    // One line for each of the two errors; a logger subscribed twice would give more.
    EXPECT_EQ(console.Lines().size(), 2u);

    // The ignorable bus has an event name of its own, so its errors are counted apart from the
    // reported ones, though they go to the same console.
    const int ignoredBefore = SdkEvents("err_ignored_error");
    registry->IgnorableErrorBus().OnNext(std::make_exception_ptr(std::runtime_error("only logged")));
    EXPECT_EQ(SdkEvents("err_ignored_error"), ignoredBefore + 1);
    EXPECT_EQ(console.Lines().size(), 3u);
}

TEST_F(EngineInfrastructureTest, AnotherRegistryLogsItsOwnBusesOnly) {
    const auto first = Build();
    auto second = Build();
    ConsoleCapture console;
    // Ended before the error is sent: the first registry's logging has to survive the end of the
    // other, and the error must give one line, not two.
    second.reset();
    first->ErrorBus().OnNext(std::make_exception_ptr(std::runtime_error("once")));
    EXPECT_EQ(console.Lines(), std::vector<std::string>{"runtime_error: once"});
}

// The mission and reward countdowns share one timer of the host's clock, ticking once a second however fast
// the frames come.
TEST_F(EngineInfrastructureTest, TheOneSecondTimelineTicksOnceASecondAtAnyFrameRate) {
    for (const double fps : {2.0, 24.0, 60.0, 144.0}) {
        SCOPED_TRACE(fps);
        const auto registry = Build();
        Recorder<Seconds> mission(registry->OneSecondTimeline());
        const auto delta = static_cast<float>(1.0 / fps);
        const auto runFor = [&](double seconds) {
            // Adding 0.5 rounds to the nearest whole frame where the cast alone would cut off. For
            // 1.5 s this gives 3 frames at 2 fps, 36 at 24, 90 at 60 and 216 at 144.
            for (int i = 0; i < static_cast<int>(seconds * fps + 0.5); ++i) host.RunFrame(delta);
        };
        runFor(1.5);
        // Joins halfway between two ticks. With a timer of its own it would tick at 2.5 s and have
        // one value by the end; on the shared timer it has two.
        Recorder<Seconds> reward(registry->OneSecondTimeline());
        runFor(1.5);
        // A delta such as 1/60 is not exact in a float, so the sum of the frames can end just
        // short of 3 s. This extra hundredth of a second carries it over the third tick without
        // coming near a fourth.
        host.RunFrame(0.01f);
        EXPECT_EQ(mission.Values(), (std::vector<Seconds>{Seconds(1.0), Seconds(1.0), Seconds(1.0)}));
        EXPECT_EQ(reward.Values(), (std::vector<Seconds>{Seconds(1.0), Seconds(1.0)}))
            << "a late listener ticks with the first one's timer, at 2 s and 3 s";
    }
}

// At the process's end the device's stores close with the class-wide services, so a change not yet saved reaches
// the disk while the folder made for the stores before them is still there. The process is a child of its own:
// what happens at exit is what is under test.
TEST(EngineInfrastructureExitTest, TheDeviceStoresCloseBeforeTheirFolderGoes) {
    // In this style the child starts the test program afresh and runs this test alone, so the
    // class-wide services are still unused there and UseDeviceStores can set the stores.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The key is read straight from the file after exit, past the account service, so the check
    // sees what was written and not what was held in memory.
    static constexpr const char* coinsKey = "Korvane.Tallorin.Metagame.Infrastructure.Coins";
    // As a test device's folder: made first, removed at exit, after reading what reached the disk.
    struct DeviceFolder {
        Korvane::Testing::TempDirectory directory;
        // The body of a destructor runs before the members are destroyed, so the directory still
        // exists while the file is opened and read. The default of -1 tells a missing value from a
        // saved one, and the text goes to stderr because that is the output EXPECT_EXIT matches.
        ~DeviceFolder() {
            const auto onDisk = Storage::SqlitePreferences::Open(directory.Path());
            std::cerr << "coins on disk: " << onDisk->GetInt(coinsKey, -1) << std::endl;
        }
    };
    // Static objects are destroyed in the reverse order of their construction. The folder is made
    // before the class-wide services, so at std::exit they close first and write the 70, and only
    // then does the folder's destructor read it and remove the directory. Made after them, the
    // folder would go first and the change could not be saved.
    EXPECT_EXIT(
        {
            static const DeviceFolder folder;
            EngineInfrastructure::UseDeviceStores({Storage::SqlitePreferences::Open(folder.directory.Path()),
                                                   std::make_shared<Korvane::Testing::InMemorySecureStorage>()});
            EngineInfrastructure::StaticInMemoryAccountService()->SetCoinsAmount(70);  // not saved
            std::exit(0);
        },
        ::testing::ExitedWithCode(0),
        ::testing::AllOf(::testing::HasSubstr("coins on disk: 70"),
                         ::testing::Not(::testing::HasSubstr("cannot be saved"))));
}

}  // namespace
}  // namespace Korvane::Tallorin::Shell::Composition
