/*
 * Checks that a key pressed between two frames is seen by component updates in the next frame
 * alone, and that the space and back keys are told apart. KeyProbe samples both through the
 * current host on each update, so its list holds one entry per frame.
 */
#include "Platform/Engine/Input.h"

#include <gtest/gtest.h>

#include "Platform/Engine/Host.h"

namespace Korvane::Engine {
namespace {

struct KeysSeen {
    bool space = false;
    bool back = false;
    friend bool operator==(const KeysSeen&, const KeysSeen&) = default;
};

// What a component sees of the keys on each frame.
class KeyProbe final : public Component {
public:
    std::vector<KeysSeen> frames;

protected:
    void Update() override {
        const auto& input = Host::Current().Input();
        frames.push_back({input.GetKeyDown(KeyCode::Space), input.BackKeyDown()});
    }
};

TEST(InputTest, AKeyThatWentDownCountsForTheNextFrameOnlyAndEachKeyForItself) {
    Host host;
    auto probe = host.CreateObject("probe")->AddComponent<KeyProbe>();
    int backs = 0;
    auto subscription = host.Input().OnBack().Subscribe([&](Rx::Unit) { ++backs; });

    host.RunFrame(0.016f);
    host.Input().PressKey(KeyCode::Space);
    host.RunFrame(0.016f);
    host.RunFrame(0.016f);
    host.Input().PressBack();
    host.Input().PressKey(KeyCode::Space);
    host.RunFrame(0.016f);

    // Space goes down before frames two and four, back before frame four only; the empty third
    // entry shows that a press does not linger.
    EXPECT_EQ(probe->frames, (std::vector<KeysSeen>{{false, false}, {true, false}, {false, false}, {true, true}}));
    EXPECT_EQ(backs, 1) << "the space key is not the back key";
}

}  // namespace
}  // namespace Korvane::Engine
