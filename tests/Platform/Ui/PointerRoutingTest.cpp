/*
 * Checks which element a touch reaches and what the controls make of it. The fixture lays a canvas
 * over a 400 by 400 screen and places squares on it by their lower-left corner, so positions in
 * the tests can be read as screen coordinates. Touches go in through the event system, which finds
 * the topmost element that catches them and sends it the pointer events. Probes on the squares
 * write those events to a shared log, and the order of the log is part of what is tested. Later
 * tests add buttons, scroll views and input controls to the squares and watch their streams.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/Host.h"
#include "Platform/Ui/EventTrigger.h"
#include "Platform/Ui/Ui.h"
#include "Support/Recorder.h"

namespace Korvane::Ui {
namespace {

using Engine::GameObject;
using Log = std::vector<std::string>;

// Logs the pointer events its object receives as "<event> <object>".
class PointerProbe : public Engine::Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler {
public:
    explicit PointerProbe(Log& log) : log_(log) {}
    void OnPointerEnter(const PointerEventData&) override { Write("enter"); }
    void OnPointerExit(const PointerEventData&) override { Write("exit"); }
    void OnPointerDown(const PointerEventData&) override { Write("down"); }
    // The pointer id is logged here so that a test with two fingers can tell whose release
    // arrived.
    void OnPointerUp(const PointerEventData& d) override { Write("up@" + std::to_string(d.pointerId)); }

private:
    void Write(const std::string& what) { log_.push_back(what + " " + Name()); }
    Log& log_;
};

class PointerRoutingTest : public ::testing::Test {
protected:
    // The canvas has no image of its own, so a touch that misses the squares hits nothing.
    PointerRoutingTest() {
        host.Screen().SetSize(400, 400);
        canvas = host.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->Transform().Stretch();
    }

    // A touchable square whose lower-left corner is at (x, y) on the screen.
    std::shared_ptr<GameObject> Square(const std::string& name, float x, float y, float size = 100,
                                       GameObject* parent = nullptr) {
        auto object = (parent ? parent : canvas.get())->CreateChild(name);
        // With anchors and pivot all at the lower-left corner, the anchored position is the offset
        // of the square's corner from its parent's corner. A test that changes the pivot or the
        // anchors later has to read the position anew.
        object->Transform().SetAnchors({0, 0}, {0, 0});
        object->Transform().SetPivot({0, 0});
        object->Transform().SetSizeDelta({size, size});
        object->Transform().SetAnchoredPosition({x, y});
        // The image makes the square visible to raycasts; the probe alone would receive nothing.
        object->AddComponent<Image>();
        object->AddComponent<PointerProbe>(log);
        return object;
    }

    // The probes keep a reference to the log and the event system one to the host. Members are
    // destroyed in reverse order, so each must stay declared above what uses it.
    Log log;
    Engine::Host host;
    EventSystem events{host};
    std::shared_ptr<GameObject> canvas;
};

TEST_F(PointerRoutingTest, SendsDownToTheElementUnderTheFingerEnterOnEveryEntryAndUpToThePressedOne) {
    Square("A", 0, 0);
    Square("B", 100, 0);
    events.TouchDown(0, {50, 50});
    events.TouchMove(0, {150, 50});
    events.TouchMove(0, {50, 50});   // back into A
    events.TouchMove(0, {150, 50});  // and into B again
    events.TouchUp(0);
    // The release goes to A, where the finger went down, although it is over B by then. B only
    // gets the exit that ends the hover.
    EXPECT_EQ(log, (Log{"enter A", "down A", "exit A", "enter B", "exit B", "enter A", "exit A", "enter B", "up@0 A",
                        "exit B"}));
}

TEST_F(PointerRoutingTest, RoutesTwoFingersApart) {
    Square("A", 0, 0);
    Square("B", 100, 0);
    Square("C", 200, 0);
    events.TouchDown(0, {50, 50});
    events.TouchDown(1, {250, 50});
    // Finger 1 moves from C to B while finger 0 rests on A. Press and hover are kept for each
    // finger, so lifting finger 0 leaves those of finger 1 alone.
    events.TouchMove(1, {150, 50});
    events.TouchUp(0);
    events.TouchUp(1);
    EXPECT_EQ(log, (Log{"enter A", "down A", "enter C", "down C", "exit C", "enter B", "up@0 A", "exit A", "up@1 C",
                        "exit B"}));
}

TEST_F(PointerRoutingTest, HitsTheTopmostElementAndSkipsThoseThatDoNotCatchTouches) {
    auto below = Square("Below", 0, 0, 200);
    auto above = Square("Above", 0, 0, 200);
    // The two squares cover the same area, and the sibling created later lies on top.
    EXPECT_EQ(events.Raycast({50, 50}), above);
    above->GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(events.Raycast({50, 50}), below);
    auto overlay = host.CreateObject("Overlay");
    // The order 5 lifts this whole canvas above the first one, so the popup covers squares that
    // are on the other canvas.
    overlay->AddComponent<Canvas>()->SetSortingOrder(5);
    overlay->Transform().Stretch();
    auto popup = Square("Popup", 0, 0, 400, overlay.get());
    EXPECT_EQ(events.Raycast({50, 50}), popup);
    // The setting on the group reaches the popup beneath it, and the touch falls through to the
    // lower canvas.
    overlay->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(events.Raycast({50, 50}), below);
    below->SetActive(false);
    EXPECT_EQ(events.Raycast({50, 50}), nullptr);
    EXPECT_EQ(events.Raycast({350, 350}), nullptr);
}

// A scroll view's viewport: what its content holds beyond the viewport lies under the elements around it.
TEST_F(PointerRoutingTest, AMaskHitsNothingUnderItOutsideItsRectangle) {
    auto behind = Square("Behind", 0, 0, 400);
    auto viewport = Square("Viewport", 100, 100, 200);
    // The viewport's own image would otherwise catch touches in the gaps between its children.
    viewport->GetComponent<Image>()->SetRaycastTarget(false);
    auto inside = Square("Inside", 0, 100, 100, viewport.get());
    // Positions count from the viewport's corner at (100, 100), so this square covers x from 50 to
    // 150 and y from 100 to 200 on the screen. The mask starts at x = 100, which puts 110 inside
    // and 90 outside.
    auto across = Square("Across", -50, 0, 100, viewport.get());  // half of it outside, to the left
    viewport->AddComponent<RectMask2D>();
    EXPECT_EQ(events.Raycast({150, 250}), inside);
    EXPECT_EQ(events.Raycast({110, 150}), across) << "the part inside";
    EXPECT_EQ(events.Raycast({90, 150}), behind) << "the part outside";
    EXPECT_EQ(events.Raycast({50, 50}), behind);
    viewport->GetComponent<RectMask2D>()->SetEnabled(false);
    // With the mask disabled the part that sticks out can be hit again, which shows that the mask
    // and not the parent's rectangle did the clipping.
    EXPECT_EQ(events.Raycast({90, 150}), across);
}

TEST_F(PointerRoutingTest, HitsARotatedAndScaledElementWhereItIsDrawn) {
    auto object = Square("Turned", 100, 100);
    object->Transform().SetPivot({0.5f, 0.5f});
    object->Transform().SetAnchoredPosition({200, 200});
    object->Transform().SetLocalEulerAngles({0, 0, 45});
    // The square is now 200 on a side and stands on its corner, so it reaches about 141 from its
    // centre at (200, 200) along each axis. The point 90 above the centre is inside only because
    // of the doubling. The point (120, 120) would lie in the doubled square without the turn, but
    // its offsets of 80 and 80 add up to 160, beyond 141.
    object->Transform().SetLocalScale({2, 2, 1});
    EXPECT_EQ(events.Raycast({200, 290}), object);   // inside the turned, doubled square
    EXPECT_EQ(events.Raycast({120, 120}), nullptr);  // a corner of the unturned square
    EXPECT_EQ(events.Raycast(EventSystem::ScreenCenter(*object)), object);
}

TEST_F(PointerRoutingTest, ClicksAButtonOnlyWhenTheTouchIsLiftedOverIt) {
    auto object = Square("Button", 0, 0);
    auto button = object->AddComponent<Button>();
    Testing::Recorder<Rx::Unit> clicks(button->OnClickAsObservable());
    events.Tap({50, 50});
    events.TouchDown(0, {50, 50});
    // The finger comes up away from the button, so the press is released without a click.
    events.TouchUp(0, {250, 250});
    EXPECT_EQ(clicks.Values().size(), 1u);

    button->SetInteractable(false);
    events.Tap({50, 50});
    button->SetInteractable(true);
    // The group sits on the canvas, two levels of control apart from the button's own flag: either
    // one being off is enough to block the click.
    canvas->AddComponent<CanvasGroup>()->SetInteractable(false);
    events.Tap({50, 50});
    EXPECT_EQ(clicks.Values().size(), 1u);
    EXPECT_EQ(button->Clicks(), 1);
}

TEST_F(PointerRoutingTest, AnEventTriggerRunsItsEndDragBindingsAfterADragThatBeganOnItAndKeepsItsButtonsClick) {
    auto object = Square("Tab", 0, 0);
    auto button = object->AddComponent<Button>();
    auto trigger = object->AddComponent<EventTrigger>();
    std::vector<Vector2> ends;
    trigger->EndDrag.push_back([&](const PointerEventData& data) { ends.push_back(data.position); });
    Testing::Recorder<Rx::Unit> clicks(button->OnClickAsObservable());

    events.Tap({50, 50});
    EXPECT_TRUE(ends.empty()) << "a tap is no drag";
    events.Swipe({20, 50}, {80, 50});
    ASSERT_EQ(ends.size(), 1u);
    // The binding receives the position where the finger was lifted, not where the drag began.
    EXPECT_EQ(ends[0], (Vector2{80, 50}));
    events.Swipe({50, 50}, {300, 300});
    EXPECT_EQ(ends.size(), 2u) << "ended off the tab";
    // The first swipe stays within the tab and so counts as a click too. The second ends at (300,
    // 300), off the tab, and adds a drag end but no click.
    EXPECT_EQ(clicks.Values().size(), 2u) << "the tap and the drag lifted over the tab";
}

TEST_F(PointerRoutingTest, ADragOfTheScrollViewAroundAButtonMovesTheContentAndCancelsTheClick) {
    auto view = Square("View", 0, 0, 200);
    auto scroll = view->AddComponent<ScrollRect>();
    auto content = view->CreateChild("Content");
    // The content spans the width of the view and hangs from its top edge. It is 600 high in a
    // view of 200, which leaves 400 to scroll, and position 0 shows the top.
    content->Transform().SetAnchors({0, 1}, {1, 1});
    content->Transform().SetPivot({0.5f, 1});
    content->Transform().SetSizeDelta({0, 600});
    scroll->SetContent(content);
    auto item = Square("Item", 0, -100, 100, content.get());
    // Anchoring to the content's upper-left corner makes the position (0, -100) mean 100 below the
    // top edge. The square then covers y from 100 to 200 on the screen, and the raycast below
    // finds it there.
    item->Transform().SetAnchors({0, 1}, {0, 1});
    auto button = item->AddComponent<Button>();
    Testing::Recorder<PointerEventData> drags(scroll->OnDragEvent().AsObservable());

    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    ASSERT_EQ(events.Raycast({50, 150}), item);
    // The finger travels 200 upwards in 4 steps of 50. The content follows one to one, and 200 of
    // the 400 scrolled gives a normalized position of 1 - 200 / 400 = 0.5.
    events.Swipe({50, 150}, {50, 350}, 4);
    EXPECT_EQ(button->Clicks(), 0);
    EXPECT_FLOAT_EQ(scroll->ContentPosition().y, 200.0f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.5f);
    ASSERT_FALSE(drags.Values().empty());
    EXPECT_FLOAT_EQ(drags.Values().back().delta.y, 50.0f);
    // The item gets its release even though it is never clicked, so an element that shows a
    // pressed state can drop it when the scroll view takes over.
    EXPECT_NE(std::find(log.begin(), log.end(), "up@0 Item"), log.end());  // released when the drag began

    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_FLOAT_EQ(scroll->ContentPosition().y, 0.0f);
    scroll->SetVerticalNormalizedPosition(2.0f);  // above the top end is kept
    // The value is not clamped: 2.0 lies one full scroll range above the top, and (1 - 2) * 400
    // gives -400.
    EXPECT_FLOAT_EQ(scroll->ContentPosition().y, -400.0f);
}

TEST_F(PointerRoutingTest, ADestroyedButtonCompletesItsStreamsAndAListenerMayRemoveItselfWhileClicked) {
    auto object = Square("Button", 0, 0);
    auto button = object->AddComponent<Button>();
    int calls = 0;
    // Declared before the listener is added because the listener captures it by reference; it
    // holds the subscription by the time the first click runs.
    Rx::Disposable once;
    once = button->OnClick().AddListener([&] {
        ++calls;
        button->OnClick().RemoveListener(once);
    });
    Testing::Recorder<Rx::Unit> clicks(button->OnClickAsObservable());
    events.Tap({50, 50});
    events.Tap({50, 50});
    // The listener removed itself during the first click, so the second tap did not reach it, and
    // changing the list in the middle of a click did no harm.
    EXPECT_EQ(calls, 1);
    object->DestroyImmediate();
    EXPECT_TRUE(clicks.Completed());
    // The test still holds the button through its shared pointer, but once its object is destroyed
    // it refuses to click.
    EXPECT_FALSE(button->Click());
    EXPECT_EQ(events.Raycast({50, 50}), nullptr);
}

TEST_F(PointerRoutingTest, TogglesDropdownsAndInputFieldsFollowThePlayersTaps) {
    auto toggleObject = Square("Toggle", 0, 0);
    auto toggle = toggleObject->AddComponent<Toggle>();
    auto check = toggleObject->CreateChild("Check")->AddComponent<Image>();
    toggle->SetCheckGraphic(check);
    Testing::Recorder<bool> toggled(toggle->OnValueChanged().AsObservable());
    events.Tap({50, 50});
    events.Tap({50, 50});
    // Changes the state and the check mark without raising an event, so the recorded values below
    // stop at the two taps.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(toggled.Values(), (std::vector<bool>{true, false}));
    EXPECT_TRUE(check->Enabled());

    auto dropdownObject = Square("Dropdown", 100, 0);
    auto dropdown = dropdownObject->AddComponent<Dropdown>();
    auto caption = dropdownObject->CreateChild("Caption")->AddComponent<Text>();
    dropdown->SetCaption(caption);
    dropdown->AddOptions(std::vector<std::string>{"EN", "ES", "PT"});
    Testing::Recorder<int> chosen(dropdown->OnValueChanged().AsObservable());
    EXPECT_FALSE(dropdown->Choose(2));  // closed
    events.Tap({150, 50});
    EXPECT_TRUE(dropdown->Choose(2));
    // There are only three options. The index 7 raises no further event, and the caption stays on
    // the third.
    dropdown->SetValue(7);
    EXPECT_EQ(chosen.Values(), (std::vector<int>{2}));
    EXPECT_EQ(caption->GetText(), "PT");

    auto fieldObject = Square("Password", 200, 0);
    auto field = fieldObject->AddComponent<InputField>();
    auto shown = fieldObject->CreateChild("Text")->AddComponent<Text>();
    field->SetTextComponent(shown);
    field->SetContentType(InputField::ContentType::Password);
    field->SetCharacterLimit(6);
    Testing::Recorder<std::string> ended(field->OnEndEdit().AsObservable());
    EXPECT_FALSE(field->Type("x"));  // not focused yet
    events.Tap({250, 50});
    field->Type("señor");
    // "señor" is five characters, so the limit of six leaves room for the "1" alone, which
    // Backspace then removes. The limit counts characters, not bytes: in bytes "señor" would
    // already be six, and Backspace would have taken its "r".
    field->Type("1234");
    field->Backspace();
    field->Submit();
    EXPECT_EQ(field->GetText(), "señor");  // six characters at most, then one deleted
    // The mask shows one star for each character, while the field and its end-of-edit event carry
    // the plain text.
    EXPECT_EQ(shown->GetText(), "*****");
    EXPECT_EQ(ended.Values(), (std::vector<std::string>{"señor"}));
}

}  // namespace
}  // namespace Korvane::Ui
