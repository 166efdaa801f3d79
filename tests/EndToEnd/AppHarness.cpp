/*
 * Boots the whole app inside the test process and plays its user. The constructor opens the
 * device's stores, sets the network state, restarts the purchasing store and builds the
 * coordinator and start-up component; after that, game time moves only through Frame, on which the
 * waits and gestures rest. Elements are looked up by path in the loaded scenes, and touches are
 * aimed at an element's centre after a raycast has shown that they would reach it. The stores, the
 * online flag and the HTTP facility belong to the process and outlast a single harness, so the
 * destructor ends open transfers before the next boot.
 */
#include "EndToEnd/AppHarness.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "Authentication/Platform/Security/FileSecureStorage.h"
#include "EndToEnd/ElementPaths.h"
#include "Metagame/Infrastructure/EngineIAPShopService.h"
#include "Platform/Http/Facility.h"
#include "Platform/Native/DemoStore.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Storage/SqlitePreferences.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/Selectable.h"
#include "Shell/Composition/EngineInfrastructure.h"
#include "Shell/Coordination/ConfigurationLoader.h"
#include "Support/TempDirectory.h"

namespace Korvane::Tallorin::EndToEnd {

namespace {

using Shell::Composition::EngineInfrastructure;

// The device's stores, opened on the process's data directory before the first boot builds the registry. The
// directory is made before them, so at the process's end it goes only after the class-wide services have closed
// the stores and saved what was still pending.
void OpenDeviceStores() {
    // The static runs its initialiser once, so later boots keep the same stores. A refusal is kept
    // as well: `opened` then stays false and each later call throws again.
    static const bool opened = EngineInfrastructure::UseDeviceStores(
        {.Preferences = Storage::SqlitePreferences::Open(AppHarness::DataDirectory()),
         .SecureStorage = std::make_shared<Korvane::Platform::Security::FileSecureStorage>(AppHarness::DataDirectory())});
    if (!opened) throw std::logic_error("the device's stores were opened before the first boot");
}

// Kept outside the harness because the destructor removes the facility's reachability hook; the
// next constructor installs it again with the value last set here.
bool deviceOnline = true;

void ApplyReachability() {
    Http::Facility::Default().SetReachability([] { return deviceOnline; });
}

// The path's first name; `rest` becomes what follows its "/".
std::string_view Head(std::string_view path, std::string_view& rest) {
    // "Welcome/LoginAccount" gives "Welcome" and leaves "LoginAccount"; without a slash the whole
    // text is the head and `rest` becomes empty. `path` is a copy of the view, so a caller may
    // pass the same variable for both arguments, as Find does.
    const auto slash = path.find('/');
    const auto head = path.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    return head;
}

std::shared_ptr<Engine::GameObject> FindIn(const Engine::Host& host, std::string_view name) {
    // When two loaded scenes hold the name, the one earlier in the host's list wins.
    for (auto* scene : host.LoadedScenes()) {
        if (auto found = scene->Find(name, true)) return found;
    }
    return nullptr;
}

// Depth-first, inactive objects included.
std::shared_ptr<Engine::GameObject> FindUnder(const Engine::GameObject& parent, std::string_view name) {
    // A child's whole subtree is searched before its next sibling, so a deep match under the first
    // child wins over a direct second child. Names in a path may therefore skip levels of the
    // hierarchy.
    for (const auto& child : parent.Children()) {
        if (child->Name() == name) return child;
        if (auto found = FindUnder(*child, name)) return found;
    }
    return nullptr;
}

std::string PathOf(const Engine::GameObject& object) {
    std::string path = object.Name();
    for (const Engine::GameObject* above = object.Parent(); above; above = above->Parent()) {
        path = above->Name() + "/" + path;
    }
    return path;
}

}  // namespace

const std::filesystem::path& AppHarness::DataDirectory() {
    // Made on the first call and kept until the process ends, so each harness in the process
    // shares one directory.
    static const Testing::TempDirectory directory;
    return directory.Path();
}

void AppHarness::WipeDevice() {
    // The stores must be in place first: otherwise the calls below would reach the infrastructure
    // before it has been given the device's own.
    OpenDeviceStores();
    Native::Purchasing::Store::Device().Reset();
    EngineInfrastructure::StaticCredentialsService()->Clear();
    const auto preferences = EngineInfrastructure::Preferences();
    preferences->DeleteAll();
    // Writes the deletion out now instead of leaving it pending.
    preferences->Save();
}

void AppHarness::SetDeviceOnline(bool online) {
    deviceOnline = online;
    ApplyReachability();
}

AppHarness::AppHarness(const std::string& backendUrl, const std::filesystem::path& demoStore) {
    OpenDeviceStores();
    ApplyReachability();
    // A new run of the app: the device's store keeps its listings and the transactions left open, and the app
    // knows nothing of the store until it initialises it again.
    auto& store = Native::Purchasing::Store::Device();
    store.Restart();
    Metagame::Infrastructure::EngineIAPShopService::ForgetStore();
    // Without a demo file the store keeps the listings it already had.
    if (!demoStore.empty()) Native::Purchasing::UseDemoStore(store, demoStore);
    // As the program starts: the start-up component first, which hands the endpoints to the coordinator.
    auto resources = std::make_shared<Storage::FileResources>(Storage::FileResources::DefaultRoot());
    auto settings = Shell::Coordination::StartupSettings::Load(*resources, backendUrl);
    // Created before the start-up component, which receives it together with the settings.
    coordinator_ = std::make_shared<Shell::Composition::SceneCoordinator>(host_, resources, "local");
    host_.CreateObject("ConfigurationLoader")
        ->AddComponent<Shell::Coordination::ConfigurationLoader>(std::move(settings), coordinator_,
                                                                 EngineInfrastructure::Preferences(), resources);
    Frame();
}

bool AppHarness::HomeShown() const {
    // Needs the scene's dashboard to exist, because Dashboard() dereferences it; ask only after
    // the start-up has assembled the scene.
    const auto& home = Dashboard().Scene.HomeView;
    return home && home->IsActive();
}

bool AppHarness::SignUp(const std::string& email) {
    // The && chain stops at the first step that fails, and each step waits for its element before
    // touching it. A failed Tap counts only as false here, so its message is lost; each wait has
    // RunUntil's own limits.
    return RunUntil([&] { return IsTouchable(welcomeButton); }) && Tap(welcomeButton) &&
           RunUntil([&] { return IsTouchable(emailOk); }) && Type(emailField, email) && Tap(emailOk) &&
           RunUntil([&] { return HomeShown(); });
}

AppHarness::~AppHarness() {
    auto& facility = Http::Facility::Default();
    // What the app still had under way ends with it; the connections kept for reuse go too.
    host_.Quit();
    // At most 20 rounds of up to 10 ms, so a transfer that never ends holds the teardown up for
    // about 200 ms of waiting.
    for (int i = 0; i < 20 && facility.ActiveTransfers() > 0; ++i) {
        facility.Pump();
        facility.WaitForActivity(std::chrono::milliseconds(10));
    }
    facility.CloseIdleConnections();
    // Removes the hook only; the online flag keeps its value for the next boot.
    facility.SetReachability({});
}

void AppHarness::Frame(float delta) {
    // The one place that runs the host's frames, which keeps Frames() exact for gestures and waits
    // too.
    host_.RunFrame(delta);
    ++frames_;
}

void AppHarness::RunFrames(int count, float delta) {
    for (int i = 0; i < count; ++i) Frame(delta);
}

bool AppHarness::RunUntil(const std::function<bool()>& done, int maxFrames, std::chrono::seconds deadline) {
    auto& facility = Http::Facility::Default();
    const auto until = std::chrono::steady_clock::now() + deadline;
    // `done` is asked only after a frame, so a condition that already holds still costs one. The
    // default 3600 frames are 60 seconds of game time, while the deadline counts real time;
    // whichever ends first gives false. With no transfer under way, frames follow each other
    // without waiting.
    for (int i = 0; i < maxFrames && std::chrono::steady_clock::now() < until; ++i) {
        Frame();
        if (done()) return true;
        if (facility.ActiveTransfers() > 0) facility.WaitForActivity(std::chrono::milliseconds(5));
    }
    return false;
}

bool AppHarness::RunUntilNetworkQuiet(int quietFrames, int maxFrames, std::chrono::seconds deadline) {
    auto& facility = Http::Facility::Default();
    int quiet = 0;
    return RunUntil(
        [&] {
            // One busy frame sets the count back to 0, so a request sent a few frames after the
            // previous answer is still waited for. The default 30 quiet frames are half a second
            // of game time; with `maxFrames` below `quietFrames` the result is always false.
            quiet = facility.ActiveTransfers() > 0 ? 0 : quiet + 1;
            return quiet >= quietFrames;
        },
        maxFrames, deadline);
}

std::shared_ptr<Engine::GameObject> AppHarness::Find(std::string_view path) const {
    std::string_view rest;
    // Each name settles on its first match and never goes back: if the first "Welcome" holds no
    // "LoginAccount", a second "Welcome" is not tried.
    auto found = FindIn(host_, Head(path, rest));
    while (found && !rest.empty()) found = FindUnder(*found, Head(rest, rest));
    return found;
}

bool AppHarness::IsShown(std::string_view path) const {
    const auto found = Find(path);
    return found && found->ActiveInHierarchy();
}

std::size_t AppHarness::CountShown(std::string_view name) const {
    std::size_t count = 0;
    const std::function<void(const Engine::GameObject&)> walk = [&](const Engine::GameObject& object) {
        // An inactive object hides its whole subtree, and the walk starts at the roots, so the
        // object's own flag is enough here.
        if (!object.ActiveSelf()) return;
        if (object.Name() == name) ++count;
        for (const auto& child : object.Children()) walk(*child);
    };
    for (auto* scene : host_.LoadedScenes()) {
        for (const auto& root : scene->RootObjects()) walk(*root);
    }
    return count;
}

std::string AppHarness::TextOf(std::string_view path) const {
    const auto found = Find(path);
    if (!found) return {};
    // Inactive text components count too. A missing element, one without text and one with an
    // empty text all give the same empty string.
    const auto text = found->GetComponentInChildren<Ui::Text>(true);
    return text ? text->GetText() : std::string();
}

std::vector<std::shared_ptr<Engine::GameObject>> AppHarness::ShownChildren(std::string_view path) const {
    std::vector<std::shared_ptr<Engine::GameObject>> shown;
    const auto found = Find(path);
    if (!found) return shown;
    for (const auto& child : found->Children()) {
        if (child->ActiveInHierarchy()) shown.push_back(child);
    }
    return shown;
}

bool AppHarness::IsTouchable(std::string_view path) const {
    const auto found = Find(path);
    return found && IsTouchable(*found);
}

bool AppHarness::IsTouchable(const Engine::GameObject& element) const {
    if (!element.ActiveInHierarchy()) return false;
    const auto hit = events_.Raycast(Ui::EventSystem::ScreenCenter(element));
    // Climbs from what was hit towards the root, so a hit on a button's label counts as the
    // button, while a hit on the button's parent does not. A raycast that hits nothing gives
    // false.
    for (const Engine::GameObject* under = hit.get(); under; under = under->Parent()) {
        if (under == &element) return true;
    }
    return false;
}

std::string AppHarness::WhatIsAt(Engine::Vector2 point) const {
    const auto hit = events_.Raycast(point);
    return hit ? PathOf(*hit) : "nothing";
}

std::string AppHarness::WhyNotTouchable(std::string_view path) const {
    const auto found = Find(path);
    if (!found) return "there is no such element";
    if (!found->ActiveInHierarchy()) return "it is not shown";
    // An empty answer also promises that the element exists; Tap and Drag rely on that when they
    // dereference Find's result.
    if (IsTouchable(path)) return {};
    const auto centre = Ui::EventSystem::ScreenCenter(*found);
    return "a touch at its centre (" + std::to_string(static_cast<int>(centre.x)) + ", " +
           std::to_string(static_cast<int>(centre.y)) + ") reaches " + WhatIsAt(centre);
}

std::vector<std::string> AppHarness::UnreachableButtons(std::string_view path) const {
    std::vector<std::string> faults;
    const auto root = Find(path);
    // A hidden or missing root is itself a fault, so a test that expects an empty list cannot pass
    // on a mistyped path.
    if (!root || !root->ActiveInHierarchy()) return {std::string(path) + " is not shown"};
    const float width = static_cast<float>(host_.Screen().Width());
    const float height = static_cast<float>(host_.Screen().Height());
    for (const auto& button : root->GetComponentsInChildren<Ui::Selectable>()) {
        const auto& object = button->Object();
        // Switched off, or in a part of the screen that is closed to touches (a shut dropdown, a closed panel).
        if (!button->IsActiveAndEnabled() || !Ui::GroupRulesOf(object).blocksRaycasts) continue;
        Engine::Vector2 corners[4];
        object.Transform().WorldCorners(corners);
        const bool fullScreen = corners[0].x <= 0 && corners[0].y <= 0 && corners[2].x >= width && corners[2].y >= height;
        std::vector<Engine::Vector2> points;
        if (fullScreen) {
            constexpr float inset = 10.0f;
            // On a 1080 by 1920 screen these are (10, 10), (1070, 10), (1070, 1910) and (10,
            // 1910).
            points = {{inset, inset}, {width - inset, inset}, {width - inset, height - inset}, {inset, height - inset}};
        } else {
            points = {Ui::EventSystem::ScreenCenter(object)};
        }
        for (const auto point : points) {
            // The touch goes to the nearest element, from the one hit upwards, that takes presses.
            const Engine::GameObject* taker = events_.Raycast(point).get();
            while (taker && !taker->GetComponent<Ui::Selectable>()) taker = taker->Parent();
            // Stricter than IsTouchable: where a button lies inside another, the inner one takes
            // the press, so a hit there is a fault of the outer one.
            if (taker == &object) continue;
            faults.push_back(PathOf(object) + ": a touch at (" + std::to_string(static_cast<int>(point.x)) + ", " +
                             std::to_string(static_cast<int>(point.y)) + ") reaches " + WhatIsAt(point));
            // One fault for each button is enough, even if several corners are covered.
            break;
        }
    }
    return faults;
}

::testing::AssertionResult AppHarness::Tap(std::string_view path) {
    if (const auto why = WhyNotTouchable(path); !why.empty()) {
        return ::testing::AssertionFailure() << "cannot tap \"" << path << "\": " << why;
    }
    events_.Tap(Ui::EventSystem::ScreenCenter(*Find(path)));
    Frame();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult AppHarness::Drag(std::string_view path, Engine::Vector2 by, int steps) {
    if (const auto why = WhyNotTouchable(path); !why.empty()) {
        return ::testing::AssertionFailure() << "cannot drag \"" << path << "\": " << why;
    }
    const auto from = Ui::EventSystem::ScreenCenter(*Find(path));
    events_.TouchDown(0, from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
        // Measured from the start point instead of added up, so the last move lands exactly on
        // `by`: 80 pixels up in 8 steps gives 10, 20 and so on to 80. With no steps the finger is
        // lifted where it went down.
        const float done = static_cast<float>(i) / static_cast<float>(steps);
        events_.TouchMove(0, {from.x + by.x * done, from.y + by.y * done});
        Frame();
    }
    events_.TouchUp(0);
    Frame();
    return ::testing::AssertionSuccess();
}

bool AppHarness::Settle(int maxFrames) {
    // Ends at the first frame that leaves no transfer open; a request sent one frame later is not
    // waited for, unlike in RunUntilNetworkQuiet.
    return RunUntil([] { return Http::Facility::Default().ActiveTransfers() == 0; }, maxFrames);
}

bool AppHarness::TouchDown(const Engine::GameObject& element) {
    // Only one finger is tracked: a second touch is refused until Lift, and MoveTo and Lift do
    // nothing while none is down.
    if (fingerDown_ || !IsTouchable(element)) return false;
    events_.TouchDown(0, Ui::EventSystem::ScreenCenter(element));
    fingerDown_ = true;
    Frame();
    return true;
}

void AppHarness::MoveTo(const Engine::GameObject& element) {
    if (!fingerDown_) return;
    // Moves without asking whether the element can be reached; Trace makes that check itself.
    events_.TouchMove(0, Ui::EventSystem::ScreenCenter(element));
    Frame();
}

void AppHarness::Lift() {
    if (!fingerDown_) return;
    events_.TouchUp(0);
    fingerDown_ = false;
    Frame();
}

void AppHarness::PressBack() {
    events_.PressBack();
    Frame();
}

bool AppHarness::Type(std::string_view path, const std::string& text) {
    const auto found = Find(path);
    const auto field = found ? found->GetComponentInChildren<Ui::InputField>(true) : nullptr;
    if (!field) return false;
    // Sets the text directly, without a touch, so the field may be covered or inactive; a caller
    // that needs it usable checks that first, as SignUp does with the OK button.
    field->SetText(text);
    return true;
}

bool AppHarness::Trace(const std::vector<std::shared_ptr<Engine::GameObject>>& elements) {
    if (elements.empty() || !TouchDown(*elements.front())) return false;
    for (std::size_t k = 1; k < elements.size(); ++k) {
        // A finger cannot reach an element that another lies over: it is lifted there.
        const bool reached = IsTouchable(*elements[k]);
        MoveTo(*elements[k]);
        if (!reached) {
            Lift();
            return false;
        }
    }
    Lift();
    return true;
}

std::vector<std::vector<AppHarness::Cell>> AppHarness::GridOf(std::string_view path, std::string_view textChild) const {
    struct Placed {
        Cell cell;
        Engine::Vector2 centre;
    };
    std::vector<Placed> placed;
    if (const auto parent = Find(path)) {
        for (const auto& child : parent->Children()) {
            if (!child->ActiveInHierarchy()) continue;
            const auto named = FindUnder(*child, textChild);
            const auto text = named ? named->GetComponent<Ui::Text>() : nullptr;
            // A child without the named text still gets a cell, with an empty text, so the grid
            // keeps its shape.
            placed.push_back({{child, text ? text->GetText() : std::string()}, Ui::EventSystem::ScreenCenter(*child)});
        }
    }
    // The engine's screen y grows upwards: the top row has the largest.
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        // Centres within one pixel in height belong to one row and are ordered by x: heights 500.0
        // and 500.4 share a row, 500 and 420 do not. This takes for granted that rows lie clearly
        // further apart than a pixel.
        return std::abs(a.centre.y - b.centre.y) > 1.0f ? a.centre.y > b.centre.y : a.centre.x < b.centre.x;
    });
    std::vector<std::vector<Cell>> rows;
    float rowY = 0.0f;
    for (const auto& p : placed) {
        // The sorted list is cut wherever the height leaves that of the row's first element by
        // more than the same pixel.
        if (rows.empty() || std::abs(p.centre.y - rowY) > 1.0f) {
            rows.emplace_back();
            rowY = p.centre.y;
        }
        rows.back().push_back(p.cell);
    }
    return rows;
}

}  // namespace Korvane::Tallorin::EndToEnd
