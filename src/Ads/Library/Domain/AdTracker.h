#pragma once

#include <string>

#include "Ads/Library/Domain/AdProperties.h"

namespace Korvane::Zupo::Scripts::Domain {

// Where the library's own analytics go. The native libraries call trackers on threads of their own.
class AdTracker {
public:
    virtual ~AdTracker() = default;
    virtual void Track(const std::string& name, const AdProperties& properties) = 0;
};

class ExternalAdTracker : public AdTracker {
public:
    virtual void SetUserProperties(const AdProperties& properties) = 0;
};

}  // namespace Korvane::Zupo::Scripts::Domain
