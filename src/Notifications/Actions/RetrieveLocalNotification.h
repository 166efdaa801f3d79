#pragma once

#include <string_view>

#include "Notifications/Actions/ServiceAction.h"
#include "Notifications/Domain/ArrivedLocalNotification.h"

namespace Korvane::Notifications::Actions {

// The local notification that launched the application, read afresh for each subscriber.
class RetrieveLocalNotification final : public ServiceAction {
public:
    using ServiceAction::ServiceAction;

    // Without a launch payload the stream completes without a value; otherwise it yields the notification's id
    // and its payload as texts by key, and completes. A payload that is not a JSON object, or any failure of the
    // service, ends the stream with that error.
    Rx::Observable<Domain::ArrivedLocalNotification> Execute() const;

    // A launch payload as texts by key: a text member as it is, a null member as absent, any other member as
    // its JSON text. Json::JsonReaderException for text that is not one JSON object.
    static Domain::TextMap ReadPayload(std::string_view payload);
};

}  // namespace Korvane::Notifications::Actions
