/*
 * Checks the layout of the assembled shop by touching it: a ray is cast at a point on screen, and
 * the object it hits is traced back to a button. A shared list of controls pairs each button with
 * the section that has to be scrolled into view first, so reach and overlap are tested on the same
 * set. The remaining tests change what lies on top, by scrolling, opening the confirmation or
 * raising the reward panel, and look at which touches still get through. They work on the views
 * directly, with no presenter attached.
 */
#include "Metagame/Delivery/Engine/ShopScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Metagame/Delivery/ShopScene.h"
#include "Platform/Engine/Host.h"
#include "Platform/Ui/EventSystem.h"

namespace Korvane::Tallorin::Metagame::Delivery::Engine {
namespace {

using Korvane::Engine::GameObject;
using Korvane::Engine::Rect;
using ButtonPtr = std::shared_ptr<Ui::Button>;

// The shop as the program assembles it, touched through the event system.
class ShopSceneTest : public ::testing::Test {
protected:
    // The name is for the failure message. The section tells a test where to scroll before it
    // touches the button.
    struct Control {
        std::string name;
        ButtonPtr button;
        NavigateShopView::Section section;  // the section that brings it into view; none for the shortcuts
    };

    // Gathers the buttons afresh from the scene's views, shortcuts first. A button added to the
    // shop has to be added here as well, and to the count in the reach test, or it goes unchecked.
    std::vector<Control> Controls() const {
        const auto& shop = *scene.shop;
        const auto& pager = *scene.pager;
        std::vector<Control> controls;
        const std::pair<const ButtonPtr*, const char*> shortcuts[] = {
            {&pager.RewardShortcut, "reward shortcut"},
            {&pager.MarkWordShortcut, "mark word shortcut"},
            {&pager.DoubleScoreShortcut, "double score shortcut"},
            {&pager.SuggestWordsShortcut, "suggest words shortcut"},
            {&pager.GrantWordsShortcut, "grant words shortcut"},
            {&pager.TimeFreezeShortcut, "time freeze shortcut"},
            {&pager.CoinsShortcut, "coins shortcut"},
        };
        for (const auto& [button, name] : shortcuts) controls.push_back({name, *button, nullptr});
        for (std::size_t i = 0; i < scene.reward->RewardItems.size(); ++i) {
            controls.push_back(
                {"reward card " + std::to_string(i), scene.reward->RewardItems[i]->Button, pager.RewardPosition});
        }
        const std::tuple<const std::shared_ptr<ShopPowerUpsBundle>*, const NavigateShopView::Section*> rows[] = {
            {&shop.MarkWordBundle, &pager.MarkWordPosition},
            {&shop.DoubleScoreBundle, &pager.DoubleScorePosition},
            {&shop.SuggestWordsBundle, &pager.SuggestWordsPosition},
            {&shop.GrantWordsBundle, &pager.GrantWordsPosition},
            {&shop.TimeFreezeBundle, &pager.TimeFreezePosition},
        };
        for (const auto& [row, section] : rows) {
            const auto& r = **row;
            // Each of the five rows adds its three sizes, all found in the row's own section.
            for (const auto& button : {r.BuyPowerUp, r.BuyPowerUpX3, r.BuyPowerUpX5}) {
                controls.push_back({r.PowerUpId + " " + button->Name(), button, *section});
            }
        }
        for (std::size_t i = 0; i < shop.BuyCoinsButtons.size(); ++i) {
            controls.push_back({"coin pack " + std::to_string(i), shop.BuyCoinsButtons[i], pager.CoinsPosition});
        }
        // The two offers have no section of their own and come into view together with the coin
        // packs.
        controls.push_back({"offer bundle", shop.BuyOfferBundleButton, pager.CoinsPosition});
        controls.push_back({"removal of ads", shop.BuyAdsFreeButton, pager.CoinsPosition});
        return controls;
    }
    void ScrollTo(const NavigateShopView::Section& section) {
        scene.pager->ScrollToElement(section);
        // Ends as soon as the scroll does. The cap of 120 frames is four seconds, well over the
        // one second the scene allows for the longest way, and keeps a scroll that doesn't finish
        // from hanging the test.
        for (int i = 0; i < 120 && scene.pager->IsScrolling(); ++i) host.RunFrame(1.0f / 30.0f);
    }
    // Whether a touch at the centre of the button reaches it.
    bool Reaches(const GameObject& button) const {
        const auto hit = events.Raycast(Ui::EventSystem::ScreenCenter(button));
        // The ray may hit a label or picture inside the button, so the walk goes up through the
        // parents until it meets the button. A touch that hits nothing gives null, skips the loop
        // and counts as not reached.
        for (const GameObject* under = hit.get(); under; under = under->Parent()) {
            if (under == &button) return true;
        }
        return false;
    }
    static Rect OnScreen(const GameObject& object) {
        Korvane::Engine::Vector2 corners[4];
        object.Transform().WorldCorners(corners);
        // Two opposite corners describe the whole rectangle as long as the object isn't rotated:
        // (10, 20) and (110, 70) give a width of 100 and a height of 50.
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }
    static bool Overlap(const Rect& a, const Rect& b) {
        // The comparisons are strict, so buttons that merely share an edge don't overlap: one that
        // ends at x = 100 and one that starts there pass.
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }

