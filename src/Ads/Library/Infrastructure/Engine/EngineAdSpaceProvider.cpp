/*
 * Creates simulated ad spaces that share one set of view templates, and signals initialisation
 * through a timer. Initialize should come before Provide, because a space receives the tracker
 * held at the moment it is made.
 */
#include "Ads/Library/Infrastructure/Engine/EngineAdSpaceProvider.h"

#include "Ads/Library/Infrastructure/Config/AdsConfig.h"
#include "Ads/Library/Infrastructure/Engine/EngineSpaces.h"
#include "Platform/Engine/Host.h"

namespace Korvane::Zupo::Scripts::Infrastructure::Engine {

EngineAdSpaceProvider::EngineAdSpaceProvider()
    : EngineAdSpaceProvider(std::make_shared<Storage::FileResources>(Storage::FileResources::DefaultRoot())) {}

EngineAdSpaceProvider::EngineAdSpaceProvider(std::shared_ptr<const Storage::Resources> resources)
    : templates_(std::make_shared<View::AdViewTemplates>(std::move(resources))) {}

void EngineAdSpaceProvider::Initialize(const std::shared_ptr<Config::AdsConfig>& adsConfig,
                                       std::shared_ptr<Domain::InitializationCallback> initializationCallback) {
    adTracker_ = adsConfig->GetExternalAdTracker();
    clock_ = Korvane::Engine::Host::Current().Scheduler();
    // The serial disposable holds one pending timer: a second Initialize replaces the first, and
    // the destructor cancels what still waits.
    initialization_.Set(clock_->Schedule(InitializationDelay,
                                         [callback = std::move(initializationCallback)] { callback->complete(); }));
}

std::shared_ptr<Domain::AdSpace> EngineAdSpaceProvider::Provide(const Config::AdSpaceConfig& adSpaceConfig) {
    // Provide also works before Initialize, but the space then gets a null tracker and stays
    // untracked for its whole life.
    if (!clock_) clock_ = Korvane::Engine::Host::Current().Scheduler();
    if (adSpaceConfig.GetType() == Domain::AdSpaceType::BANNER) {
        return std::make_shared<EngineEmbeddedSpace>(adSpaceConfig, adTracker_, templates_, clock_);
    }
    return std::make_shared<EngineFullScreenSpace>(adSpaceConfig, adTracker_, templates_, clock_);
}

}  // namespace Korvane::Zupo::Scripts::Infrastructure::Engine
