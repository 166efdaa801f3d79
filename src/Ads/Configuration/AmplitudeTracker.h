#pragma once

#include <string>

#include "Ads/Library/Domain/AdTracker.h"

namespace Korvane::Tallorin::Services::Infrastructure::Ads {

// Hands the advertising library's own analytics straight to the product-analytics SDK's shared instance, not
// through the metrics service. The native library calls it from threads of its own; the SDK takes calls from
// any thread.
class AmplitudeTracker final : public Zupo::Scripts::Domain::ExternalAdTracker {
public:
    // A list or a nested map travels as its compact JSON text, the form the SDK sends it in.
    void Track(const std::string& name, const Zupo::Scripts::Domain::AdProperties& properties) override;
    void SetUserProperties(const Zupo::Scripts::Domain::AdProperties& properties) override;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure::Ads
