/*
 * Drives game objects frame by frame and holds what they share: the clocks, the loaded scenes, the
 * running routines and the queues of postponed work. RunFrame calls the other steps in a fixed
 * order, with destruction and a requested scene change at the end. Steps that walk a list of
 * callbacks fix its count first and sweep dead entries before or after the walk, so entries added
 * meanwhile wait for the next frame. Errors from frame steps, delayed calls and routines are
 * reported, and the frame goes on. AssemblyScope holds activation back until a group of objects is
 * complete.
 */
#include "Platform/Engine/Host.h"

#include <algorithm>

namespace Korvane::Engine {

namespace {
Host* current = nullptr;

// Frame deltas are floats summed in double; a wait that lands a rounding error short of its end still ends.
constexpr double waitTolerance = 1e-6;

void Report() {
    Rx::ReportUnhandledError(std::current_exception());
}

// An inactive or destroyed node cuts off its whole subtree. A node's own components come before
// those of its children.
void CollectLive(const std::shared_ptr<GameObject>& node, std::vector<std::shared_ptr<Component>>& out) {
    if (!node->ActiveSelf() || node->IsDestroyed()) return;
    for (const auto& c : node->Components()) {
        if (c->IsActiveAndEnabled()) out.push_back(c);
    }
    for (const auto& child : node->Children()) CollectLive(child, out);
}
}  // namespace

Host::Host()
    : application_(*this),
      scheduler_(std::make_shared<Rx::VirtualTimeScheduler>()),
      mainThread_(std::make_shared<Rx::MainThreadQueue>()) {
    activeScene_ = Scene::Make(*this, "Untitled");
    persistentScene_ = Scene::Make(*this, "DontDestroyOnLoad");
    current = this;
}

Host::~Host() {
    // Set first, so components that come alive during teardown are no longer registered. The
    // scenes go before the routines, so a routine started by a destroy callback is still stopped
    // below.
    shuttingDown_ = true;
    activeScene_->DestroyAll();
    persistentScene_->DestroyAll();
    for (auto& routine : routines_) {
        routine->stopped = true;
        routine->DestroyFrames();
    }
    routines_.clear();
    registry_.clear();
    frameSteps_.clear();
    // A newer host may have taken over, and it must stay current. An older host that was replaced
    // earlier is not brought back.
    if (current == this) current = nullptr;
}

Host& Host::Current() {
    if (!current) throw NoHostError();
    return *current;
}

Host* Host::CurrentOrNull() {
    return current;
}

void Host::SetCurrent(Host* host) {
    current = host;
}

Host::AssemblyScope::~AssemblyScope() {
    // Scopes may nest: an inner one leaves its roots in the shared list, and the outermost one
    // activates them all.
    if (--host_.assembling_ > 0) return;
    // Activation can run code that opens a new scope, which would add to this list, so the roots
    // are moved out before the walk. A root destroyed in the meantime no longer locks and is
    // skipped.
    auto roots = std::move(host_.assembled_);
    host_.assembled_.clear();
    for (auto& weak : roots) {
        if (auto root = weak.lock()) root->ApplyState();
    }
}

// ---- the frame loop ---------------------------------------------------------------------------------------

void Host::RunFrame(float delta) {
    if (!(delta >= 0.0f)) delta = 0.0f;  // also a NaN
    // A guard object, so the flag is also cleared when an exception leaves the frame, as one from
    // a scene's build function can.
    struct FrameFlag {
        bool& flag;
        explicit FrameFlag(bool& f) : flag(f) { flag = true; }
        ~FrameFlag() { flag = false; }
    } inFrame(inFrame_);

    time_.Advance(delta);
    input_.BeginFrame();
    RunFrameSteps();

    mainThread_->SetNow(time_.TimeAsDouble());
    mainThread_->Drain();  // reports a failing action itself and runs the rest

    // Worked out once, outside the loop: a retry after a failing action aims at the same instant
    // instead of adding the delta again.
    const double target = scheduler_->Now() + time_.DeltaTime();
    for (;;) {
        try {
            scheduler_->AdvanceTo(target);
            break;
        } catch (...) {
            Report();  // the failing action has left the queue; the rest still run
        }
    }

    RunRoutines();
    timeline_.OnNext(time_.DeltaTime());
    UpdateComponents();
    ProcessDestroyQueue();
    if (hasPendingScene_) {
        // Cleared before loading, so a LoadScene call made while the new scene is built stays
        // pending for the next frame.
        hasPendingScene_ = false;
        LoadSceneImmediate(pendingScene_);
    }
}

Rx::Disposable Host::AddFrameStep(std::function<void()> step) {
    auto entry = std::make_shared<FrameStep>();
    entry->step = std::move(step);
    frameSteps_.push_back(entry);
    std::weak_ptr<FrameStep> weak = entry;
    // Disposal only marks the entry, because it may happen while the steps are being walked; the
    // next RunFrameSteps erases it. The weak pointer makes a late disposal harmless once the entry
    // is gone.
    return Rx::Disposable::Create([weak] {
        if (auto e = weak.lock()) {
            e->removed = true;
            e->step = nullptr;
        }
    });
}

void Host::RunFrameSteps() {
    std::erase_if(frameSteps_, [](const auto& s) { return s->removed; });
    const std::size_t count = frameSteps_.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto entry = frameSteps_[i];
        if (entry->removed) continue;
        auto step = entry->step;  // the step may remove itself while it runs
        try {
            step();
        } catch (...) {
            Report();
        }
    }
}

