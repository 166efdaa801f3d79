#pragma once

#include <memory>

#include "Analytics/MetricsService.h"
#include "Platform/Engine/Component.h"

namespace Korvane::Tallorin::Shell::Navigation {

// Records the visit of the splash screen when the engine starts it.
class SplashTrigger final : public Korvane::Engine::Component {
public:
    // The registry's one metrics service, which exists before any registry does; set when the scene is assembled.
    std::shared_ptr<Generic::Metrics::MetricsService> MetricsService;

protected:
    void Start() override;
};

}  // namespace Korvane::Tallorin::Shell::Navigation
