/*
 * Collects the parts of a notification through chained setters and joins them into a Notification
 * at the end. The setters store without checking, and a repeated call replaces the earlier value;
 * the title and message are checked in Build. Build copies the stored parts, so one builder can
 * produce several notifications with changes in between.
 */
#include "Notifications/Domain/NotificationBuilder.h"

#include "Notifications/Domain/Errors/InvalidNotificationData.h"

namespace Korvane::Notifications::Domain {

namespace {
// Absence is tested first so that Value is read from a present text. A text of spaces is not empty
// and passes.
bool IsMissing(const Maybe<std::string>& text) {
    return text.IsAbsent() || text.Value().empty();
}
}  // namespace

// The returned reference is to this builder. In a chain that starts from New() it is a temporary
// that ends with the full expression, so finish with Build there or keep the builder in a
// variable.
NotificationBuilder& NotificationBuilder::WithTitle(std::string title) {
    title_ = std::move(title);
    return *this;
}

NotificationBuilder& NotificationBuilder::WithMesage(std::string message) {
    message_ = std::move(message);
    return *this;
}

NotificationBuilder& NotificationBuilder::WithBadgeNumber(std::int32_t badgeNumber) {
    badgeNumber_ = badgeNumber;
    return *this;
}

NotificationBuilder& NotificationBuilder::WithTicker(std::string ticker) {
    ticker_ = std::move(ticker);
    return *this;
}

// An empty name counts as set here, so the notification then keeps it and does not get the default
// icon.
NotificationBuilder& NotificationBuilder::WithSmallImage(std::string smallImageName) {
    smallImageName_ = std::move(smallImageName);
    return *this;
}

NotificationBuilder& NotificationBuilder::WithLargeImage(std::string largeImageName) {
    largeImageName_ = std::move(largeImageName);
    return *this;
}

NotificationBuilder& NotificationBuilder::WithSound(std::string soundName) {
    soundName_ = std::move(soundName);
    return *this;
}

NotificationBuilder& NotificationBuilder::WithPayload(Json::JsonObject payload) {
    payload_ = std::move(payload);
    return *this;
}

Notification NotificationBuilder::Build() const {
    if (IsMissing(title_)) throw Errors::InvalidNotificationData("Title cannot be null. Please provide a Title");
    if (IsMissing(message_)) throw Errors::InvalidNotificationData("Message cannot be null. Please provide a Message");
    // An unset small image is passed on as absent; Notification's constructor fills in the
    // default.
    return Notification(title_.Value(), message_.Value(), badgeNumber_, ticker_, smallImageName_, largeImageName_,
                        soundName_, payload_);
}

}  // namespace Korvane::Notifications::Domain
