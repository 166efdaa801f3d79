#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Dashboard/Context/Context.h"
#include "Platform/Engine/Host.h"
#include "Platform/Ui/EventSystem.h"
#include "Shell/Composition/ApplicationScene.h"

namespace Korvane::Tallorin::EndToEnd {

// The whole app booted in this process as the tallorin program boots it: the start-up component first, then the
// coordinator, against a backend URL. Frames run only when asked, each one 1/60 s of game time unless told
// otherwise; touches go through the platform layer's event system; what the screens show is read from the scene's
// elements, found by name.
//
// The process is the device: as on a device, its stores (preferences and secure storage) are opened once, in a
// temporary data directory of the process removed at its end. A second harness after the first is a restart on
// the same device (its store keeps the transactions left open); WipeDevice makes the next boot a first start.
class AppHarness {
public:
    static constexpr float FrameTime = 1.0f / 60.0f;

    // Builds the start-up scene and runs its first frame. With a demo store (the file the demo world's backend made
    // for it), the device's store lists its products and signs purchases with its key, as the program's
    // --demo-store does.
    explicit AppHarness(const std::string& backendUrl, const std::filesystem::path& demoStore = {});
    ~AppHarness();
    AppHarness(const AppHarness&) = delete;
    AppHarness& operator=(const AppHarness&) = delete;

    // The process's data directory, made at the first call.
    static const std::filesystem::path& DataDirectory();
    // Forgets what earlier boots stored: the preferences, the stored credentials and what the store holds.
    static void WipeDevice();
    // Whether the device has a network, for the running app and the boots after (online until told otherwise).
    static void SetDeviceOnline(bool online);

    Engine::Host& Host() { return host_; }
    Ui::EventSystem& Events() { return events_; }
    // The game's scene, assembled by the coordinator at the start-up (empty before).
    const Shell::Composition::ApplicationScene& Scene() const { return coordinator_->Scene(); }
    Dashboard::Context& Dashboard() const { return *Scene().Dashboard; }
    // The dashboard's home tab is showing.
    bool HomeShown() const;
    // From the welcome screen of a first start: the e-mail button, the address typed, OK; true once home opened.
    bool SignUp(const std::string& email);
    // Frames run since the boot.
    long long Frames() const { return frames_; }

    // One frame of the host (which delivers the answers of the transfers that have one, as in the program).
    void Frame(float delta = FrameTime);
    void RunFrames(int count, float delta = FrameTime);
    // Frames until `done` holds after one; between frames, waits on the sockets of the transfers under way (so
    // a test spends no CPU on an answer that has not come). False after `maxFrames` frames or `deadline`.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 3600,
                  std::chrono::seconds deadline = std::chrono::seconds(30));
    // Frames until no transfer has been under way for `quietFrames` frames in a row: what the screens asked for
    // has come, as a player waits for a screen to finish loading. False after `maxFrames` frames or `deadline`.
    bool RunUntilNetworkQuiet(int quietFrames = 30, int maxFrames = 3600,
                              std::chrono::seconds deadline = std::chrono::seconds(30));

    // The element at the path: the first object of the path's first name in the loaded scenes (inactive ones
    // too), then each later name a child of the one before ("Welcome/LoginAccount"). Null when there is none.
    std::shared_ptr<Engine::GameObject> Find(std::string_view path) const;
    // Found and active in the hierarchy.
    bool IsShown(std::string_view path) const;
    // How many elements of that name are shown (items of a list, cards).
    std::size_t CountShown(std::string_view name) const;
    // The text of the element's own text component, or of the first one under it; empty when none.
    std::string TextOf(std::string_view path) const;
    // The shown children of the element at the path, in their order (the tiles of a board, say); none without it.
    std::vector<std::shared_ptr<Engine::GameObject>> ShownChildren(std::string_view path) const;
    // Whether a touch at the element's centre reaches it (or an element under it): shown, on top, taking touches.
    bool IsTouchable(std::string_view path) const;
    bool IsTouchable(const Engine::GameObject& element) const;
    // A touch down and up at the element's centre, then a frame. When it is not touchable it touches nothing and
    // fails, saying what lies at that point instead.
    ::testing::AssertionResult Tap(std::string_view path);
    // The path of the element a touch at that screen point reaches ("Scene/Overlay/BusyScreen"), or "nothing".
    std::string WhatIsAt(Engine::Vector2 point) const;
    // Why a touch at the element's centre does not reach it; empty when it does.
    std::string WhyNotTouchable(std::string_view path) const;
    // The buttons shown under the element (and not closed to touches by a canvas group) that a player's touch does
    // not reach, each with what the touch reaches
    // instead. A button is touched at its centre; one that covers the whole screen (a popup's background) near each
    // of the screen's corners, where nothing of the popup should lie over it.
    std::vector<std::string> UnreachableButtons(std::string_view path) const;
    // The text typed into the element's input field, as the keyboard would; false without one.
    bool Type(std::string_view path, const std::string& text);
    // A finger down at the element's centre, moved by `by` (screen pixels, up positive) in `steps` moves a frame
    // apart, and lifted there, then a frame. When the element is not touchable it touches nothing and fails,
    // saying what lies at its centre instead.
    ::testing::AssertionResult Drag(std::string_view path, Engine::Vector2 by, int steps = 8);
    // Frames until no transfer of the app is under way, every answer delivered (at most `maxFrames`).
    bool Settle(int maxFrames = 600);
    // A finger put down at the centre of the first element, moved to the centre of each next one (a frame after
    // each step) and lifted there, then a frame. False when one of them is not touchable: touching nothing for the
    // first, else lifted on the one that another element lies over.
    bool Trace(const std::vector<std::shared_ptr<Engine::GameObject>>& elements);

    // One element of a grid as it is shown: the element and the text of its child named as asked.
    struct Cell {
        std::shared_ptr<Engine::GameObject> Element;
        std::string Text;
    };
    // The shown children of the element at the path, in rows by where their centres lie on the screen, each row
    // from left to right; the rows from the top of the screen down.
    std::vector<std::vector<Cell>> GridOf(std::string_view path, std::string_view textChild) const;

    // One finger's trace: put down at an element's centre (false, touching nothing, when a touch there does not
    // reach it), moved over the centres of others while it stays down, then lifted where it is. A frame passes
    // after each step, as between the moves of a finger on a device.
    bool TouchDown(const Engine::GameObject& element);
    void MoveTo(const Engine::GameObject& element);
    void Lift();
    // The device's back key, then a frame.
    void PressBack();

private:
    Engine::Host host_;
    Ui::EventSystem events_{host_};
    std::shared_ptr<Shell::Composition::SceneCoordinator> coordinator_;
    long long frames_ = 0;
    bool fingerDown_ = false;
};

}  // namespace Korvane::Tallorin::EndToEnd
