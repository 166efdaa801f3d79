#pragma once

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "Foundation/Utilities/ErrorReporter.h"
#include "Notifications/Game/PushNotifications.h"
#include "Platform/Rx/Rx.h"
#include "Services/CredentialsService.h"
#include "Services/Dtos/User.h"
#include "Services/InstallationIdProvider.h"
#include "Services/UserService.h"

// The steps the log-in use cases share. A reported step hands its failure to the error observer and ends only the
// attempt it belongs to, without a value; the command stream goes on.
namespace Korvane::Tallorin::Authentication::Domain {

using ErrorObserver = Rx::Observer<std::exception_ptr>;
using Services::Dtos::User;

template <class T>
Rx::Observable<T> Reported(const Rx::Observable<T>& step, const ErrorObserver& errors) {
    return Generic::ErrorReporter::ReportError(step, errors);
}

// The step that the factory builds, reported with the error it is replaced by.
template <class T, class E>
Rx::Observable<T> ReportedAs(const Rx::Observable<T>& step, const ErrorObserver& errors, E replacement) {
    return Generic::ErrorReporter::ReportError(step, errors, std::move(replacement));
}

// One attempt of a use case, built when it starts: whatever fails in it outside its own reported steps (a
// throwing read of the device's stores) is reported as well, so that no attempt can end the command stream.
template <class F>
auto Attempt(const ErrorObserver& errors, F build) {
    using Stream = std::decay_t<std::invoke_result_t<F&>>;
    return Reported(Stream::Defer(std::move(build)), errors);
}

// What a log-in signs the device in with: the user service (the device's registration), the stored credentials
// (the signed-in user, the push id), the installation id and the push registration.
struct DeviceSignIn {
    std::shared_ptr<Services::UserService> users;
    std::shared_ptr<Services::CredentialsService> credentials;
    std::shared_ptr<Services::InstallationIdProvider> installationId;
    std::shared_ptr<Services::PushNotifications> push;
};

// The stored push id, or the one a push registration yields, stored before it is used. A failing registration is
// reported and ends the attempt.
Rx::Observable<std::string> NotificationId(const std::shared_ptr<Services::CredentialsService>& credentials,
                                           const std::shared_ptr<Services::PushNotifications>& push,
                                           const ErrorObserver& errors);

// The device registered for the user; then the user.
Rx::Observable<User> RegisterDevice(const std::shared_ptr<Services::UserService>& users, const User& user,
                                    const std::string& installationId, const std::string& notificationId,
                                    const ErrorObserver& errors);

// The device registered for the user with the push id (NotificationId); then the user.
Rx::Observable<User> DeviceRegistered(const DeviceSignIn& device, const User& user, const ErrorObserver& errors);

// Each user of the log-in saved as the signed-in one before it goes on (a failing save fails the step).
Rx::Observable<User> Saved(const Rx::Observable<User>& login,
                           const std::shared_ptr<Services::CredentialsService>& credentials);

}  // namespace Korvane::Tallorin::Authentication::Domain
