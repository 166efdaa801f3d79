#pragma once

#include <string>
#include <string_view>

#include "Ads/Library/Domain/AdSpaceEvent.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Zupo::Scripts::Domain {

// Turns the event names a platform reports into events on one subject (its own, or one it is given).
// Main thread only, as every subject is.
class AdSpaceEventEmitter {
public:
    AdSpaceEventEmitter() = default;
    explicit AdSpaceEventEmitter(Rx::Subject<AdSpaceEvent> subject) : subject_(std::move(subject)) {}

    // Pushes the event of that name; an unknown name (or a push that fails) is logged and dropped.
    void onEvent(std::string_view eventName, std::string space);
    void onEvent(const AdSpaceEvent& event);
    Rx::Observable<AdSpaceEvent> observable() const { return subject_.AsObservable(); }

private:
    Rx::Subject<AdSpaceEvent> subject_;
};

}  // namespace Korvane::Zupo::Scripts::Domain
