#pragma once

#include <memory>
#include <string>

#include "Ads/Library/Domain/AdSpaceProvider.h"
#include "Ads/Library/Domain/AdTracker.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Zupo::Scripts::Infrastructure {

// Ends the service's initialisation: gives the tracker the library's version as the user property
// "zupo_engine_version" (unless the toggle "sdk_user_property_disabled" is on), then completes the subject.
class DefaultInitializationCallback final : public Domain::InitializationCallback {
public:
    // Reads the version now.
    DefaultInitializationCallback(std::shared_ptr<Domain::ExternalAdTracker> tracker,
                                  Domain::GetPackageVersion& getPackageVersion, Rx::Subject<Rx::Unit> initialized);
    // Main thread.
    void complete() override;

private:
    std::shared_ptr<Domain::ExternalAdTracker> tracker_;
    std::string version_;
    Rx::Subject<Rx::Unit> initialized_;
};

}  // namespace Korvane::Zupo::Scripts::Infrastructure
