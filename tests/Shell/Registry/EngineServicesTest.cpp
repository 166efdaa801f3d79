/*
 * Feeds back presses and focus changes into an engine host and counts what listeners receive. A
 * press reaches listeners when a frame runs, while a focus change reaches them inside SetFocus,
 * with no frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Engine/Host.h"
#include "Shell/Registry/ApplicationFocus.h"
#include "Shell/Registry/DeviceBackService.h"
#include "Shell/Registry/TimeService.h"
#include "Support/Recorder.h"

namespace Korvane::Tallorin::Shell::Registry {
namespace {

using Korvane::Testing::Recorder;

TEST(DeviceBackServiceTest, EachListenerHearsEveryPressOnceOnItsFrame) {
    Engine::Host host;
    TimeService time(host.Timeline());
    RxDeviceBackService back(time, host.Input());
    Recorder<Rx::Unit> first(back.OnBack());
    Recorder<Rx::Unit> second(back.OnBack());
    host.RunFrame(0.1f);
    EXPECT_TRUE(first.Values().empty());
    host.Input().PressBack();
    host.RunFrame(0.1f);
    // No new press comes before this frame, so the counts of one below show that a press is not
    // repeated.
    host.RunFrame(0.1f);
    EXPECT_EQ(first.Values().size(), 1u);
    EXPECT_EQ(second.Values().size(), 1u);
    host.Input().PressBack();
    host.RunFrame(0.1f);
    EXPECT_EQ(first.Values().size(), 2u);
    EXPECT_EQ(second.Values().size(), 2u);
}

TEST(ApplicationFocusTest, TheLaunchAndEveryRegainedFocusButNoLoss) {
    Engine::Host host;
    // One stream object serves both recorders, since the launch value is tracked per stream and
    // not per listener.
    const auto focus = ApplicationFocus::OnLaunchAndEveryApplicationFocus();
    Recorder<bool> first(focus);
    Recorder<bool> late(focus);
    EXPECT_EQ(first.Values(), std::vector<bool>{true}) << "the launch, at once";
    EXPECT_TRUE(late.Values().empty()) << "the launch belongs to the stream's first listener";
    // Losing focus gives no value, so the two calls add a single true to both recorders.
    host.Application().SetFocus(false);
    host.Application().SetFocus(true);
    EXPECT_EQ(first.Values(), (std::vector<bool>{true, true}));
    EXPECT_EQ(late.Values(), std::vector<bool>{true});

    Recorder<bool> another(ApplicationFocus::OnLaunchAndEveryApplicationFocus());
    EXPECT_EQ(another.Values(), std::vector<bool>{true}) << "every call is a new stream";
}

}  // namespace
}  // namespace Korvane::Tallorin::Shell::Registry
