/*
 * Sends requests in the name of the stored user, logging in again first when the credentials have
 * expired. The four verbs create a request and pass it to Send, which fails without credentials,
 * goes straight to SendRequest with valid ones, or puts a login before it. SendRequest adds the
 * session cookie and token at subscription, reports certain failures to the error bus and logs the
 * HTTP errors that remain.
 */
#include "Services/Infrastructure/AuthenticatedWebClient.h"

#include "Foundation/Utilities/Configuration.h"
#include "Foundation/Web/Errors.h"
#include "Foundation/Web/HttpErrorMapping.h"
#include "Platform/Clock/LocalClock.h"
#include "Services/Infrastructure/ClientErrors.h"

namespace Korvane::Tallorin::Services::Infrastructure {

namespace {
using Web::Client::HttpWebResponse;
using Web::Client::RequestPtr;
using Response = Rx::Observable<HttpWebResponse>;
namespace Extensions = Generic::Http::ReactiveHttpExtensions;
}  // namespace

AuthenticatedWebClient::AuthenticatedWebClient(Rx::Observer<std::exception_ptr> errorBus,
                                               std::shared_ptr<Web::Client::IWebClient> webClient,
                                               std::shared_ptr<CredentialsService> credentialsService,
                                               std::shared_ptr<InstallationIdProvider> installationId,
                                               std::shared_ptr<LoginService> loginService)
    : errorBus_(std::move(errorBus)),
      webClient_(std::move(webClient)),
      credentialsService_(std::move(credentialsService)),
      installationId_(std::move(installationId)),
      loginService_(std::move(loginService)) {}

// Takes the session bare or with the cookie name already in it, so the name is not doubled: "abc"
// becomes "qz_session=abc", and "qz_session=abc" stays as it is.
std::string AuthenticatedWebClient::SessionCookie(const std::string& session) {
    static constexpr std::string_view name = "qz_session=";
    if (session.find(name) != std::string::npos) return session;
    return std::string(name) + session;
}

Response AuthenticatedWebClient::Get(const std::string& url) {
    // The request object is created at the call but sent only on subscription; Get and Delete hand
    // on an empty body.
    return Send(webClient_->Get(url), {});
}
Response AuthenticatedWebClient::Delete(const std::string& url) {
    return Send(webClient_->Delete(url), {});
}
Response AuthenticatedWebClient::Post(const std::string& url, const std::string& body) {
    return Send(webClient_->Post(url), body);
}
Response AuthenticatedWebClient::Put(const std::string& url, const std::string& body) {
    return Send(webClient_->Put(url), body);
}

Response AuthenticatedWebClient::Send(const RequestPtr& request, const std::string& body) {
    // Credentials and their expiry are looked at once, when the method is called. A stream kept
    // for later subscriptions keeps the choice made here.
    auto stored = credentialsService_->Credentials();
    // The failure travels through the stream, so callers handle it where they handle HTTP errors
    // and need no try block around the call.
    if (!stored) return Response::Throw(Korvane::Error("User has no credentials"));
    if (!stored->AreCredentialsExpired(LocalClock::Now())) return SendRequest(errorBus_, request, *stored, body);
    // Expired: log in again at every subscription; the new user is stored before the request goes out.
    auto credentials = credentialsService_;
    // Local copies of the shared pointers keep the services alive for the deferred login and spare
    // the lambda from capturing this, so the stream may outlive the client.
    auto installationId = installationId_;
    auto loginService = loginService_;
    auto errorBus = errorBus_;
    const std::string email = stored->Email;
    return Response::Defer([=] {
        // The installation and notification ids are read at each subscription, while the email
        // stays the one from the call. A failed login skips the save and the request, and its
        // error reaches the subscriber without passing the error handling in SendRequest.
        return loginService->LoginWithInstallationId(email, installationId->Get(), credentials->GetNotificationId())
            .SelectMany([=](const Services::Dtos::User& user) {
                credentials->Save(user);
                return SendRequest(errorBus, request, user, body);
            });
    });
}

Response AuthenticatedWebClient::SendRequest(const Rx::Observer<std::exception_ptr>& errorBus,
                                             const RequestPtr& request, const Services::Dtos::User& user,
                                             const std::string& body) {
    // Cookie and token are copied out because user is a reference that may be gone when the
    // deferred part runs.
    const std::string cookie = SessionCookie(user.Session);
    const std::string token = user.jwt_token;
    // Every subscription sets the headers again on the same request object and then sends it.
    auto sent = Response::Defer([request, cookie, token, body] {
        request->PutHeaders(std::string(Configuration::CookieHeader), cookie);
        request->AddBearerAuthentication(token);
        Extensions::WithClearedHttpCookies(Extensions::WithUserAgentHeader(request));
        return request->SendJson(body);
    });
    auto reported = sent.CatchAll([errorBus](const std::exception_ptr& error) {
        // A network failure goes to the bus and ends the stream without a value or an error, so
        // subscribers must cope with a completion that brought no response.
        if (IsError<Web::Client::Error::NetworkException>(error)) {
            errorBus.OnNext(error);
            return Response::Empty();
        }
        // These two are reported and still passed on; other errors reach the subscriber alone.
        // Rethrowing the same exception pointer keeps the error's type for the mappings further
        // along.
        if (IsError<RenegotiateTokenException>(error) || IsError<NoConnectionError>(error)) errorBus.OnNext(error);
        return Response::Throw(error);
    });
    // Logging wraps the stream after the catch, so network failures swallowed there never reach
    // it.
    return Generic::Http::HttpExtension::LogHttpError(reported);
}

}  // namespace Korvane::Tallorin::Services::Infrastructure
