/*
 * Decides what happens to the user when a session check arrives, with four cases that each look at
 * the stores for themselves. An unexpired stored user is kept, an expired one is logged in again,
 * a missing one is replaced by the shared session if there is one, and otherwise the user must log
 * in. The cases exclude each other for one state of the stores; since each reads at its own
 * moment, a log-in that saves a user in between can change what a later case sees.
 */
#include "Authentication/Domain/SessionStartup.h"

#include "Authentication/Domain/KorvaneSession.h"
#include "Platform/Clock/LocalClock.h"

namespace Korvane::Tallorin::Authentication::Domain {

using Services::CredentialsService;
using Users = Rx::Observable<User>;

namespace {

// The stored user when it is there and its expiry is (or is not) past at the device's local time.
Maybe<User> Stored(CredentialsService& credentials, bool expired) {
    auto stored = credentials.Credentials();
    // The comparison serves both callers. With expired set to false, a user past expiry gives true
    // != false and is dropped; with expired set to true, the same user gives true != true and is
    // returned.
    if (!stored || stored.Value().AreCredentialsExpired(LocalClock::Now()) != expired) return {};
    return stored;
}

}  // namespace

UserAlreadyLogged::UserAlreadyLogged(Checks checks, ErrorObserver errors, DeviceSignIn device)
    : onUserAlreadyLogged_(checks.SelectMany([=](Rx::Unit) {
          return Attempt(errors, [=] {
              const auto stored = Stored(*device.credentials, false);
              // An empty stream means this case does not apply. It is no error, so nothing is
              // reported.
              if (!stored) return Users::Empty();
              const User user = stored.Value();
              // A fresh id at every start, used but not stored.
              return Reported(device.push->Register().Take(1), errors).SelectMany([=](const std::string& id) {
                  return RegisterDevice(device.users, user, device.installationId->Get(), id, errors);
              });
          });
      })) {}

ReloginUser::ReloginUser(Checks checks, ErrorObserver errors, std::shared_ptr<Services::LoginService> login,
                         DeviceSignIn device)
    : onRelogin_(checks.SelectMany([=](Rx::Unit) {
          return Attempt(errors, [=] {
              const auto stored = Stored(*device.credentials, true);
              if (!stored) return Users::Empty();
              // Copied by value, because the steps below may run long after this function has
              // returned.
              const User expired = stored.Value();
              return NotificationId(device.credentials, device.push, errors).SelectMany([=](const std::string& id) {
                  // The device is registered under the expired user before the log-in, and a
                  // failed registration keeps the log-in from being tried. The user emitted in the
                  // end is the fresh one from the log-in, not this one.
                  return RegisterDevice(device.users, expired, device.installationId->Get(), id, errors)
                      .SelectMany([=](const User&) {
                          return Reported(
                              Saved(login->LoginWithInstallationId(expired.Email, device.installationId->Get(), id),
                                    device.credentials),
                              errors);
                      });
              });
          });
      })) {}

// Here the log-in comes before the registration, because no user exists until the backend returns
// one. Both calls use the installation id of the shared session and not the device's own, since
// the log-in identifies the account by that pair of e-mail and id.
KorvaneLogin::KorvaneLogin(Checks checks, ErrorObserver errors, std::shared_ptr<CredentialsService> credentials,
                           std::shared_ptr<Korvane::Credentials::SharedCredentials> shared,
                           std::shared_ptr<Services::LoginService> login, std::shared_ptr<Services::UserService> users,
                           std::shared_ptr<Services::PushNotifications> push)
    : onLogin_(checks.SelectMany([=](Rx::Unit) {
          return Attempt(errors, [=] {
              // Any stored user, expired or not, rules this case out; those belong to the two
              // cases above.
              if (credentials->Credentials()) return Users::Empty();
              const auto session = RetrieveKorvaneSession(*shared);
              if (!session) return Users::Empty();
              const KorvaneSession korvane = session.Value();
              return NotificationId(credentials, push, errors).SelectMany([=](const std::string& id) {
                  return Reported(Saved(login->LoginWithInstallationId(korvane.Email, korvane.InstallationId, id),
                                        credentials),
                                  errors)
                      .SelectMany([=](const User& user) {
                          return RegisterDevice(users, user, korvane.InstallationId, id, errors);
                      });
              });
          });
      })) {}

// A filter, not an attempt: the check itself passes through when neither store offers a way in,
// and nothing is written or sent.
UserMustLogin::UserMustLogin(Checks checks, std::shared_ptr<CredentialsService> credentials,
                             std::shared_ptr<Korvane::Credentials::SharedCredentials> shared)
    : onUserMustLogin_(checks.Where([=](Rx::Unit) {
          if (credentials->Credentials()) return false;
          try {
              return RetrieveKorvaneSession(*shared).IsAbsent();
          } catch (...) {
              // An unreadable shared store counts as no session, so the user is asked to log in
              // and the error does not end the stream. KorvaneLogin reports such a failure from
              // its own read.
              return true;
          }
      })) {}

}  // namespace Korvane::Tallorin::Authentication::Domain
