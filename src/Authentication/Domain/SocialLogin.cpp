/*
 * Builds the streams behind the Facebook and Apple log-ins as chains of backend and platform
 * calls. Each incoming command starts a new chain inside Attempt, where SelectMany feeds the
 * result of one step into the next, so a step that fails keeps the later ones from starting. Steps
 * are wrapped in Reported, or in ReportedAs where the error is first turned into another type. The
 * chains share the credentials store in DeviceSignIn: Saved is given it with each log-in, and
 * linking and unlinking read the current account back from it. The lambdas copy the constructor
 * arguments and use no members, so a running chain does not depend on the object that built it.
 */
#include "Authentication/Domain/SocialLogin.h"

#include "Foundation/Logging/LogTool.h"
#include "Services/AuthenticationErrors.h"
#include "Services/ServiceErrors.h"

namespace Korvane::Tallorin::Authentication::Domain {

using Services::Dtos::AppleAccountCredentials;
using Services::Dtos::Bytes;
using Services::Dtos::FacebookCredentials;

namespace {

// Mapper for ReportedAs that drops the cause and puts a default-built E in its place, so a reader
// of the error sees only the type E. Where the cause must survive, as in AppleLogin, a lambda that
// passes it on is used instead.
template <class E>
std::exception_ptr Replaced(const std::exception_ptr&) {
    return std::make_exception_ptr(E());
}

}  // namespace

// Share lets several subscribers of the output sit on one subscription to the commands; without it
// each of them would start its own dialog and log-in for the same command.
FacebookLogin::FacebookLogin(Rx::Observable<Rx::Unit> logins, ErrorObserver errors,
                             std::shared_ptr<Services::SocialService> social, DeviceSignIn device)
    : onLogin_(logins
                   .SelectMany([=](Rx::Unit) {
                       return Attempt(errors, [=] {
                           // Take(1) ends the identity stream after its first value, so a second
                           // answer from the social service cannot start a second log-in for the
                           // same command.
                           return ReportedAs(social->FetchFacebookCredentials().Take(1), errors,
                                             &Replaced<Services::UserCancelLogin>)
                               .SelectMany([=](const FacebookCredentials& facebook) {
                                   // Saved sits inside Reported, so an error that leaves it takes
                                   // the same path as one from the log-in itself.
                                   return Reported(
                                       Saved(social->LoginWithFacebook(facebook.SocialId, facebook.SocialAccessToken),
                                             device.credentials),
                                       errors);
                               })
                               .SelectMany([=](const User& user) { return DeviceRegistered(device, user, errors); });
                       });
                   })
                   .Share()) {}

// Sets up two independent chains, one per command stream. Linking starts from the Facebook
// identity and unlinking from a user id, and both end with a user signed in anew.
Facebook::Facebook(Rx::Observable<Rx::Unit> links, Rx::Observable<std::int64_t> unlinks, ErrorObserver errors,
                   std::shared_ptr<Services::LoginService> login, std::shared_ptr<Services::SocialService> social,
                   DeviceSignIn device) {
    onLink_ = links.SelectMany([=](Rx::Unit) {
        return Attempt(errors, [=] {
            return ReportedAs(social->FetchFacebookCredentials().Take(1), errors,
                              &Replaced<Services::UserCancelLinkWithFacebook>)
                .SelectMany([=](const FacebookCredentials& facebook) {
                    // The account id is read from the store only once the identity has arrived,
                    // and is then fixed in this value, so the link, the check and the log-in below
                    // work with the same id and token.
                    const Services::Dtos::FacebookLinkedUser linked(device.credentials->UserId(), facebook);
                    // The order matters: the account is linked, then the link is checked, and only
                    // then does the Facebook log-in run. A failed link or check therefore leaves
                    // the stored credentials as they were, since Saved comes last.
                    return Reported(
                               social->LinkFacebook(linked.UserId, linked.SocialId(), linked.SocialToken()).Take(1),
                               errors)
                        .SelectMany([=](Rx::Unit) {
                            return Reported(
                                social->CheckFacebookAccount(linked.UserId, linked.SocialId(), linked.SocialToken())
                                    .Take(1),
                                errors);
                        })
                        .SelectMany([=](Rx::Unit) {
                            return Reported(Saved(social->LoginWithFacebook(linked.SocialId(), linked.SocialToken()),
                                                  device.credentials),
                                            errors);
                        });
                })
                .SelectMany([=](const User& user) { return DeviceRegistered(device, user, errors); })
                .SelectMany([=](const User& user) {
                    // The picture is fetched after the log-in was saved and is put only on the
                    // emitted user, so the user handed to Saved does not carry it. A failed fetch
                    // means that no user is emitted, although the link and the log-in have already
                    // taken place.
                    return Reported(social->FetchFacebookAvatar(user.FacebookId).Take(1), errors)
                        .Select([user](const Bytes& avatar) { return user.With({.FacebookAvatar = avatar}); });
                });
        });
    });

    // The id in the command is used for the unlink call alone; the log-in that follows takes its
    // e-mail from the stored credentials.
    onUnlink_ = unlinks.SelectMany([=](std::int64_t userId) {
        return Attempt(errors, [=] {
            return Reported(social->UnlinkFacebook(userId).Take(1), errors)
                .SelectMany([=](Rx::Unit) {
                    // Defer reads the store when this step is subscribed to, after the unlink has
                    // succeeded. Absent credentials become an error in the stream, so Reported
                    // handles them like a failed call, and no log-in is tried without an e-mail.
                    return Reported(
                        Rx::Observable<User>::Defer([credentials = device.credentials] {
                            const auto stored = credentials->Credentials();
                            if (!stored) {
                                return Rx::Observable<User>::Throw(Korvane::Error("User has no credentials"));
                            }
                            return Rx::Observable<User>::Return(stored.Value());
                        }),
                        errors);
                })
                .SelectMany([=](const User& stored) {
                    // One notification id serves both the log-in and the device registration
                    // below, so the backend gets the same id in the two calls.
                    return NotificationId(device.credentials, device.push, errors)
                        .SelectMany([=](const std::string& id) {
                            return Reported(Saved(login->LoginWithInstallationId(stored.Email,
                                                                                 device.installationId->Get(), id),
                                                  device.credentials),
                                            errors)
                                .SelectMany([=](const User& user) {
                                    return RegisterDevice(device.users, user, device.installationId->Get(), id, errors);
                                });
                        });
                });
        });
    });
}

// Differs from the Facebook flow in its order: the device is registered between two log-ins, first
// the one with the Apple token and then the one by installation id.
AppleLogin::AppleLogin(Rx::Observable<Rx::Unit> logins, ErrorObserver errorBus,
                       std::shared_ptr<Services::AppleLoginService> apple,
                       std::shared_ptr<Services::LoginService> login, DeviceSignIn device)
    : onUserAuthenticated_(
          logins
              .SelectMany([=](Rx::Unit) {
                  return Attempt(errorBus, [=] {
                      return ReportedAs(apple->FetchCredentials().Take(1), errorBus,
                                        [](const std::exception_ptr& cause) {
                                            // The original failure is kept as the cause inside the
                                            // new error, unlike with Replaced.
                                            return std::make_exception_ptr(Services::AppleLinkError(cause));
                                        })
                          .SelectMany([=](const AppleAccountCredentials& identity) {
                              Generic::Logger::LogTool::AddLine(Services::Dtos::ToString(identity));
                              return ReportedAs(Saved(apple->LoginWithApple(identity.TokenId()), device.credentials),
                                                errorBus, [](const std::exception_ptr& cause) {
                                                    return std::make_exception_ptr(Services::AppleLoginError(cause));
                                                });
                          })
                          .SelectMany([=](const User& appleUser) {
                              return NotificationId(device.credentials, device.push, errorBus)
                                  .SelectMany([=](const std::string& id) {
                                      // RegisterDevice is called directly here, not through the
                                      // helper used for Facebook, so that its failure can be
                                      // reported as RegisterDeviceError.
                                      return ReportedAs(
                                                 device.users
                                                     ->RegisterDevice(appleUser, device.installationId->Get(), id)
                                                     .Take(1),
                                                 errorBus, &Replaced<Services::RegisterDeviceError>)
                                          .SelectMany([=](Rx::Unit) {
                                              // This second save follows the one of the Apple
                                              // log-in, so its user is the one left in the store.
                                              // Its result is then dropped in favour of appleUser,
                                              // but the chain still waits for it: if this log-in
                                              // fails, nothing is emitted.
                                              return Reported(
                                                  Saved(login->LoginWithInstallationId(
                                                            appleUser.Email, device.installationId->Get(), id),
                                                        device.credentials),
                                                  errorBus);
                                          })
                                          .Select([appleUser](const User&) { return appleUser; });
                                  });
                          });
                  });
              })
              .Share()) {}

}  // namespace Korvane::Tallorin::Authentication::Domain
