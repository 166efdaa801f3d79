#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Host.h"

namespace Korvane::Generic {

// Sets the frame rate and the physics stepping once, when it starts.
class PerformanceOverride : public Engine::Component {
public:
    int TargetFps = 60;

protected:
    void Start() override {
        auto& application = Host().Application();
        application.SetTargetFrameRate(TargetFps);
        application.SetVSyncCount(0);
        application.SetPhysicsAutoSimulation(false);
        application.SetPhysics2DSimulationMode(Engine::SimulationMode2D::FixedUpdate);
    }
};

}  // namespace Korvane::Generic
