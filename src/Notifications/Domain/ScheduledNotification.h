/*
 * Joins a notification with an id and a launch date, and offers the notification's fields as if
 * they were its own. The text accessors return references into this object, so they must not be
 * used after it is destroyed or, for example, relocated by a growing vector.
 */
#pragma once

#include <cstdint>

#include "Notifications/Domain/Date.h"
#include "Notifications/Domain/Notification.h"

namespace Korvane::Notifications::Domain {

// A notification kept by a scheduler, with its id and launch date.
struct ScheduledNotification {
    std::int32_t Id = 0;
    // The type is written with its namespace because the member bears the same name and hides it
    // inside the struct.
    Domain::Notification Notification;
    // Neither Date nor Notification has a default constructor, so both must be given when the
    // struct is made.
    Domain::Date Date;

    const std::string& Title() const { return Notification.Title; }
    const std::string& Message() const { return Notification.Message; }
    std::int32_t BadgeNumber() const { return Notification.BadgeNumber; }
    const Maybe<std::string>& Ticker() const { return Notification.Ticker; }
    const Maybe<std::string>& SmallImageName() const { return Notification.SmallImageName; }
    const Maybe<std::string>& LargeImageName() const { return Notification.LargeImageName; }
    const Maybe<std::string>& SoundName() const { return Notification.SoundName; }
    const Maybe<Json::JsonObject>& Payload() const { return Notification.Payload; }
    Clock::TimePoint ScheduledTime() const { return Date.Value(); }
};

}  // namespace Korvane::Notifications::Domain
