/*
 * Hands the text for the Android channel's name to the notification service unchanged; an error
 * thrown there reaches the caller.
 */
#pragma once

#include "Notifications/Actions/ServiceAction.h"

namespace Korvane::Notifications::Actions {

// Sets the Android channel's title.
class AssignAndroidChannelName final : public ServiceAction {
public:
    using ServiceAction::ServiceAction;
    void Execute(const std::string& channelName) const { Service().SetAndroidChannelName(channelName); }
};

}  // namespace Korvane::Notifications::Actions
