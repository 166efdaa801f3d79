/*
 * Checks rectangle layout and transforms against positions worked out by hand, then curve
 * evaluation and the opening of links. Layout is derived from the screen size through anchors,
 * pivot and offsets, and a second route, which passes a frame down from parent to child, has to
 * give the same placement.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Engine/AnimationCurve.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Host.h"

namespace Korvane::Engine {
namespace {

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST(TransformTest, LaysARectangleOutInsideItsParentAndTheScreen) {
    Host host;
    host.Screen().SetSize(1000, 2000);
    auto canvas = host.CreateObject("Canvas");
    canvas->Transform().Stretch();
    ExpectNear(canvas->Transform().Size(), {1000, 2000});
    // Position is where the pivot lies in the world, here the centre of the screen.
    ExpectNear(canvas->Transform().Position().XY(), {500, 1000});

    auto bar = canvas->CreateChild("Bar");
    bar->Transform().SetAnchors({0, 1}, {1, 1});
    bar->Transform().SetPivot({0.5f, 1});
    // The anchors span the full width and meet at the top edge, so the size is 1000 + 0 by 0 +
    // 200. The pivot at the top puts the position at y 2000.
    bar->Transform().SetSizeDelta({0, 200});
    ExpectNear(bar->Transform().Size(), {1000, 200});
    ExpectNear(bar->Transform().Position().XY(), {500, 2000});
    // Moves the left edge from 0 to 10 and leaves the other three in place, so the width falls to
    // 990 while the height stays 200.
    bar->Transform().SetOffsetMin({10, -200});
    ExpectNear(bar->Transform().OffsetMin(), {10, -200});
    ExpectNear(bar->Transform().Size(), {990, 200});
}

TEST(TransformTest, ComposesPositionRotationAndScaleThroughTheParents) {
    Host host;
    auto parent = host.CreateObject("Parent");
    parent->Transform().Place({0, 0}, {100, 100}, {200, 300});
    parent->Transform().SetLocalEulerAngles({0, 0, 90});
    parent->Transform().SetLocalScale({2, 2, 1});
    auto child = parent->CreateChild("Child");
    child->Transform().SetLocalPosition({10, 0, 0});
    // The child's offset of 10 along x is doubled to 20 and turned by 90 degrees to point along y,
    // which gives 300 + 20.
    ExpectNear(child->Transform().Position().XY(), {200, 320});
    EXPECT_NEAR(child->Transform().WorldRotationZ(), 90.0f, 1e-4f);
    ExpectNear(parent->Transform().InverseTransformPoint({200, 320}), {10, 0});
    child->Transform().SetPosition({180, 300, 0});
    // The way back: the world offset (-20, 0) turned by -90 degrees is (0, 20), and halved by the
    // scale it is (0, 10).
    ExpectNear(child->Transform().LocalPosition().XY(), {0, 10});
}

// A walk down the hierarchy places each rectangle from its parent's frame; it must agree with the transform's
// own world placement, which climbs the parents.
TEST(TransformTest, AFrameFromTheParentsFrameAgreesWithTheWorldPlacement) {
    Host host;
    host.Screen().SetSize(1080, 1920);
    auto root = host.CreateObject("Root");
    root->Transform().Stretch();
    auto panel = root->CreateChild("Panel");
    panel->Transform().SetAnchors({0.1f, 0.2f}, {0.9f, 0.6f});
    panel->Transform().SetPivot({0.25f, 0.75f});
    panel->Transform().SetAnchoredPosition({30, -40});
    panel->Transform().SetLocalEulerAngles({0, 0, 35});
    panel->Transform().SetLocalScale({1.5f, 0.5f, 1});
    auto tile = panel->CreateChild("Tile");
    tile->Transform().Place({1, 0}, {120, 80}, {-60, 50});
    tile->Transform().SetLocalEulerAngles({0, 0, -80});
    tile->Transform().SetLocalScale({0.8f, 1.2f, 1});

    Frame frame = Frame::Screen({1080, 1920});
    // The order matters, because each pass replaces the frame with that object's own and the next
    // object is placed inside it.
    for (const auto& object : {root, panel, tile}) {
        SCOPED_TRACE(object->Name());
        frame = object->Transform().FrameIn(frame);
        const auto& t = object->Transform();
        ExpectNear(frame.origin, t.Position().XY());
        ExpectNear(frame.size, t.Size());
        EXPECT_NEAR(frame.rotation, t.WorldRotationZ(), 1e-4f);
        for (Vector2 world : {Vector2{0, 0}, Vector2{540, 960}, Vector2{700, 300}}) {
            ExpectNear(frame.ToLocal(world), t.InverseTransformPoint(world));
        }
    }
}

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsAndHoldsItsEnds) {
    // A key holds time, value, incoming slope and outgoing slope. The slopes of 1 that face each
    // other make the segment a straight line.
    const AnimationCurve line({{0, 0, 0, 1}, {1, 1, 1, 0}});
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    struct Case {
        const AnimationCurve* curve;
        float time;
        float expected;
    };
    const Case cases[] = {
        {&line, 0.25f, 0.25f}, {&line, 0.5f, 0.5f}, {&line, -1.0f, 0.0f},
        {&line, 2.0f, 1.0f},   {&ease, 0.5f, 0.5f}, {&ease, 0.25f, 0.15625f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_NEAR(c.curve->Evaluate(c.time), c.expected, 1e-5f);
    }
    // A curve without keys evaluates to zero, and one with a single key keeps its value at all
    // times.
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_EQ(AnimationCurve({{0.3f, 7, 0, 0}}).Evaluate(5.0f), 7.0f);
}

TEST(ApplicationTest, RecordsEveryUrlAndHandsOnlyWebMailAndStoreLinksToTheOpener) {
    Host host;
    std::vector<std::string> opened;
    host.Application().SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    // The first address is handed on unchanged, space included. The one with a line break is held
    // back although it begins with https, so the scheme alone does not decide.
    const std::string urls[] = {"https://help.example/a?b=c d",
                                "mailto:support@example.com",
                                "market://details?id=x",
                                "file:///etc/passwd",
                                "--help",
                                "https://x\n--new-window",
                                "javascript:alert(1)",
                                "no scheme"};
    for (const auto& url : urls) host.Application().OpenURL(url);
    // Every request is recorded, including those the opener does not get.
    EXPECT_EQ(host.Application().OpenedUrls().size(), std::size(urls));
    EXPECT_EQ(opened, (std::vector<std::string>{urls[0], urls[1], urls[2]}));
}

TEST(ApplicationTest, OpensNothingWithoutAnOpener) {
    Host host;
    host.Application().OpenURL("https://example.com");
    EXPECT_EQ(host.Application().OpenedUrls().size(), 1u);
    EXPECT_FALSE(Application::OpenWithDesktop("--version"));
}

}  // namespace
}  // namespace Korvane::Engine