void Host::Quit() {
    if (quitting_) return;
    // Set before the callbacks, so a Quit call from one of them returns at once.
    quitting_ = true;
    Broadcast([](Component& c) { c.OnApplicationQuit(); });
    application_.NotifyQuit();
}

void Host::Broadcast(const std::function<void(Component&)>& call) {
    std::vector<std::shared_ptr<Component>> live;
    for (auto* scene : LoadedScenes()) {
        for (const auto& root : scene->RootObjects()) CollectLive(root, live);
    }
    for (auto& c : live) {
        // Asked again because an earlier callback may have disabled or destroyed this component
        // since the list was made.
        if (c->IsActiveAndEnabled()) c->Call([&] { call(*c); });
    }
}

// ---- components -------------------------------------------------------------------------------------------

void Host::Register(const std::shared_ptr<Component>& component) {
    // A component switched off and on again within a frame still has its entry, and a second one
    // would update it twice per frame.
    if (component->inRegistry_ || shuttingDown_) return;
    component->inRegistry_ = true;
    registry_.push_back(component);
}

void Host::UpdateComponents() {
    // Components registered from here on lie past the count and start next frame. Nothing is
    // erased until the sweep at the end, so the indexes stay valid.
    const std::size_t count = registry_.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto c = registry_[i];
        if (c->live_ && !c->started_) c->RunStart();
    }
    // The physics steps come before the frame's updates, as in the engine.
    for (int step = time_.TakeFixedSteps(); step > 0; --step) {
        // Each physics step passes over all components before the next begins: two steps over A
        // and B run A, B, A, B. One that was enabled too late for the start loop is not started
        // yet and is left out.
        for (std::size_t i = 0; i < count; ++i) {
            auto c = registry_[i];
            if (c->live_ && c->started_) c->RunFixedUpdate();
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        auto c = registry_[i];
        if (c->live_ && c->started_) c->RunUpdate();
    }
    std::erase_if(registry_, [](const std::shared_ptr<Component>& c) {
        if (c->live_) return false;
        // Lets Register add the component again when it is next enabled.
        c->inRegistry_ = false;
        return true;
    });
}

void Host::QueueDestroy(const std::shared_ptr<GameObject>& object) {
    destroyObjects_.push_back(object);
}

void Host::QueueDestroy(const std::shared_ptr<Component>& component) {
    destroyComponents_.push_back(component);
}

void Host::ProcessDestroyQueue() {
    // Destroy callbacks may queue more objects or components. These land in the emptied member
    // lists and are handled by another round, so they still go in this frame.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& weak : components) {
            if (auto c = weak.lock()) c->DestroyImmediate();
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& weak : objects) {
            if (auto o = weak.lock()) o->DestroyImmediate();
        }
    }
}

// ---- delayed calls and routines ---------------------------------------------------------------------------

Rx::Disposable Host::Invoke(double seconds, std::function<void()> action) {
    // Catching here reports the failure at once and keeps it from interrupting the scheduler's
    // advance.
    return scheduler_->Schedule(seconds, [action = std::move(action)] {
        try {
            action();
        } catch (...) {
            Report();
        }
    });
}

RoutineHandle Host::StartRoutine(Routine routine) {
    return Start(std::move(routine), nullptr);
}

RoutineHandle Host::Start(Routine routine, const std::shared_ptr<Component>& owner) {
    auto state = std::make_shared<detail::RoutineState>();
    state->host = this;
    // The state takes the coroutine over from the Routine. An empty one yields an empty handle and
    // is never listed.
    state->root = routine.Release();
    if (!state->root) return {};
    state->root.promise().state = state.get();
    state->resumePoint = state->root;
    if (owner) {
        state->owner = owner;
        // An expired weak pointer looks the same as one never set. The flag tells a routine whose
        // component is gone, which must stop, from one that never had a component.
        state->owned = true;
    }
    routines_.push_back(state);
    Resume(state);
    return RoutineHandle(state);
}

