/*
 * Handles password resets, password changes, log-outs and the clearing of credentials, each as a
 * stream derived from its commands. The two password cases call the backend inside an attempt, so
 * a failure is reported and the next command still works. Log-out and clearing work on the local
 * store alone; log-out is split into a decision and two streams that react to it.
 */
#include "Authentication/Domain/PasswordAndLogout.h"

#include <optional>

#include "Services/Infrastructure/ClientErrors.h"

namespace Korvane::Tallorin::Authentication::Domain {

using Services::CredentialsService;

PasswordForgot::PasswordForgot(Rx::Observable<std::string> emails, ErrorObserver errors,
                               std::shared_ptr<Services::UserService> users)
    : passwordForgotten_(emails.SelectMany([=](const std::string& email) {
          return Attempt(errors, [=] { return users->ForgotPassword(email).Take(1); });
      })) {}

// WithLatestFrom emits only on a password, paired with the newest user so far; a new user alone
// changes nothing. An error of the user stream becomes a plain end, so passwords keep being paired
// with the last user seen.
PasswordUpdated::PasswordUpdated(Rx::Observable<std::string> passwords, Rx::Observable<User> authenticated,
                                 ErrorObserver errors, std::shared_ptr<Services::UserService> users,
                                 std::shared_ptr<CredentialsService> credentials)
    : onPasswordUpdated_(
          passwords
              .WithLatestFrom(
                  authenticated.CatchAll([](const std::exception_ptr&) { return Rx::Observable<User>::Empty(); }),
                  [](const std::string& password, const User& user) { return std::pair(password, user); })
              .SelectMany([=](const std::pair<std::string, User>& change) {
                  return Attempt(errors, [=] {
                      // The flag is set only after the backend has accepted, and before the event
                      // goes out, so a listener that then asks to log out finds the password
                      // recorded.
                      return users->UpdatePassword(change.second, change.first).Take(1).Do([credentials](Rx::Unit) {
                          credentials->SetCredentialsHasPassword();
                      });
                  });
              })) {}

// canUserLogout_ is declared before credentials_, so its lambda copies the pointer before the
// parameter is moved from. Swapping the two members would leave the lambda with an empty pointer.
LogoutUser::LogoutUser(Rx::Observable<Rx::Unit> logouts, std::shared_ptr<CredentialsService> credentials)
    : canUserLogout_(logouts.Select([credentials](Rx::Unit) {
          const auto stored = credentials->Credentials();
          return stored && stored.Value().HasPassword;
      })),
      credentials_(std::move(credentials)) {}

// Clearing is a side effect of the stream, so it runs once per subscriber. The decisions must be
// shared: evaluated again after the clearing, the same request could find nothing stored and also
// count as refused. The lambda holds its own pointer, so the stream may outlive this object.
Rx::Observable<Rx::Unit> LogoutUser::UserDidLogout(const Rx::Observable<bool>& decisions) const {
    return decisions.Where([](bool can) { return can; }).Select([credentials = credentials_](bool) {
        credentials->Clear();
        return Rx::unit;
    });
}

Rx::Observable<Rx::Unit> LogoutUser::UserCannotLogout(const Rx::Observable<bool>& decisions) {
    return decisions.Where([](bool can) { return !can; }).AsUnit();
}

ClearUserCredentials::ClearUserCredentials(Rx::Observable<Rx::Unit> clears, Rx::Observable<std::exception_ptr> errors,
                                           std::shared_ptr<CredentialsService> credentials)
    : onCredentialsCleared_(clears
                                .Merge(errors
                                           .Where([](const std::exception_ptr& error) {
                                               // Other errors are filtered out, so an ordinary
                                               // failure does not sign the user out.
                                               return IsError<Services::Infrastructure::RenegotiateTokenException>(
                                                   error);
                                           })
                                           .AsUnit())
                                .Select([credentials](Rx::Unit) {
                                    credentials->Clear();
                                    return Rx::unit;
                                })) {}

}  // namespace Korvane::Tallorin::Authentication::Domain
