/*
 * Tests the presenter that switches the dashboard between its home, matches and shop tabs. The
 * fixture assembles the views, the navigation bar and the recording services, saves a signed-in
 * user and gives everything to one presenter. Tests then either call a PresentWith method and read
 * the visible views as a short string, or tap a tab button and count signals, sounds and ad calls.
 * Tapping a tab only announces the choice and runs its effects; the tab itself appears when the
 * test calls the matching PresentWith method.
 */
#include "Dashboard/Delivery/Presentation/DashboardPresenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Dashboard/Delivery/Engine/DashboardFrameScene.h"
#include "Dashboard/Delivery/Engine/MatchesScene.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/Host.h"
#include "Platform/Storage/InMemoryPreferences.h"
#include "Platform/Ui/Assembly.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/EventSystem.h"
#include "Services/Infrastructure/EngineCredentialsService.h"
#include "Support/InMemorySecureStorage.h"
#include "Support/Recorder.h"
#include "Support/RegistryFakes.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Presentation {
namespace {

using Korvane::Engine::GameObject;
using Korvane::Testing::Recorder;
using BusyScreenView = Authentication::Delivery::Engine::BusyScreenView;

// Whether the player finished the tutorial; nothing else is asked of it.
class TutorialAccount final : public Tallorin::Testing::InertAccountService {
public:
    bool GetTutorialFinished() override { return finished; }
    // Public so that a test can change the answer between two presentations.
    bool finished = false;
};

std::shared_ptr<BusyScreenView> BusyScreen(GameObject& parent, const char* name) {
    auto object = Ui::Assembly::Hidden(Ui::Assembly::Stretched(parent, name));
    return object->AddComponent<BusyScreenView>();
}

// The dashboard as its scene holds it: the frame with the top bar and home tab, the matches tab, the shop tab and
// the navigation bar at the bottom, on a canvas over the shipped settings, for a signed-in player.
class DashboardPresenterTest : public ::testing::Test {
protected:
    // The order follows the dependencies. The frame comes first because the tabs, the busy screens
    // and the navigation bar are children of its object. The matches busy screen is made before
    // the matches tab, which takes it, and the presenter comes last because it takes all of them.
    // Nothing is shown here, so each test chooses the first tab itself.
    DashboardPresenterTest() {
        canvas = host.CreateObject("DashboardCanvas");
        canvas->Transform().Stretch();
        canvas->AddComponent<Ui::Canvas>();
        frame = Engine::BuildDashboardFrame(*canvas, Engine::DashboardFrameSettings::Load(shipped));
        auto& root = frame.Dashboard->Object();
        matchesBusy = BusyScreen(root, "MatchesBusyScreen");
        matches = Engine::BuildMatchesTab(root, Engine::MatchesSettings::Load(shipped), matchesBusy).Matches;
        shop = Ui::Assembly::Hidden(Ui::Assembly::Stretched(root, "Shop"))
                   ->AddComponent<Metagame::Delivery::Engine::ShopView>();
        shopBusy = BusyScreen(root, "ShopBusyScreen");
        BuildNavigationBar(root);
        sounds = host.CreateObject("Sounds")->AddComponent<Shell::Audio::SFXManager>();
        auto source = sounds->Object().AddComponent<Audio::AudioSource>();
        source->SetClip(std::make_shared<Audio::AudioClip>("standard", 0.5f));
        // Only the standard sound is set up, the one these tests count.
        sounds->StandardButton = source;
        bgm = host.CreateObject("Music")->AddComponent<Shell::Audio::BgmManager>();
        bgm->Home = bgm->Object().AddComponent<Audio::AudioSource>();
        // Gives the player an id, which the default avatar is chosen from in the last test.
        credentials->Save(Services::Dtos::User{.Id = 4242, .Username = "pat", .Session = "s=1"});
        presenter = std::make_unique<DashboardPresenter>(
            frame.Dashboard, frame.Home, matches, shop, bar, frame.TopBar, shopBusy, sounds,
            std::make_shared<Shell::Navigation::NavigationMetrics>(metrics), ads, bgm, credentials, account,
            particles);
        host.RunFrame(0.0f);
    }

