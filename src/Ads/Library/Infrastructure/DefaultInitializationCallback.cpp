/*
 * Hands the library version to the tracker and then signals completion, in that order, so that the
 * properties are passed on before the subject completes.
 */
#include "Ads/Library/Infrastructure/DefaultInitializationCallback.h"

#include "Ads/Library/Domain/Toggles/ZupoToggles.h"

namespace Korvane::Zupo::Scripts::Infrastructure {

using Domain::Toggles::ZupoToggles;

DefaultInitializationCallback::DefaultInitializationCallback(std::shared_ptr<Domain::ExternalAdTracker> tracker,
                                                             Domain::GetPackageVersion& getPackageVersion,
                                                             Rx::Subject<Rx::Unit> initialized)
    : tracker_(std::move(tracker)), version_(getPackageVersion.Execute()), initialized_(std::move(initialized)) {}

void DefaultInitializationCallback::complete() {
    // The toggle switches the step off, so the property is sent while it is not enabled. The
    // tracker must then not be null, as it is used unchecked.
    if (!ZupoToggles::isEnabled(Domain::Toggles::ToggleKeys::SDK_USER_PROPERTY_DISABLED)) {
        tracker_->SetUserProperties({{"zupo_engine_version", version_}});
    }
    initialized_.OnCompleted();
}

}  // namespace Korvane::Zupo::Scripts::Infrastructure
