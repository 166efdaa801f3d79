/*
 * Reads the notification that opened the application and turns its JSON payload into a map of
 * texts. Execute builds a deferred stream that asks the service at subscription, first for the id
 * and then for the payload, which ReadPayload converts in the same step. Exceptions thrown on the
 * way become the stream's error.
 */
#include "Notifications/Actions/RetrieveLocalNotification.h"

#include "Foundation/Json/JsonObject.h"

namespace Korvane::Notifications::Actions {

using Domain::ArrivedLocalNotification;

Domain::TextMap RetrieveLocalNotification::ReadPayload(std::string_view payload) {
    const auto object = Json::JsonObject::FromJson(payload);
    Domain::TextMap texts;
    const auto node = object.GetJObject();  // a copy: iterate over one that outlives the loop
    for (const auto& [key, value] : node.items()) {
        // Stays absent for a JSON null, so the key is still entered and can be told from one that
        // was missing.
        Maybe<std::string> text;
        if (value.is_string()) {
            text = value.get<std::string>();
        } else if (!value.is_null()) {
            // Numbers, booleans, arrays and objects land here: a member n holding the number 5
            // gives the text "5".
            text = Json::WriteNode(value);
        }
        texts.insert_or_assign(key, std::move(text));
    }
    return texts;
}

Rx::Observable<ArrivedLocalNotification> RetrieveLocalNotification::Execute() const {
    using Stream = Rx::Observable<ArrivedLocalNotification>;
    // The stream keeps the service: the action may be gone before it is subscribed.
    return Stream::Defer([service = SharedService()]() -> Stream {
        try {
            const auto id = service->GetNotificationId();
            const auto payload = service->GetLaunchPayload();
            if (payload.IsAbsent()) return Stream::Empty();
            // A payload without an id still yields a value, with an empty id.
            return Stream::Return({id.Or(std::string()), ReadPayload(payload.Value())});
        } catch (...) {
            return Stream::Throw(std::current_exception());
        }
    });
}

}  // namespace Korvane::Notifications::Actions