    void BuildNavigationBar(GameObject& root) {
        auto object = Ui::Assembly::Child(root, "NavigationBar", Ui::Assembly::Bottom, {1080.0f, 200.0f},
                                          {0.0f, 100.0f});
        // The bar is inactive before its view is added, so the view is not active while its
        // buttons and animators are still unset.
        object->SetActive(false);
        bar = object->AddComponent<Engine::NavigationBarView>();
        // Builds one tab and fills the bar's button and animator fields through the references.
        // The object is returned because the matches tab needs two more children. Tabs are 300
        // wide and set 360 apart, which leaves 60 between neighbours, so a tap in the middle of
        // one cannot land on another.
        const auto tab = [&](const char* name, float x, std::shared_ptr<Ui::Button>& button,
                             std::shared_ptr<Ui::Animator>& animator) {
            auto tabObject = Ui::Assembly::Child(*object, name, Ui::Assembly::Center, {300.0f, 180.0f}, {x, 0.0f});
            Ui::Assembly::AddImage(*tabObject, name, true);
            button = tabObject->AddComponent<Ui::Button>();
            animator = tabObject->AddComponent<Ui::Animator>();
            return tabObject;
        };
        auto matchesTab = tab("MatchesTab", -360.0f, bar->MatchesButton, bar->MatchesAnimator);
        tab("HomeTab", 0.0f, bar->HomeButton, bar->HomeAnimator);
        tab("ShopTab", 360.0f, bar->ShopButton, bar->ShopAnimator);
        // Two markers that belong to the matches tab alone, since it is the one that can be closed
        // to a player.
        bar->MatchesEnabled = matchesTab->CreateChild("Enabled");
        bar->MatchesDisabled = matchesTab->CreateChild("Disabled");
    }
    void Tap(const std::shared_ptr<Ui::Button>& button) {
        events.Tap(Ui::EventSystem::ScreenCenter(button->Object()));
        host.RunFrame(0.02f);
    }
    // Which of the frame, home, matches, shop, top bar and navigation bar show.
    std::string Shown() const {
        std::string shown;
        // The order here fixes the meaning of each position: "XX--XX" is the home tab with both
        // bars, and "X--XXX" the shop tab with both bars. The navigation bar is asked for its
        // state in the hierarchy, so it also counts as hidden when the dashboard above it is.
        for (const bool on : {frame.Dashboard->IsShown(), frame.Home->IsActive(), matches->IsActive(),
                              shop->IsActive(), frame.TopBar->IsShown(), bar->Object().ActiveInHierarchy()}) {
            shown += on ? 'X' : '-';
        }
        return shown;
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& event : metrics->events) names.push_back(event.name);
        return names;
    }

    Korvane::Engine::Host host;
    Ui::EventSystem events{host};
    std::shared_ptr<GameObject> canvas;
    Storage::FileResources shipped{Storage::FileResources::DefaultRoot()};
    Engine::DashboardFrame frame;
    std::shared_ptr<BusyScreenView> matchesBusy, shopBusy;
    std::shared_ptr<Engine::MatchesView> matches;
    std::shared_ptr<Metagame::Delivery::Engine::ShopView> shop;
    std::shared_ptr<Engine::NavigationBarView> bar;
    std::shared_ptr<Shell::Audio::SFXManager> sounds;
    std::shared_ptr<Shell::Audio::BgmManager> bgm;
    std::shared_ptr<Tallorin::Testing::RecordingMetricsService> metrics =
        std::make_shared<Tallorin::Testing::RecordingMetricsService>();
    std::shared_ptr<Tallorin::Testing::FakeAdsServices> ads = std::make_shared<Tallorin::Testing::FakeAdsServices>();
    std::shared_ptr<Services::Infrastructure::EngineCredentialsService> credentials =
        std::make_shared<Services::Infrastructure::EngineCredentialsService>(
            "prod", std::make_shared<Storage::InMemoryPreferences>(),
            std::make_shared<Korvane::Testing::InMemorySecureStorage>());
    std::shared_ptr<TutorialAccount> account = std::make_shared<TutorialAccount>();
    std::shared_ptr<EngineUIParticleSystem> particles =
        host.CreateObject("Particles")->AddComponent<EngineUIParticleSystem>();
    // Declared last and so destroyed first, before the views and services it was given.
    std::unique_ptr<DashboardPresenter> presenter;
};