    // The event system and the scene both take the host by reference, so it has to be declared
    // before them.
    Korvane::Engine::Host host;
    Ui::EventSystem events{host};
    Testing::ShopScene scene{host};
};

TEST_F(ShopSceneTest, EveryButtonIsReachedByATouchOnceItsSectionIsInView) {
    const auto controls = Controls();
    // Seven shortcuts, three reward cards, five rows of three, three coin packs and two offers
    // make 30. Without the count, a list that came back too short would pass unnoticed.
    ASSERT_EQ(controls.size(), 7u + 3u + 15u + 3u + 2u);
    for (const auto& control : controls) {
        SCOPED_TRACE(control.name);
        ASSERT_NE(control.button, nullptr);
        // The scroll position carries over from one control to the next. The shortcuts come first
        // and are touched with the list still at its top.
        if (control.section) ScrollTo(control.section);
        EXPECT_TRUE(Reaches(control.button->Object()));
        // Asked separately, because a touch can land on a button that is switched off.
        EXPECT_TRUE(control.button->IsInteractable());
    }
}

TEST_F(ShopSceneTest, NoTwoButtonsLieOverOneAnother) {
    const auto controls = Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // Starting at i + 1 takes each pair once and no button against itself, 435 pairs for the
        // 30 controls. The list isn't scrolled in between: its buttons move together, so one
        // position settles how they lie to each other.
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            SCOPED_TRACE(controls[i].name + " and " + controls[j].name);
            EXPECT_FALSE(Overlap(OnScreen(controls[i].button->Object()), OnScreen(controls[j].button->Object())));
        }
    }
}

// What the list holds beyond its viewport lies under the shortcuts, the resources panel and the navigation bar's
// strip: a touch there never buys anything.
TEST_F(ShopSceneTest, TheListTakesNoTouchOutsideItsViewportAndLeavesTheBottomStripFree) {
    EXPECT_FALSE(Reaches(scene.shop->BuyCoinsButtons[0]->Object())) << "the coin packs lie below the viewport";
    ScrollTo(scene.pager->CoinsPosition);
    EXPECT_FALSE(Reaches(scene.reward->RewardItems[0]->Button->Object())) << "the cards lie above it";
    // Eighteen touches from x = 20 to 1040 sweep the strip at a height of 100. The list stands at
    // the coin packs, its lowest section, when they are made.
    for (float x = 20.0f; x < 1080.0f; x += 60.0f) {
        SCOPED_TRACE(x);
        EXPECT_EQ(events.Raycast({x, 100.0f}), nullptr);
    }
    // The shortcuts lie outside the list and must still answer after it has moved.
    EXPECT_TRUE(Reaches(scene.pager->RewardShortcut->Object()));
}

TEST_F(ShopSceneTest, TheConfirmationTakesEveryTouchOverTheShopUntilItCloses) {
    auto& popup = *scene.shop->TransactionSuccessfulPopup;
    popup.Show();
    EXPECT_TRUE(Reaches(popup.Accept->Object()));
    EXPECT_FALSE(Reaches(scene.pager->CoinsShortcut->Object()));
    EXPECT_FALSE(Reaches(scene.shop->MarkWordBundle->BuyPowerUp->Object()));
    // The same strip that takes no touch in the test above. Under the popup a touch there has to
    // land on the background.
    const auto shade = events.Raycast({540.0f, 100.0f});
    ASSERT_NE(shade, nullptr) << "the bottom strip too: the navigation bar lies under the popup";
    EXPECT_EQ(shade.get(), &popup.Background->Object());
    popup.Hide();
    // Hide starts the closing animation, and the background holds touches back until it has run
    // its length.
    host.RunFrame(popup.CloseAnimationTimer);
    EXPECT_TRUE(Reaches(scene.pager->CoinsShortcut->Object()));
}

// A claim raises the reward section and the resources panel over the panel that shades the rest.
TEST_F(ShopSceneTest, DuringAClaimOnlyTheRewardCardsTakeTouches) {
    // The three calls belong together. The panel alone would shade the cards as well, so their
    // canvas and that of the resources have to be raised over it, and all three are undone before
    // the shortcuts are tried again.
    scene.shop->ShowRewardPanel();
    scene.reward->ShowCanvasReward();
    scene.resources->ShowRewardCanvas();
    EXPECT_TRUE(Reaches(scene.reward->RewardItems[1]->Button->Object()));
    EXPECT_FALSE(Reaches(scene.pager->CoinsShortcut->Object()));
    EXPECT_FALSE(Reaches(scene.shop->MarkWordBundle->BuyPowerUp->Object()));
    scene.shop->HideRewardPanel();
    scene.reward->HideCanvasReward();
    scene.resources->HideRewardCanvas();
    EXPECT_TRUE(Reaches(scene.pager->CoinsShortcut->Object()));
}

TEST_F(ShopSceneTest, ACardsRevealShowsItsRewardAndResetCoversItAgain) {
    auto& card = *scene.reward->RewardItems[2];
    EXPECT_FALSE(card.Reward->ActiveInHierarchy());
    card.SetChosen({"coins", 50}, scene.reward->coins);
    // A tenth of a second lies well inside the half-second reveal, so the reward is already active
    // while the clip is still running.
    host.RunFrame(0.1f);
    EXPECT_TRUE(card.Reward->ActiveInHierarchy());
    EXPECT_EQ(card.Amount->GetText(), "x50");
    // The reset acts on the whole selector rather than on this card, and needs a frame before the
    // reward is seen to be covered.
    scene.reward->ResetAnimations();
    host.RunFrame(0.1f);
    EXPECT_FALSE(card.Reward->ActiveInHierarchy());
}

}  // namespace
}  // namespace Korvane::Tallorin::Metagame::Delivery::Engine
