/*
 * Turns reported event names into typed events and pushes them to the subject's subscribers.
 */
#include "Ads/Library/Domain/AdSpaceEventEmitter.h"

#include "Foundation/Logging/Console.h"

namespace Korvane::Zupo::Scripts::Domain {

void AdSpaceEventEmitter::onEvent(std::string_view eventName, std::string space) {
    auto type = EventTypeOfName(eventName);
    try {
        // Thrown inside the try so that an unknown name and a failing push share one log line.
        if (!type) throw UnknownAdSpaceEventType(eventName);
        subject_.OnNext(AdSpaceEvent(*type, std::move(space)));
    } catch (const std::exception&) {
        Generic::Logger::Console::Log("Event " + std::string(eventName) + " not added on AdSpaceEventType");
    }
}

// Catches nothing, unlike the overload above.
void AdSpaceEventEmitter::onEvent(const AdSpaceEvent& event) {
    subject_.OnNext(event);
}

}  // namespace Korvane::Zupo::Scripts::Domain
