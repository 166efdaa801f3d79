/*
 * Checks the navigation bar alone on its own host: which tabs take a tap, which marks and icons
 * show, and what the tab buttons send out. BarScene wires a hidden bar by hand, and each test
 * opens it with one of the ShowWith methods before looking at it. Two pieces of state decide most
 * results: the current tab, whose button is locked, and whether there are matches, without which
 * the matches button is locked too. The second outlasts a change of tab and even hiding the bar.
 */
#include "Dashboard/Delivery/Engine/NavigationBarView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Platform/Engine/Host.h"
#include "Support/Recorder.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {
namespace {

using Korvane::Engine::GameObject;
using Screen = NavigationBarView::Screen;

// The bar as the dashboard scene holds it: three tab buttons with their animators, the matches badge, the shop's
// reward marks and the two looks of the matches icon. It starts hidden, as the dashboard opens it.
struct BarScene {
    BarScene() {
        auto root = host.CreateObject("NavigationBar");
        // Made inactive before the component is added, so the opening that enabling the bar causes
        // waits until the buttons, animators and marks below are in place.
        root->SetActive(false);
        bar = root->AddComponent<NavigationBarView>();
        // Writes the new button and animator straight into the bar's fields through the
        // references, and returns the tab's object so that marks can be hung under it.
        const auto tab = [&](const char* name, std::shared_ptr<Ui::Button>& button,
                             std::shared_ptr<Ui::Animator>& animator) {
            auto object = root->CreateChild(name);
            button = object->AddComponent<Ui::Button>();
            animator = object->AddComponent<Ui::Animator>();
            return object;
        };
        auto matches = tab("Matches", bar->MatchesButton, bar->MatchesAnimator);
        tab("Home", bar->HomeButton, bar->HomeAnimator);
        auto shop = tab("Shop", bar->ShopButton, bar->ShopAnimator);
        bar->MatchNotificationIdle = matches->CreateChild("NotificationIdle");
        bar->MatchNotificationHighlight = matches->CreateChild("NotificationHighlight");
        bar->MatchesEnabled = matches->CreateChild("Enabled");
        bar->MatchesDisabled = matches->CreateChild("Disabled");
        bar->ShopNotificationIdle = shop->CreateChild("NotificationIdle");
        bar->ShopNotificationHighlight = shop->CreateChild("NotificationHighlight");
        // The list copies the shared pointers, but the copies point to the same objects, so hiding
        // them here hides the bar's marks. The two looks of the matches icon are left for the bar
        // to set.
        for (const auto& mark : {bar->MatchNotificationIdle, bar->MatchNotificationHighlight, bar->ShopNotificationIdle,
                                 bar->ShopNotificationHighlight}) {
            mark->SetActive(false);
        }
    }

    // Which buttons take a tap: matches, home, shop.
    std::string Interactable() const {
        // One character for each button in a fixed order: "T-T" means that matches and shop take a
        // tap and home does not.
        std::string taps;
        for (const auto& button : {bar->MatchesButton, bar->HomeButton, bar->ShopButton}) {
            taps += button->Interactable() ? 'T' : '-';
        }
        return taps;
    }
    // Counts the parents as well, so a mark that is lit under a hidden bar reads as not shown.
    // Tests open the bar first for this reason.
    static bool Shown(const std::shared_ptr<GameObject>& object) { return object->ActiveInHierarchy(); }

