#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Prefab.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Time.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Engine {

// Runs the engine's frames. Each RunFrame(delta): the clock advances by delta; the frame steps run (transfers are
// pumped there); the main-thread queue is drained; delayed calls and time operators due on the frame clock run;
// routines whose wait is over resume; the timeline emits delta; pending components start, every active component
// runs the frame's physics steps (FixedUpdate) and then updates; then objects destroyed during the frame go and a requested scene is loaded.
class Host {
public:
    Host();
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // The host that engine-wide helpers use: the last one made, until it is destroyed or another is set.
    static Host& Current();
    static Host* CurrentOrNull();
    static void SetCurrent(Host* host);

    // ---- the frame loop ---------------------------------------------------------------------------------
    void RunFrame(float delta);
    bool InFrame() const { return inFrame_; }
    // One value per frame, the frame's (scaled) delta in seconds; never ends.
    Rx::Observable<float> Timeline() const { return timeline_.AsObservable(); }
    // Virtual time advanced by each frame's delta: delayed calls and the stream time operators run on it.
    Rx::SchedulerPtr Scheduler() const { return scheduler_; }
    const std::shared_ptr<Rx::VirtualTimeScheduler>& FrameClock() const { return scheduler_; }
    // Drained every frame on the main thread; other threads may post to it.
    std::shared_ptr<Rx::MainThreadQueue> MainThread() const { return mainThread_; }
    // Runs every frame after the clock advances and before delayed calls, until disposed.
    Rx::Disposable AddFrameStep(std::function<void()> step);
    void Quit();
    bool IsQuitting() const { return quitting_; }

    Engine::Time& Time() { return time_; }
    const Engine::Time& Time() const { return time_; }
    Engine::Screen& Screen() { return screen_; }
    const Engine::Screen& Screen() const { return screen_; }
    Engine::Input& Input() { return input_; }
    Engine::Application& Application() { return application_; }

    // ---- delayed calls and routines ---------------------------------------------------------------------
    Rx::Disposable Invoke(double seconds, std::function<void()> action);
    // A routine of no component; it runs to its first wait now.
    RoutineHandle StartRoutine(Routine routine);
    std::size_t RunningRoutines() const;

    // ---- scenes -----------------------------------------------------------------------------------------
    void RegisterScene(std::string name, std::function<void(Engine::Scene&)> build);
    bool HasScene(const std::string& name) const { return sceneBuilders_.count(name) != 0; }
    // Loads at the end of the current frame (at the end of the next one when called between frames).
    void LoadScene(const std::string& name);
    void LoadSceneImmediate(const std::string& name);
    Engine::Scene& ActiveScene() { return *activeScene_; }
    // Objects kept across scene changes live here.
    Engine::Scene& PersistentScene() { return *persistentScene_; }
    // Moves the object's root into the persistent scene.
    void DontDestroyOnLoad(GameObject& object);
    std::vector<Engine::Scene*> LoadedScenes() const;

    // A new root object of the active scene.
    std::shared_ptr<GameObject> CreateObject(std::string name);
    // A copy of the template under `parent` (a root of the active scene when null), assembled before any of its
    // components is awoken.
    std::shared_ptr<GameObject> Instantiate(const Prefab& prefab, GameObject* parent = nullptr);
    template <class T>
    std::shared_ptr<T> Instantiate(const Prefab& prefab, GameObject* parent = nullptr) {
        return Instantiate(prefab, parent)->GetComponent<T>();
    }
    // The first active object of that name in the loaded scenes.
    std::shared_ptr<GameObject> Find(std::string_view name) const;
    template <class T>
    std::shared_ptr<T> FindObjectOfType(bool includeInactive = false) const {
        for (auto* scene : LoadedScenes()) {
            if (auto found = scene->FindObjectOfType<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<std::shared_ptr<T>> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<std::shared_ptr<T>> all;
        for (auto* scene : LoadedScenes()) {
            auto some = scene->FindObjectsOfType<T>(includeInactive);
            all.insert(all.end(), some.begin(), some.end());
        }
        return all;
    }

    // Holds the engine callbacks back while a group of objects is assembled; on release, each given root is
    // brought up to date.
    class AssemblyScope {
    public:
        explicit AssemblyScope(Host& host) : host_(host) { ++host_.assembling_; }
        ~AssemblyScope();
        AssemblyScope(const AssemblyScope&) = delete;
        AssemblyScope& operator=(const AssemblyScope&) = delete;
        void Include(const std::shared_ptr<GameObject>& root) { host_.assembled_.push_back(root); }

    private:
        Host& host_;
    };
    bool IsAssembling() const { return assembling_ > 0; }

private:
    friend class Component;
    friend class GameObject;
    friend class Application;

    struct FrameStep {
        std::function<void()> step;
        bool removed = false;
    };

    void Register(const std::shared_ptr<Component>& component);
    void QueueDestroy(const std::shared_ptr<GameObject>& object);
    void QueueDestroy(const std::shared_ptr<Component>& component);
    void ProcessDestroyQueue();
    void RunFrameSteps();
    void RunRoutines();
    void UpdateComponents();
    void Resume(const std::shared_ptr<detail::RoutineState>& state);
    void FinishRoutine(detail::RoutineState& state);
    RoutineHandle Start(Routine routine, const std::shared_ptr<Component>& owner);
    void Broadcast(const std::function<void(Component&)>& call);

    Engine::Time time_;
    Engine::Screen screen_;
    Engine::Input input_;
    Engine::Application application_;
    std::shared_ptr<Rx::VirtualTimeScheduler> scheduler_;
    std::shared_ptr<Rx::MainThreadQueue> mainThread_;
    Rx::Subject<float> timeline_;
    std::vector<std::shared_ptr<FrameStep>> frameSteps_;
    std::vector<std::shared_ptr<detail::RoutineState>> routines_;
    std::vector<std::shared_ptr<Component>> registry_;
    std::vector<std::weak_ptr<GameObject>> destroyObjects_;
    std::vector<std::weak_ptr<Component>> destroyComponents_;
    std::map<std::string, std::function<void(Engine::Scene&)>, std::less<>> sceneBuilders_;
    std::unique_ptr<Engine::Scene> activeScene_;
    std::unique_ptr<Engine::Scene> persistentScene_;
    std::string pendingScene_;
    bool hasPendingScene_ = false;
    int assembling_ = 0;
    std::vector<std::weak_ptr<GameObject>> assembled_;
    bool inFrame_ = false;
    bool quitting_ = false;
    bool shuttingDown_ = false;
};

}  // namespace Korvane::Engine
