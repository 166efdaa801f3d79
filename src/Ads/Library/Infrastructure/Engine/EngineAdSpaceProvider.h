#pragma once

#include <memory>

#include "Ads/Library/Domain/AdSpaceProvider.h"
#include "Ads/Library/Domain/AdTracker.h"
#include "Ads/Library/View/AdViewTemplates.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Storage/Resources.h"

namespace Korvane::Zupo::Scripts::Infrastructure::Engine {

// The editor's ad spaces, simulated with timers on the host's clock and placeholder views, so that the game's
// flows run without a native advertising library. Main thread only.
class EngineAdSpaceProvider final : public Domain::AdSpaceProvider {
public:
    static constexpr double InitializationDelay = 10.0;

    // The views come from the program's resources.
    EngineAdSpaceProvider();
    explicit EngineAdSpaceProvider(std::shared_ptr<const Storage::Resources> resources);
    ~EngineAdSpaceProvider() override { initialization_.Dispose(); }

    // Keeps the tracker; the library counts as initialised ten seconds later.
    void Initialize(const std::shared_ptr<Config::AdsConfig>& adsConfig,
                    std::shared_ptr<Domain::InitializationCallback> initializationCallback) override;
    std::shared_ptr<Domain::AdSpace> Provide(const Config::AdSpaceConfig& adSpaceConfig) override;

private:
    std::shared_ptr<View::AdViewTemplates> templates_;
    std::shared_ptr<Domain::ExternalAdTracker> adTracker_;
    Rx::SchedulerPtr clock_;
    Rx::SerialDisposable initialization_;
};

}  // namespace Korvane::Zupo::Scripts::Infrastructure::Engine
