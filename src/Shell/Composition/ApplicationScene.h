#pragma once

#include <memory>
#include <string>

#include "Dashboard/Context/Context.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Host.h"
#include "Platform/Storage/Resources.h"
#include "Shell/Composition/EngineCoordinator.h"
#include "Shell/Delivery/Engine/ShellScene.h"

namespace Korvane::Tallorin::Shell::Composition {

// The game's scene as the program runs it headless: the three canvases the routes switch and an overlay over
// them (welcome splash, loading panel, busy overlay, error popup), every feature's screens with its context, the
// route table and the coordinator, each given its scene references. The values the scene held come from the
// settings records; an unreadable one is a Storage::ResourceFormatError.
struct ApplicationScene {
    std::shared_ptr<Korvane::Engine::GameObject> Root;
    std::shared_ptr<Korvane::Engine::GameObject> GeneralCanvas, SingleplayerCanvas, MultiplayerCanvas, Overlay;
    Delivery::Engine::ShellAudio Audio;
    std::shared_ptr<Navigation::LoadingPanelView> Loader;
    std::shared_ptr<Navigation::ErrorPopup> Error;
    std::shared_ptr<Dashboard::Context> Dashboard;
    std::shared_ptr<RouteTable> Navigation;
    std::shared_ptr<EngineCoordinator> Coordinator;
};

// Nothing runs until the start-up calls the coordinator.
ApplicationScene BuildApplicationScene(Korvane::Engine::Host& host, const Storage::Resources& resources);

// What the start-up hands the endpoints to: it assembles the scene then (the translator has started by that time,
// so the screens read their texts in the application's language) and runs the scene's coordinator.
class SceneCoordinator final : public Coordination::Coordinator {
public:
    // `environmentName` names the environment in the start-up line ("local" for a backend given at the start);
    // empty for the build's environment.
    SceneCoordinator(Korvane::Engine::Host& host, std::shared_ptr<const Storage::Resources> resources,
                     std::string environmentName = {});
    void Initialize(Coordination::ServiceEndpoints endpoints) override;
    // Empty until Initialize.
    const ApplicationScene& Scene() const { return scene_; }

private:
    Korvane::Engine::Host& host_;
    std::shared_ptr<const Storage::Resources> resources_;
    std::string environmentName_;
    ApplicationScene scene_;
};

}  // namespace Korvane::Tallorin::Shell::Composition
