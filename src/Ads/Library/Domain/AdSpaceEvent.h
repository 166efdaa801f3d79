#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "Platform/Error.h"
#include "Platform/Maybe.h"

namespace Korvane::Zupo::Scripts::Domain {

// The events a space reports; the native libraries send them by these exact names.
enum class AdSpaceEventType {
    Requested = 0,
    Prebid = 1,
    Loaded = 2,
    FailedLoad = 3,
    StatusNotReady = 4,
    StatusReady = 5,
    Show = 6,
    FailedShow = 7,
    Click = 8,
    Canceled = 9,
    Closed = 10,
    Completed = 11,
    Impression = 12,
    IntentionShow = 13,
    Relocated = 14,
    NotReady = 15,
    Hidden = 16,
    NetworkImpression = 17,
};

std::string_view Name(AdSpaceEventType type);
// The type of an event name, spelled exactly; absent for any other text.
Maybe<AdSpaceEventType> EventTypeOfName(std::string_view name);

// A name that is not one of the event-type names.
class UnknownAdSpaceEventType final : public Korvane::Error {
public:
    explicit UnknownAdSpaceEventType(std::string_view name)
        : Korvane::Error("Unknown ad space event type " + std::string(name)) {}
    std::string_view TypeName() const override { return "UnknownAdSpaceEventType"; }
};

// One event of a space: its type, and the space's name where the platform reports it (else empty).
class AdSpaceEvent {
public:
    explicit AdSpaceEvent(AdSpaceEventType type, std::string space = {}) : type_(type), space_(std::move(space)) {}
    // UnknownAdSpaceEventType for a name that is not an event-type name.
    static AdSpaceEvent FromName(std::string_view name, std::string space = {});

    AdSpaceEventType GetType() const { return type_; }
    const std::string& GetSpace() const { return space_; }
    bool Is(std::initializer_list<AdSpaceEventType> types) const;

    friend bool operator==(const AdSpaceEvent&, const AdSpaceEvent&) = default;

private:
    AdSpaceEventType type_;
    std::string space_;
};

}  // namespace Korvane::Zupo::Scripts::Domain
