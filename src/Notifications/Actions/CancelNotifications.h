/*
 * Forwards to the service's CancelAll, which is a separate call from the one that removes
 * notifications already shown.
 */
#pragma once

#include "Notifications/Actions/ServiceAction.h"

namespace Korvane::Notifications::Actions {

// Cancels the pending notifications.
class CancelNotifications final : public ServiceAction {
public:
    using ServiceAction::ServiceAction;
    void Execute() const { Service().CancelAll(); }
};

}  // namespace Korvane::Notifications::Actions
