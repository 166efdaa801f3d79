/*
 * Passes an Android channel id straight to the notification service the action was built with,
 * keeping nothing of its own.
 */
#pragma once

#include "Notifications/Actions/ServiceAction.h"

namespace Korvane::Notifications::Actions {

// Sets the Android channel id.
class AssignAndroidChannelId final : public ServiceAction {
public:
    using ServiceAction::ServiceAction;
    void Execute(const std::string& channelId) const { Service().SetAndroidChannelId(channelId); }
};

}  // namespace Korvane::Notifications::Actions