TEST_F(DashboardPresenterTest, TheMatchesTabOpensOnlyForAPlayerWithMatchesOrAFinishedTutorial) {
    struct Case {
        const char* name;
        bool tutorialFinished, hasMatches;
        bool enabled;
    };
    // The tab is open if either condition holds. The last case repeats the first after three open
    // ones, so a presenter that kept an earlier answer would fail it.
    const Case cases[] = {
        {"a new player", false, false, false},
        {"the tutorial finished", true, false, true},
        {"with matches", false, true, true},
        {"both", true, true, true},
        {"the matches gone after a log-out", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Changed after the presenter was built, so the answer has to be asked for again and not
        // kept from construction.
        account->finished = c.tutorialFinished;
        // Tells the presenter in both directions, because the same presenter goes through all the
        // cases and would otherwise remember the matches of an earlier one.
        c.hasMatches ? presenter->HasMatches() : presenter->HasNoMatches();
        // Home and shop are the tabs from which the matches button can be tapped, so its state is
        // checked on both.
        for (const char* tab : {"home", "shop"}) {
            SCOPED_TRACE(tab);
            std::string(tab) == "home" ? presenter->PresentWithHome() : presenter->PresentWithShop();
            EXPECT_EQ(bar->MatchesEnabled->ActiveSelf(), c.enabled);
            EXPECT_EQ(bar->MatchesDisabled->ActiveSelf(), !c.enabled);
            EXPECT_EQ(bar->MatchesButton->Interactable(), c.enabled);
            // Closes the tab so that the next presentation sets the button up afresh.
            presenter->Close();
        }
    }
    Recorder<Rx::Unit> selected(presenter->OnMatchesSelected());
    // The last case left the player without matches and without the tutorial, so the button is
    // disabled here.
    presenter->PresentWithHome();
    Tap(bar->MatchesButton);
    EXPECT_TRUE(selected.Values().empty()) << "a disabled tab takes no tap";
}

TEST_F(DashboardPresenterTest, EachTabShowsItsViewsWithItsBannerAndItsEvent) {
    Recorder<Rx::Unit> ready(presenter->OnReady());
    presenter->PresentWithHome();
    EXPECT_EQ(Shown(), "XX--XX");
    EXPECT_EQ(ready.Values().size(), 1u);
    // Takes away the tab and the top bar but leaves the frame and the navigation bar, ready for
    // the next tab.
    presenter->Close();
    EXPECT_EQ(Shown(), "X----X");

    // With matches the tab is open to the player, so the button that cannot be pressed below is
    // due to the tab being shown and not to a closed tab.
    presenter->HasMatches();
    presenter->PresentWithMatches();
    EXPECT_EQ(Shown(), "X-X-XX");
    EXPECT_FALSE(bar->MatchesButton->Interactable()) << "the shown tab stays pressed";
    // Unlike Close, this leaves the top bar in place: "X---XX" and not "X----X".
    presenter->CloseShopAndMatches();
    EXPECT_EQ(Shown(), "X---XX");

    // Shown beforehand so that the check below sees presenting the shop take it away.
    shopBusy->Show();
    presenter->PresentWithShop();
    EXPECT_EQ(Shown(), "X--XXX");
    EXPECT_FALSE(shopBusy->IsShown());
    presenter->CloseAll();
    EXPECT_EQ(Shown(), "------");

    // The two banner calls stand next to each other, so closing the home tab in between made no ad
    // call of its own.
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowBanner banner_dashboard", "ShowBanner banner_matches",
                                                    "HideBanner"}));
    EXPECT_EQ(Events(), (std::vector<std::string>{"nav_dashboard", "nav_matches", "nav_shop"}));
    EXPECT_EQ(ready.Values().size(), 1u) << "only the home tab is a ready signal";
}

