/*
 * Has the notification service clear the badge numbers; the action itself holds just the shared
 * service pointer.
 */
#pragma once

#include "Notifications/Actions/ServiceAction.h"

namespace Korvane::Notifications::Actions {

// Clears the badge numbers.
class ClearBadgeNumbers final : public ServiceAction {
public:
    using ServiceAction::ServiceAction;
    void Execute() const { Service().ClearBadgeNumbers(); }
};

}  // namespace Korvane::Notifications::Actions
