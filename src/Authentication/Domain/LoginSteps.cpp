/*
 * Supplies the building blocks from which the log-ins assemble their attempts: get a push id,
 * register the device, save the user. Each returns a stream, so a caller chains them with
 * SelectMany and a step without a value stops the chain.
 */
#include "Authentication/Domain/LoginSteps.h"

namespace Korvane::Tallorin::Authentication::Domain {

Rx::Observable<std::string> NotificationId(const std::shared_ptr<Services::CredentialsService>& credentials,
                                           const std::shared_ptr<Services::PushNotifications>& push,
                                           const ErrorObserver& errors) {
    // Deferred so that the store is looked at on subscription, not when the chain is built; an id
    // stored in the meantime is then used instead of registering again.
    return Rx::Observable<std::string>::Defer([credentials, push, errors] {
        if (credentials->HasNotificationId())
            return Rx::Observable<std::string>::Return(credentials->GetNotificationId());
        return Reported(
            push->Register().Take(1).Do([credentials](const std::string& id) { credentials->SetNotificationId(id); }),
            errors);
    });
}

Rx::Observable<User> RegisterDevice(const std::shared_ptr<Services::UserService>& users, const User& user,
                                    const std::string& installationId, const std::string& notificationId,
                                    const ErrorObserver& errors) {
    // Take(1) limits the result to one user even if the service emits more. The service's unit is
    // swapped for the user so that the next step has it at hand.
    return Reported(users->RegisterDevice(user, installationId, notificationId).Take(1), errors)
        .Select([user](Rx::Unit) { return user; });
}

Rx::Observable<User> DeviceRegistered(const DeviceSignIn& device, const User& user, const ErrorObserver& errors) {
    return NotificationId(device.credentials, device.push, errors).SelectMany([=](const std::string& id) {
        return RegisterDevice(device.users, user, device.installationId->Get(), id, errors);
    });
}

Rx::Observable<User> Saved(const Rx::Observable<User>& login,
                           const std::shared_ptr<Services::CredentialsService>& credentials) {
    return login.Do([credentials](const User& user) { credentials->Save(user); });
}

}  // namespace Korvane::Tallorin::Authentication::Domain