TEST_F(DashboardPresenterTest, HomeWithTheMusicResetMakesTheHomeTrackCurrent) {
    presenter->PresentWithHomeAndResetBGM();
    // Compares the source itself, so another source playing the same music would not do.
    EXPECT_EQ(bgm->CurrentTrack(), bgm->Home);
    EXPECT_EQ(Shown(), "XX--XX");
}

TEST_F(DashboardPresenterTest, TheTabButtonsRunTheirEffectsOnceForAllListeners) {
    // Without matches the matches button would be disabled and the tap further down would do
    // nothing.
    presenter->HasMatches();
    presenter->PresentWithHome();
    // Two listeners on one signal: both must hear the tap, yet the sound starts only once.
    Recorder<Rx::Unit> shopTaps(presenter->OnShopSelected()), shopAgain(presenter->OnShopSelected());
    Recorder<Rx::Unit> matchesTaps(presenter->OnMatchesSelected());
    Recorder<Rx::Unit> homeTaps(presenter->OnHomeSelected());
    // Presenting the home tab already asked for a banner; clearing the list leaves only what the
    // taps cause.
    ads->calls.clear();

    Tap(bar->ShopButton);
    EXPECT_EQ(shopTaps.Values().size(), 1u);
    EXPECT_EQ(shopAgain.Values().size(), 1u);
    EXPECT_EQ(sounds->StandardButton->Starts(), 1);
    // The top bar and the banner go at the tap itself, as the test has not presented the shop.
    EXPECT_FALSE(frame.TopBar->IsShown());
    EXPECT_EQ(ads->calls, std::vector<std::string>{"HideBanner"});

    // The tap brings back the top bar that the shop tap hid and puts up the busy screen, which
    // covers the time until the matches are presented.
    Tap(bar->MatchesButton);
    EXPECT_EQ(matchesTaps.Values().size(), 1u);
    EXPECT_EQ(sounds->StandardButton->Starts(), 2);
    EXPECT_TRUE(frame.TopBar->IsShown());
    EXPECT_TRUE(matchesBusy->IsShown());
    EXPECT_FALSE(bar->MatchesButton->Interactable()) << "locked until the tab is presented";

    // Shop and matches were tapped but never presented, so home is still the current tab and its
    // button takes no tap.
    Tap(bar->HomeButton);
    EXPECT_TRUE(homeTaps.Values().empty()) << "the home tab shows, so its button is pressed";
    // Presenting another tab is what frees the home button.
    presenter->PresentWithShop();
    Tap(bar->HomeButton);
    EXPECT_EQ(homeTaps.Values().size(), 1u);
    // One start each for shop, matches and the second home tap; the ignored home tap made no
    // sound.
    EXPECT_EQ(sounds->StandardButton->Starts(), 3);
}

TEST_F(DashboardPresenterTest, TheTopBarShowsTheSignedInPlayersDefaultAvatar) {
    presenter->SetUserAvatar();
    // A second bar given the id directly serves as the expected result, so the test does not
    // depend on which avatar belongs to 4242.
    auto other = Engine::BuildDashboardFrame(*canvas, Engine::DashboardFrameSettings::Load(shipped));
    other.TopBar->SetDefaultAvatar(4242);
    // Stops here if the sizes differ, since the loop uses one index for both lists.
    ASSERT_EQ(frame.TopBar->DefaultProfileAvatar.size(), other.TopBar->DefaultProfileAvatar.size());
    int shown = 0;
    for (std::size_t i = 0; i < frame.TopBar->DefaultProfileAvatar.size(); ++i) {
        const bool on = frame.TopBar->DefaultProfileAvatar[i]->ActiveSelf();
        EXPECT_EQ(on, other.TopBar->DefaultProfileAvatar[i]->ActiveSelf());
        shown += on ? 1 : 0;
    }
    // Two bars with no avatar at all would also match each other, so exactly one has to be active.
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace Korvane::Tallorin::Dashboard::Delivery::Presentation
