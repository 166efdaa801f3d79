#pragma once

#include <memory>

#include "Notifications/Domain/INotificationService.h"

namespace Korvane::Notifications::Actions {

// The base of the actions: each runs one call of the notification service it was built with.
class ServiceAction {
public:
    explicit ServiceAction(std::shared_ptr<Domain::INotificationService> service) : service_(std::move(service)) {}

protected:
    Domain::INotificationService& Service() const { return *service_; }
    const std::shared_ptr<Domain::INotificationService>& SharedService() const { return service_; }

private:
    std::shared_ptr<Domain::INotificationService> service_;
};

}  // namespace Korvane::Notifications::Actions
