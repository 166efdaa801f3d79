#pragma once

#include <exception>
#include <memory>
#include <string>

#include "Foundation/Web/Errors.h"
#include "Foundation/Web/HttpErrorMapping.h"
#include "Foundation/Web/ReactiveWebClient.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Services::Infrastructure {

// The signed-in user's stored session and access token.
class StoredCredentials {
public:
    virtual ~StoredCredentials() = default;
    virtual std::string Session() const = 0;
    virtual std::string AccessToken() const = 0;
};

// Sends requests on behalf of the signed-in user: session cookie, bearer token and user agent on every request.
// A transport failure goes onto the error bus and the stream then just ends; HTTP errors are logged and passed.
// (Logging in again when the stored credentials have expired is the backend layer's and not done here.)
class AuthenticatedWebClient {
public:
    AuthenticatedWebClient(std::shared_ptr<Web::Client::IWebClient> client,
                           std::shared_ptr<StoredCredentials> credentials, Rx::Observer<std::exception_ptr> errorBus)
        : client_(std::move(client)), credentials_(std::move(credentials)), errorBus_(std::move(errorBus)) {}
    virtual ~AuthenticatedWebClient() = default;

    // Cold: every subscription builds and sends the request again, with the credentials stored then.
    virtual Rx::Observable<Web::Client::HttpWebResponse> Get(const std::string& url) {
        auto client = client_;
        auto credentials = credentials_;
        auto errorBus = errorBus_;
        using Response = Web::Client::HttpWebResponse;
        auto sent = Rx::Observable<Response>::Defer([client, credentials, url] {
            namespace Extensions = Generic::Http::ReactiveHttpExtensions;
            auto request = client->Get(url);
            std::string session = credentials->Session();
            if (session.find("qz_session=") == std::string::npos) session = "qz_session=" + session;
            request->PutHeaders("Cookie", session);
            request->AddBearerAuthentication(credentials->AccessToken());
            Extensions::WithClearedHttpCookies(Extensions::WithUserAgentHeader(request));
            return request->Send();
        });
        auto reported =
            sent.Catch<Web::Client::Error::NetworkException>([errorBus](const Web::Client::Error::NetworkException& e) {
                errorBus.OnNext(std::make_exception_ptr(e));
                return Rx::Observable<Response>::Empty();
            });
        return Generic::Http::HttpExtension::LogHttpError(reported);
    }

private:
    std::shared_ptr<Web::Client::IWebClient> client_;
    std::shared_ptr<StoredCredentials> credentials_;
    Rx::Observer<std::exception_ptr> errorBus_;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure
