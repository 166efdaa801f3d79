/*
 * Ties the application's start and resume events to the revocation check for as long as the
 * observer lives.
 */
#include "Authentication/Platform/AppleSignIn/Delivery/ApplicationEventsObserver.h"

namespace Korvane::AppleSignIn::Delivery {

ApplicationEventsObserver::ApplicationEventsObserver(
    std::shared_ptr<ApplicationEventsNotifier> notifier,
    std::shared_ptr<Actions::NotifyWhenCredentialsRevoked> notifyWhenCredentialsRevoked)
    : notifier_(std::move(notifier)), notifyWhenCredentialsRevoked_(std::move(notifyWhenCredentialsRevoked)) {
    // The handlers capture this, which is why their ids are kept for removal.
    onStart_ = notifier_->AddOnStart([this] { CheckCredentialState(); });
    onResume_ = notifier_->AddOnResume([this] { CheckCredentialState(); });
}

ApplicationEventsObserver::~ApplicationEventsObserver() {
    // Without the removal, a later event would call into a destroyed observer.
    notifier_->RemoveOnStart(onStart_);
    notifier_->RemoveOnResume(onResume_);
}

void ApplicationEventsObserver::CheckCredentialState() {
    notifyWhenCredentialsRevoked_->Execute();
}

}  // namespace Korvane::AppleSignIn::Delivery
