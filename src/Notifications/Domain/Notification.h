/*
 * Value type for the content of a local notification, with optional parts held as Maybe so that
 * unset differs from empty. The constructor checks nothing: NotificationBuilder::Build is what
 * refuses an empty title or message, so code that constructs one directly goes without that check.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Foundation/Json/JsonObject.h"
#include "Platform/Maybe.h"

namespace Korvane::Notifications::Domain {

// A local notification to show.
struct Notification {
    static constexpr const char* DefaultSmallImage = "default_icon";

    // Without a small image the notification carries "default_icon"; an empty name stays empty.
    Notification(std::string title, std::string message, std::int32_t badgeNumber, Maybe<std::string> ticker,
                 Maybe<std::string> smallImageName, Maybe<std::string> largeImageName, Maybe<std::string> soundName,
                 Maybe<Json::JsonObject> payload)
        : Title(std::move(title)),
          Message(std::move(message)),
          BadgeNumber(badgeNumber),
          Ticker(std::move(ticker)),
          SmallImageName(smallImageName.IsPresent() ? std::move(smallImageName) : Maybe<std::string>(DefaultSmallImage)),
          LargeImageName(std::move(largeImageName)),
          SoundName(std::move(soundName)),
          Payload(std::move(payload)) {}

    std::string Title;
    std::string Message;
    std::int32_t BadgeNumber;
    Maybe<std::string> Ticker;
    // Present once constructed, since an absent name is replaced by the default; the field is
    // public and not const, so later code can still change that.
    Maybe<std::string> SmallImageName;
    Maybe<std::string> LargeImageName;
    Maybe<std::string> SoundName;
    Maybe<Json::JsonObject> Payload;
};

}  // namespace Korvane::Notifications::Domain
