/*
 * Checks the helpers that assemble common screen elements, by building each one and reading back
 * its placement and components. The tables wrap each helper call in a function that takes the
 * parent, so overloads with different parameters and defaults go through one set of checks.
 * Buttons and texts must land on a new child object, while the animator goes on the object it is
 * given. The checks also fix which elements catch touches, since a text or an empty picture that
 * did so would hide what lies beneath it.
 */
#include "Platform/Ui/Assembly.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Platform/Engine/Host.h"

namespace Korvane::Ui::Assembly {
namespace {

using Engine::GameObject;
using Engine::Vector2;

// Members are initialised in the order they are declared, so the host must stay above the root
// that it creates.
class AssemblyTest : public ::testing::Test {
protected:
    Engine::Host host;
    ObjectPtr root = host.CreateObject("Screen");
};

// A button sits on a child of its own name, placed as asked, over a picture that catches touches.
TEST_F(AssemblyTest, AButtonIsPlacedOverAPictureThatCatchesTouches) {
    // One way to add a button, with what it should produce. The cases that name no sprite expect
    // the button's own name there, and those that give no position expect zero.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Button>(GameObject&)> add;
        Vector2 anchor;
        Vector2 size;
        Vector2 position;
        std::string sprite;
    };
    const Case cases[] = {
        {"the default", [](GameObject& p) { return AddButton(p, "Play"); }, Center, {160, 60}, {}, "Play"},
        {"anchored", [](GameObject& p) { return AddButton(p, "Back", Top, {120, 80}, {-400, -40}); }, Top,
         {120, 80}, {-400, -40}, "Back"},
        {"centred", [](GameObject& p) { return Centered::AddButton(p, "Close", {80, 80}); }, Center, {80, 80}, {},
         "Close"},
        {"its own sprite",
         [](GameObject& p) { return Centered::AddButton(p, "OkButton", "button_ok", {350, 120}, {200, -200}); },
         Center, {350, 120}, {200, -200}, "button_ok"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh parent for each case keeps the count of children at one, so a helper that made
        // an extra object would be noticed.
        auto parent = root->CreateChild("Panel");
        const auto button = c.add(*parent);
        ASSERT_NE(button, nullptr);
        ASSERT_EQ(parent->Children().size(), 1u);
        auto& object = button->Object();
        EXPECT_EQ(parent->Children().front().get(), &object);
        // Both anchors at the same point mean that the element does not stretch with its parent,
        // so the size delta checked below is its actual size.
        EXPECT_EQ(object.Transform().AnchorMin(), c.anchor);
        EXPECT_EQ(object.Transform().AnchorMax(), c.anchor);
        EXPECT_EQ(object.Transform().SizeDelta(), c.size);
        EXPECT_EQ(object.Transform().AnchoredPosition(), c.position);
        const auto image = object.GetComponent<Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->SpriteName(), c.sprite);
        // The button relies on this picture to be hit; without a raycast target under the finger
        // no touch would reach it.
        EXPECT_TRUE(image->RaycastTarget());
        EXPECT_EQ(object.GetComponent<Button>(), button);
    }
}

TEST_F(AssemblyTest, TextsAndLabelsAreCentredOnAChildOfTheirOwn) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Text>(GameObject&)> add;
        Vector2 size;
        Vector2 position;
    };
    const Case cases[] = {
        {"a label", [](GameObject& p) { return AddLabel(p, "Price"); }, {160, 40}, {}},
        {"a label of a size", [](GameObject& p) { return AddLabel(p, "Hours", {160, 60}); }, {160, 60}, {}},
        {"a centred text", [](GameObject& p) { return Centered::AddText(p, "Title", {800, 300}, {0, 60}); },
         {800, 300}, {0, 60}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto parent = root->CreateChild("Panel");
        const auto text = c.add(*parent);
        ASSERT_NE(text, nullptr);
        auto& object = text->Object();
        EXPECT_EQ(object.Parent(), parent.get());
        EXPECT_EQ(object.Transform().AnchorMin(), Center);
        EXPECT_EQ(object.Transform().SizeDelta(), c.size);
        EXPECT_EQ(object.Transform().AnchoredPosition(), c.position);
        EXPECT_EQ(text->GetAlignment(), Text::Alignment::MiddleCenter);
        // A text often lies over a button, so it lets touches pass to the picture below it.
        EXPECT_FALSE(text->RaycastTarget());
    }
}

TEST_F(AssemblyTest, AnAvatarStaysOffAndLetsTouchesThroughUntilItHasAPicture) {
    const auto avatar = Centered::AddAvatar(*root, "Avatar", {220, 220}, {0, 450});
    EXPECT_EQ(avatar->Object().Name(), "Avatar");
    EXPECT_EQ(avatar->Object().Transform().AnchorMin(), Center);
    EXPECT_EQ(avatar->Object().Transform().SizeDelta(), (Vector2{220, 220}));
    EXPECT_EQ(avatar->Object().Transform().AnchoredPosition(), (Vector2{0, 450}));
    // An enabled image without a picture would be drawn as a plain rectangle, so it stays disabled
    // until there is something to show.
    EXPECT_FALSE(avatar->Enabled());
    EXPECT_FALSE(avatar->RaycastTarget());
}

TEST_F(AssemblyTest, AnAnimatorHoldsItsOneClip) {
    const auto animator = AddAnimator(*root, "FadeOut", 0.4f);
    // The animator sits on the given object itself and not on a child, so events of its clip reach
    // components on that same object.
    EXPECT_EQ(root->GetComponent<Animator>(), animator);
    ASSERT_EQ(animator->Clips().size(), 1u);
    EXPECT_EQ(animator->Clips().front()->Name(), "FadeOut");
    EXPECT_FLOAT_EQ(animator->Clips().front()->Length(), 0.4f);
}

}  // namespace
}  // namespace Korvane::Ui::Assembly
