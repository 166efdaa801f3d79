#include "Authentication/Domain/EmailLogin.h"

#include "Authentication/Domain/EmailValidation.h"
#include "Services/AuthenticationErrors.h"

namespace Korvane::Tallorin::Authentication::Domain {

using Services::Dtos::Login;

namespace {

Rx::Observable<User> EmailRefused(const ErrorObserver& errors) {
    return Reported(Rx::Observable<User>::Throw(Services::EmailError()), errors);
}

}  // namespace

LoginUser::LoginUser(Rx::Observable<Login> logins, ErrorObserver errors, std::shared_ptr<Services::UserService> users,
                     std::shared_ptr<Services::LoginService> login,
                     std::shared_ptr<Services::CredentialsService> credentials,
                     std::shared_ptr<Services::InstallationIdProvider> installationId,
                     std::shared_ptr<Services::PushNotifications> push)
    : onLogin_(logins.SelectMany([=](const Login& entered) {
          return Attempt(errors, [=] {
              if (!MailIsValid(entered.Email())) return EmailRefused(errors);
              return Reported(Saved(login->Login(entered.Email(), entered.Password()), credentials), errors)
                  .SelectMany([=](const User& user) {
                      return NotificationId(credentials, push, errors).SelectMany([=](const std::string& id) {
                          return RegisterDevice(users, user, installationId->Get(), id, errors);
                      });
                  });
          });
      })) {}

UserCreated::UserCreated(Rx::Observable<std::string> emails, ErrorObserver errors,
                         std::shared_ptr<Services::UserService> users, std::shared_ptr<Services::LoginService> login,
                         std::shared_ptr<Services::CredentialsService> credentials,
                         std::shared_ptr<Services::InstallationIdProvider> installationId,
                         std::shared_ptr<Services::PushNotifications> push)
    : onUserCreated_(emails.SelectMany([=](const std::string& email) {
          return Attempt(errors, [=] {
              if (!IsMailAddress(email)) return EmailRefused(errors);
              return Reported(Saved(login->CreateUser(email), credentials), errors)
                  .SelectMany([=](const User& created) {
                      return NotificationId(credentials, push, errors).SelectMany([=](const std::string& id) {
                          return RegisterDevice(users, created, installationId->Get(), id, errors)
                              .SelectMany([=](const User&) {
                                  return Reported(
                                      Saved(login->LoginWithInstallationId(email, installationId->Get(), id),
                                            credentials),
                                      errors);
                              });
                      });
                  });
          });
      })) {}

}  // namespace Korvane::Tallorin::Authentication::Domain
