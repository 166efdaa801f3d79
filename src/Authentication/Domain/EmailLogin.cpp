/*
 * Builds the two e-mail log-ins as chains that start one attempt for each incoming command. An
 * attempt checks the text first, then calls the backend, stores the user and registers the device,
 * each step starting only when the one before has yielded a value. A step that fails is reported
 * and yields nothing, so the rest of that attempt is skipped while the outer stream waits for the
 * next command.
 */
#include "Authentication/Domain/EmailLogin.h"

#include "Authentication/Domain/EmailValidation.h"
#include "Services/AuthenticationErrors.h"

namespace Korvane::Tallorin::Authentication::Domain {

using Services::Dtos::Login;

namespace {

// Throws inside the stream rather than in C++, so the refusal takes the same road as a backend
// failure: the observer gets the EmailError and the attempt completes empty.
Rx::Observable<User> EmailRefused(const ErrorObserver& errors) {
    return Reported(Rx::Observable<User>::Throw(Services::EmailError()), errors);
}

}  // namespace

LoginUser::LoginUser(Rx::Observable<Login> logins, ErrorObserver errors, std::shared_ptr<Services::LoginService> login,
                     DeviceSignIn device)
    : onLogin_(logins.SelectMany([=](const Login& entered) {
          return Attempt(errors, [=] {
              if (!MailIsValid(entered.Email())) return EmailRefused(errors);
              // Saving sits inside the reported step and ahead of the registration. If the
              // registration then fails, no user is emitted, but the user stays stored.
              return Reported(Saved(login->Login(entered.Email(), entered.Password()), device.credentials), errors)
                  .SelectMany([=](const User& user) { return DeviceRegistered(device, user, errors); });
          });
      })) {}

UserCreated::UserCreated(Rx::Observable<std::string> emails, ErrorObserver errors,
                         std::shared_ptr<Services::LoginService> login, DeviceSignIn device)
    : onUserCreated_(emails.SelectMany([=](const std::string& email) {
          return Attempt(errors, [=] {
              // This is the wider of the two checks: "a@b" passes here, though the log-in pattern
              // would refuse it for want of a dotted label.
              if (!IsMailAddress(email)) return EmailRefused(errors);
              return Reported(Saved(login->CreateUser(email), device.credentials), errors)
                  .SelectMany([=](const User& created) {
                      return NotificationId(device.credentials, device.push, errors)
                          .SelectMany([=](const std::string& id) {
                              // The created user is needed for the registration; the same push id
                              // is then reused for the sign-in below, which is why the steps are
                              // nested and not chained flat.
                              return RegisterDevice(device.users, created, device.installationId->Get(), id, errors)
                                  .SelectMany([=](const User&) {
                                      return Reported(
                                          Saved(login->LoginWithInstallationId(email, device.installationId->Get(), id),
                                                device.credentials),
                                          errors);
                                  });
                          });
                  });
          });
      })) {}

}  // namespace Korvane::Tallorin::Authentication::Domain