    Korvane::Engine::Host host;
    std::shared_ptr<NavigationBarView> bar;
};

// GoogleTest makes a new fixture for each test, so no bar state passes from one test to the next.
class NavigationBarViewTest : public ::testing::Test, protected BarScene {};

TEST_F(NavigationBarViewTest, TheCurrentTabIsPressedAndTheMatchesTabTakesATapOnlyWithMatches) {
    struct Case {
        const char* name;
        // Runs on a new, still hidden bar, so each case has to open the bar itself.
        std::function<void(NavigationBarView&)> steps;
        Screen current;
        const char* interactable;  // matches, home, shop
    };
    const Case cases[] = {
        {"home without matches", [](NavigationBarView& v) { v.ShowWithHome(); }, Screen::Home, "--T"},
        {"home with matches",
         [](NavigationBarView& v) {
             v.ShowWithHome();
             v.EnableMatches();
         },
         Screen::Home, "T-T"},
        {"shop without matches", [](NavigationBarView& v) { v.ShowWithShop(); }, Screen::Shop, "-T-"},
        {"matches with matches",
         [](NavigationBarView& v) {
             // Traced through: home without matches gives "--T", enabling them gives "T-T", and
             // moving to the matches locks that tab and frees home, giving "-TT".
             v.ShowWithHome();
             v.EnableMatches();
             v.ShowWithMatches();
         },
         Screen::Matches, "-TT"},
        {"enabling the matches while on them keeps them pressed",
         [](NavigationBarView& v) {
             // The matches are current before they are enabled, so enabling must not unlock the
             // button of the tab already open.
             v.ShowWithMatches();
             v.EnableMatches();
         },
         Screen::Matches, "-TT"},
        {"back home from the matches, with matches",
         [](NavigationBarView& v) {
             v.ShowWithHome();
             v.EnableMatches();
             v.ShowWithMatches();
             v.ShowWithHome();
         },
         Screen::Home, "T-T"},
        {"back home from the matches, the matches gone",
         [](NavigationBarView& v) {
             v.ShowWithHome();
             v.EnableMatches();
             v.ShowWithMatches();
             // The false takes the matches away in the same step as the move. ShowWithHome, as in
             // the case before, would keep them and give "T-T".
             v.UpdateView(Screen::Home, false);
         },
         Screen::Home, "--T"},
        {"a lit badge enables the matches",
         [](NavigationBarView& v) {
             v.ShowWithShop();
             // Stands in for EnableMatches: the shop alone gives "-T-", and the lit badge turns
             // the first mark into a tap.
             v.SetMatchNotification(true);
         },
         Screen::Shop, "TT-"},
        {"disabling the matches",
         [](NavigationBarView& v) {
             v.ShowWithHome();
             v.EnableMatches();
             v.DisableMatches();
         },
         Screen::Home, "--T"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A separate scene for each case, because enabled matches would otherwise carry over into
        // the next one. The fixture's own bar is not used here.
        BarScene fresh;
        c.steps(*fresh.bar);
        EXPECT_EQ(fresh.bar->Current(), c.current);
        EXPECT_EQ(fresh.Interactable(), c.interactable);
    }
}

TEST_F(NavigationBarViewTest, TheMatchesIconLooksEnabledOrDisabled) {
    bar->ShowWithHome();
    bar->DisableMatches();
    EXPECT_FALSE(Shown(bar->MatchesEnabled));
    EXPECT_TRUE(Shown(bar->MatchesDisabled));
    EXPECT_FALSE(bar->HasMatches());
    bar->EnableMatches();
    EXPECT_TRUE(Shown(bar->MatchesEnabled));
    EXPECT_FALSE(Shown(bar->MatchesDisabled));
    EXPECT_TRUE(bar->HasMatches());
}

TEST_F(NavigationBarViewTest, TheMatchBadgeAndTheRewardMarksLightBothTheirObjects) {
    bar->ShowWithHome();
    bar->SetMatchNotification(true);
    EXPECT_TRUE(Shown(bar->MatchNotificationIdle));
    EXPECT_TRUE(Shown(bar->MatchNotificationHighlight));
    // EnableMatches was not called in this test, so the lit badge alone switched the icon to its
    // enabled look.
    EXPECT_TRUE(Shown(bar->MatchesEnabled));
    // An unlit badge leaves the matches as they were.
    bar->SetMatchNotification(false);
    EXPECT_FALSE(Shown(bar->MatchNotificationIdle));
    EXPECT_FALSE(Shown(bar->MatchNotificationHighlight));
    // Home is current, so the button being free shows that the matches are still enabled.
    EXPECT_TRUE(bar->MatchesButton->Interactable());

    bar->ShowClaimReward();
    EXPECT_TRUE(Shown(bar->ShopNotificationIdle));
    EXPECT_TRUE(Shown(bar->ShopNotificationHighlight));
    bar->HideClaimReward();
    EXPECT_FALSE(Shown(bar->ShopNotificationIdle));
    EXPECT_FALSE(Shown(bar->ShopNotificationHighlight));
}

TEST_F(NavigationBarViewTest, TheEndOfADragSetsNormalOnATabThatIsNotCurrent) {
    bar->ShowWithShop();
    bar->EndDragMatches();
    bar->EndDragHome();
    bar->EndDragShop();
    // An exact count of one also shows that ShowWithShop set no "Normal" of its own on this tab;
    // the current shop tab stays at zero.
    EXPECT_EQ(bar->MatchesAnimator->TriggerCount("Normal"), 1);
    EXPECT_EQ(bar->HomeAnimator->TriggerCount("Normal"), 1);
    EXPECT_EQ(bar->ShopAnimator->TriggerCount("Normal"), 0);
}

TEST_F(NavigationBarViewTest, TheMatchesClickLocksItsButtonBeforeItGoesOut) {
    bar->ShowWithHome();
    bar->EnableMatches();
    // Filled from inside the subscriber, so it holds the button's state at the moment of the
    // event. It is declared before the subscription that refers to it and so outlives it.
    std::vector<bool> interactableWhenHeard;
    auto heard = bar->OnMatchesSelected().Subscribe(
        [&](Rx::Unit) { interactableWhenHeard.push_back(bar->MatchesButton->Interactable()); });
    Korvane::Testing::Recorder<Rx::Unit> home(bar->OnHomeSelected());
    Korvane::Testing::Recorder<Rx::Unit> shop(bar->OnShopSelected());
    bar->MatchesButton->Click();
    // The first click has locked the button, so this one sends nothing and the list keeps its
    // single entry.
    bar->MatchesButton->Click();
    EXPECT_EQ(interactableWhenHeard, std::vector<bool>{false});
    bar->ShowWithShop();
    bar->HomeButton->Click();
    // The home click before it only sent its event: the bar stays on the shop until it is told to
    // move, so the shop's button is still locked.
    bar->ShopButton->Click();
    EXPECT_EQ(home.Values().size(), 1U);
    EXPECT_TRUE(shop.Values().empty()) << "the current tab is pressed";
    heard.Dispose();
}

TEST_F(NavigationBarViewTest, EnablingTheBarOpensItOnHome) {
    bar->ShowWithHome();
    bar->EnableMatches();
    bar->ShowWithShop();
    bar->Hide();
    // Switches the object on directly, without a ShowWith method. The bar was left on the shop, so
    // Home must come from the enabling itself, while the "T-T" below shows that the matches stayed
    // enabled.
    bar->Object().SetActive(true);
    EXPECT_EQ(bar->Current(), Screen::Home);
    EXPECT_EQ(Interactable(), "T-T");
}

}  // namespace
}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
