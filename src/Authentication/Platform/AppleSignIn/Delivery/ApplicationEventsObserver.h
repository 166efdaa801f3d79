/*
 * Declares the link between application events and the revocation check: it registers two handlers
 * when built and removes them when destroyed.
 */
#pragma once

#include <memory>

#include "Authentication/Platform/AppleSignIn/Actions/NotifyWhenCredentialsRevoked.h"
#include "Authentication/Platform/AppleSignIn/Delivery/ApplicationEventsNotifier.h"

namespace Korvane::AppleSignIn::Delivery {

// Checks the stored user's credentials at the application's start and at every return from the background.
class ApplicationEventsObserver {
public:
    ApplicationEventsObserver(std::shared_ptr<ApplicationEventsNotifier> notifier,
                              std::shared_ptr<Actions::NotifyWhenCredentialsRevoked> notifyWhenCredentialsRevoked);
    ~ApplicationEventsObserver();
    // A copy would hold the same handler ids and remove them a second time, while the handlers
    // would still point at the first object.
    ApplicationEventsObserver(const ApplicationEventsObserver&) = delete;
    ApplicationEventsObserver& operator=(const ApplicationEventsObserver&) = delete;

    void CheckCredentialState();

private:
    // Shared ownership keeps the notifier alive until the destructor has removed the handlers.
    std::shared_ptr<ApplicationEventsNotifier> notifier_;
    std::shared_ptr<Actions::NotifyWhenCredentialsRevoked> notifyWhenCredentialsRevoked_;
    ApplicationEventsNotifier::HandlerId onStart_ = 0;
    ApplicationEventsNotifier::HandlerId onResume_ = 0;
};

}  // namespace Korvane::AppleSignIn::Delivery
