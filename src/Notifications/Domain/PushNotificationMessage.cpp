/*
 * Finds a push message's deep link under four exact spellings of its key, tried in a fixed order.
 */
#include "Notifications/Domain/PushNotificationMessage.h"

namespace Korvane::Notifications::Domain {

Maybe<std::string> PushNotificationMessage::Deeplink() const {
    if (Data.IsAbsent()) return {};
    for (const char* key : {"deeplink", "Deeplink", "deepLink", "DeepLink"}) {
        auto found = Data->find(key);
        // The first key found ends the search, even if its value is absent and a later spelling
        // holds a text.
        if (found != Data->end()) return found->second;
    }
    return {};
}

}  // namespace Korvane::Notifications::Domain