void Host::Resume(const std::shared_ptr<detail::RoutineState>& state) {
    if (state->Finished() || !state->resumePoint) return;
    state->running = true;
    // Cleared before the body runs, not after, so that a wait recorded during resume() is kept.
    state->wait = detail::RoutineState::Wait::None;
    state->until = nullptr;
    auto point = state->resumePoint;
    point.resume();
    state->running = false;
    // The promise lives inside the coroutine frame, so the error must be taken out before
    // DestroyFrames.
    if (state->done && state->root && state->root.promise().error) {
        auto error = state->root.promise().error;
        state->root.promise().error = nullptr;
        Rx::ReportUnhandledError(error);
    }
    // A routine may be stopped from within its own body. Its frames can be destroyed only here,
    // once resume() has returned and the coroutine is no longer executing.
    if (state->Finished()) state->DestroyFrames();
}

void Host::FinishRoutine(detail::RoutineState& state) {
    if (!state.Finished()) state.stopped = true;
    state.DestroyFrames();
}

void Host::RunRoutines() {
    using Wait = detail::RoutineState::Wait;
    // Routines started by a resumed one have already run to their first wait, and are looked at
    // from the next frame on.
    const std::size_t count = routines_.size();
    const std::uint64_t frame = time_.FrameCount();
    const double now = time_.TimeAsDouble();
    for (std::size_t i = 0; i < count; ++i) {
        auto state = routines_[i];
        if (state->Finished()) continue;
        if (state->owned) {
            auto owner = state->owner.lock();
            if (!owner || owner->IsDestroyed()) {
                FinishRoutine(*state);
                continue;
            }
        }
        bool ready = frame >= state->resumeFrame;
        // With resumeAt at 0.7 and a clock at 0.699999988 (0.7f held as a double), the tolerance
        // gives 0.700000988, so the wait ends in this frame and not one later.
        if (ready && state->wait == Wait::Seconds) ready = now + waitTolerance >= state->resumeAt;
        if (ready && state->wait == Wait::Until) {
            try {
                // The condition is asked only once the resume frame is reached. One that throws
                // ends its routine, which would otherwise fail again every frame.
                ready = !state->until || state->until();
            } catch (...) {
                Report();
                FinishRoutine(*state);
                continue;
            }
        }
        if (ready) Resume(state);
    }
    std::erase_if(routines_, [](const std::shared_ptr<detail::RoutineState>& s) { return s->Finished(); });
}

// Counted rather than taken from the size, since a finished routine stays listed until the next
// sweep.
std::size_t Host::RunningRoutines() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return !s->Finished(); }));
}

// ---- scenes -----------------------------------------------------------------------------------------------

void Host::RegisterScene(std::string name, std::function<void(Engine::Scene&)> build) {
    sceneBuilders_[std::move(name)] = std::move(build);
}

void Host::LoadScene(const std::string& name) {
    // An unknown name fails here, at the caller, and not at the end of the frame. A second request
    // before the load replaces the first.
    if (!HasScene(name)) throw UnknownSceneError(name);
    pendingScene_ = name;
    hasPendingScene_ = true;
}

void Host::LoadSceneImmediate(const std::string& name) {
    auto it = sceneBuilders_.find(name);
    if (it == sceneBuilders_.end()) throw UnknownSceneError(name);
    // Looked up before the old scene is destroyed, so an unknown name leaves that scene standing.
    // The copy keeps the function alive if it registers its own name anew while running.
    auto build = it->second;
    activeScene_->DestroyAll();
    activeScene_ = Scene::Make(*this, name);
    AssemblyScope scope(*this);
    build(*activeScene_);
    for (const auto& root : activeScene_->RootObjects()) scope.Include(root);
}

void Host::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->Parent()) root = root->Parent();
    if (root->scene_ != activeScene_.get()) return;
    auto taken = activeScene_->TakeRoot(root);
    if (!taken) return;
    persistentScene_->AddRoot(taken);
    // The list entry has moved, but each object in the tree still points at the old scene until
    // this call.
    taken->SetSceneRecursive(persistentScene_.get());
}

std::vector<Scene*> Host::LoadedScenes() const {
    // The active scene comes first, so the searches prefer its objects to persistent ones of the
    // same name.
    return {activeScene_.get(), persistentScene_.get()};
}

std::shared_ptr<GameObject> Host::CreateObject(std::string name) {
    return activeScene_->CreateObject(std::move(name));
}

std::shared_ptr<GameObject> Host::Instantiate(const Prefab& prefab, GameObject* parent) {
    AssemblyScope scope(*this);
    auto object = parent ? parent->CreateChild(prefab.Name()) : activeScene_->CreateObject(prefab.Name());
    try {
        prefab.Build(*object);
    } catch (...) {
        // A half-built copy is removed at once. It was not included in the scope, so the scope
        // does not activate it.
        object->DestroyImmediate();
        throw;
    }
    scope.Include(object);
    return object;
}

std::shared_ptr<GameObject> Host::Find(std::string_view name) const {
    for (auto* scene : LoadedScenes()) {
        if (auto found = scene->Find(name)) return found;
    }
    return nullptr;
}

}  // namespace Korvane::Engine
