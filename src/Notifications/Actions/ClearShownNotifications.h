#pragma once

#include "Notifications/Actions/ServiceAction.h"

namespace Korvane::Notifications::Actions {

// Removes the notifications already shown.
class ClearShownNotifications final : public ServiceAction {
public:
    using ServiceAction::ServiceAction;
    void Execute() const { Service().ClearAll(); }
};

}  // namespace Korvane::Notifications::Actions
