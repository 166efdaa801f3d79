#pragma once

#include <memory>
#include <string>

#include "Authentication/Context/Context.h"
#include "Dashboard/Surface/DashboardContext.h"
#include "Foundation/Utilities/AudioMixerController.h"
#include "Game/Context.h"
#include "Match/Context.h"
#include "Metagame/Context/Context.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/Component.h"
#include "Shell/Audio/BgmManager.h"
#include "Shell/Composition/CoordinatorWiring.h"
#include "Shell/Composition/EngineInfrastructure.h"
#include "Shell/Composition/RouteTable.h"
#include "Shell/Coordination/Coordinator.h"
#include "SinglePlayerGame/SinglePlayerContext.h"
#include "Stories/Context.h"
#include "Stories/Delivery/StorySelectorEffects.h"

namespace Korvane::Tallorin::Shell::Composition {

// The coordinator: turns the chosen endpoints into the running application. It builds the registry, starts the
// audio, initialises the feature contexts in their order, wires them together, hands the screens to the route
// table and sends the command that starts the log-in.
class EngineCoordinator final : public Korvane::Engine::Component, public Coordination::Coordinator {
public:
    static constexpr const char* audioSfxController = "SfxVolume";
    static constexpr const char* audioBgmController = "MusicVolume";

    // Scene settings: the contexts,
    std::shared_ptr<Match::Context> MatchContext;
    std::shared_ptr<Game::Context> GameContext;
    std::shared_ptr<SinglePlayerGame::SinglePlayerContext> SinglePlayerContext;
    std::shared_ptr<Dashboard::Surface::DashboardContext> DashboardContext;
    std::shared_ptr<Authentication::Context> AuthenticationContext;
    std::shared_ptr<Metagame::Context> MetagameContext;
    // the story screens, from which the stories context is built at start-up,
    Stories::Delivery::Presentation::StoriesScreens StoriesScreens;
    std::shared_ptr<Stories::Delivery::StorySelectorEffects> StorySelector;
    // the route table, the audio,
    std::shared_ptr<RouteTable> Navigation;
    std::shared_ptr<Korvane::Audio::AudioMixer> AudioMixer;
    std::shared_ptr<Korvane::Audio::AudioSource> IntroSound;
    std::shared_ptr<Shell::Audio::BgmManager> bgmManager;
    std::shared_ptr<Shell::Audio::SFXManager> SoundEffects;
    // and the environment's name for the start-up line; empty for the build's environment.
    std::string EnvironmentName;

    EngineCoordinator();
    ~EngineCoordinator() override;

    // The whole start-up, once.
    void Initialize(Coordination::ServiceEndpoints endpoints) override;

    // Set by Initialize.
    EngineInfrastructure& Registry() const { return *registry_; }
    Stories::StoriesContext& StoriesContext() const { return *stories_; }
    const CoordinatorWiring& Wiring() const { return *wiring_; }

protected:
    void OnDestroy() override;

private:
    CoordinatorPorts Ports();
    void GameLoaded(const Game::Domain::Dtos::Board& board, int round);
    Metagame::EconomyServices EconomyServices() const;

    std::unique_ptr<EngineInfrastructure> registry_;
    std::shared_ptr<Generic::AudioMixerController> mixer_;
    std::unique_ptr<Stories::StoriesContext> stories_;
    std::unique_ptr<CoordinatorWiring> wiring_;
    Rx::CompositeDisposable own_;
};

}  // namespace Korvane::Tallorin::Shell::Composition
