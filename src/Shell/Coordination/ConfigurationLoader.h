#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Storage/Resources.h"
#include "Shell/Coordination/Coordinator.h"
#include "Shell/Coordination/StartupSettings.h"

namespace Korvane::Tallorin::Shell::Coordination {

// The system's entry point, the first component of the start-up scene. Its start-up step installs the service
// keys, starts the translator in the device's application language, chooses the endpoints of the running
// environment and hands them to the coordinator. Its quit step clears the preferences in the editor when asked.
class ConfigurationLoader final : public Engine::Component {
public:
    // Without a coordinator the chosen endpoints are only written to the console; without a preference store
    // the quit step has nothing to clear. The translations come from `resources`, the shipped ones when null.
    ConfigurationLoader(StartupSettings settings, std::shared_ptr<Coordinator> coordinator,
                        std::shared_ptr<Storage::Preferences> preferences,
                        std::shared_ptr<const Storage::Resources> resources = nullptr);

    // The local backend when one was given; in the editor with the override on, the target environment's set
    // (any value but legacy and production gives staging); otherwise the build's environment.
    ServiceEndpoints ChooseEnvironment() const;

protected:
    void Awake() override;
    void OnApplicationQuit() override;

private:
    void StartTranslator(const std::string& language);

    StartupSettings settings_;
    std::shared_ptr<Coordinator> coordinator_;
    std::shared_ptr<Storage::Preferences> preferences_;
    std::shared_ptr<const Storage::Resources> resources_;
};

}  // namespace Korvane::Tallorin::Shell::Coordination
