/*
 * Checks that scenes and templates are fully assembled before their components awake, and what
 * survives a change of scene. LoadScene takes effect at the end of a frame, LoadSceneImmediate
 * within the call. Settings copies its value in Awake, which reveals whether the value was already
 * there.
 */
#include "Platform/Engine/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/Host.h"

namespace Korvane::Engine {
namespace {

// Reads its setting when it is awoken, as scene components read the values the scene gave them.
class Settings : public Component {
public:
    std::string value;
    std::string seenAtAwake;
    int destroyed = 0;

protected:
    void Awake() override { seenAtAwake = value; }
    void OnDestroy() override { ++destroyed; }
};

TEST(SceneTest, LoadsARegisteredSceneByNameAtTheEndOfTheFrameWithItsSettingsInPlace) {
    Host host;
    host.RegisterScene("Main", [](Scene& scene) {
        auto settings = scene.CreateObject("Config")->AddComponent<Settings>();
        // This is set after AddComponent, so Awake can see it only because the loading scene holds
        // Awake back until the builder is done.
        settings->value = "from the scene";
    });
    host.LoadScene("Main");
    // The old scene stays active until the frame has run.
    EXPECT_EQ(host.ActiveScene().Name(), "Untitled");
    host.RunFrame(0.1f);
    EXPECT_EQ(host.ActiveScene().Name(), "Main");
    auto settings = host.FindObjectOfType<Settings>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->seenAtAwake, "from the scene");
}

TEST(SceneTest, KeepsTheObjectsMarkedToSurviveAndDestroysTheOthers) {
    Host host;
    host.RegisterScene("Next", [](Scene& scene) { scene.CreateObject("Fresh"); });
    auto keeper = host.CreateObject("Keeper");
    auto keeperChild = keeper->CreateChild("Child");
    auto settings = keeperChild->AddComponent<Settings>();
    auto leaver = host.CreateObject("Leaver")->AddComponent<Settings>();
    // Marking a child keeps its whole tree: the root moves to the persistent scene and takes the
    // child along.
    host.DontDestroyOnLoad(*keeperChild);
    host.LoadSceneImmediate("Next");
    EXPECT_FALSE(keeper->IsDestroyed());
    EXPECT_EQ(settings->destroyed, 0);
    EXPECT_EQ(leaver->destroyed, 1);
    EXPECT_EQ(&keeper->Scene(), &host.PersistentScene());
    EXPECT_NE(host.Find("Fresh"), nullptr);
    EXPECT_EQ(host.Find("Keeper"), keeper);
}

TEST(SceneTest, RefusesAnUnknownSceneName) {
    Host host;
    // An unknown name is refused by the call itself, not later when the frame would load it.
    EXPECT_THROW(host.LoadScene("Nowhere"), UnknownSceneError);
    EXPECT_THROW(host.LoadSceneImmediate("Nowhere"), UnknownSceneError);
}

TEST(SceneTest, InstantiatesATemplateAndAwakesItOnceItIsAssembled) {
    Host host;
    auto board = host.CreateObject("Board");
    Prefab tile("Tile", [](GameObject& root) {
        // As with a scene, the root's components awake only after the template's function has
        // returned, so the value set next is in place.
        auto settings = root.AddComponent<Settings>();
        settings->value = "letter";
        root.CreateChild("Bounds");
    });
    auto copy = host.Instantiate<Settings>(tile, board.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->seenAtAwake, "letter");
    EXPECT_EQ(copy->Object().Parent(), board.get());
    EXPECT_NE(copy->Object().FindChild("Bounds"), nullptr);
    // The copy's root is the board's only child; "Bounds" hangs below the copy.
    EXPECT_EQ(board->Children().size(), 1u);
}

}  // namespace
}  // namespace Korvane::Engine
