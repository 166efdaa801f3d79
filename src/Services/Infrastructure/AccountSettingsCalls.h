#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Foundation/Web/HttpErrorMapping.h"
#include "Platform/Rx/Rx.h"
#include "Services/Infrastructure/AccountSettings.h"
#include "Services/Infrastructure/AuthenticatedWebClient.h"
#include "Services/Infrastructure/BodyError.h"
#include "Services/Infrastructure/Dtos/UserAccountSettings.h"
#include "Services/ServiceError.h"

// The account-settings calls that the tutorial, rating, ads-free and free-continue services share. Every one
// goes through the authenticated client with the standard mapping: 401 becomes UnauthorizedError, another HTTP
// error the caller's error (a plain error carrying the answer body unless said otherwise).
namespace Korvane::Tallorin::Services::Infrastructure::AccountSettingsCalls {

using Generic::Http::HttpWebResponseError;

// The update body: the one flag, set.
std::string FlagBody(std::string_view flag);

// GET of the settings, read from the answer.
template <class M>
Rx::Observable<Dtos::UserAccountSettings> Fetch(AuthenticatedWebClient& client, const AccountSettings& urls,
                                                M mapper) {
    return Generic::Http::HttpExtension::HandleHttpErrors(client.Get(urls.FetchAccountSettings()), std::move(mapper))
        .Select([](const Web::Client::HttpWebResponse& response) {
            return Dtos::UserAccountSettings::FromJson(response.Body());
        });
}

// POST of one flag; the settings of the answer.
Rx::Observable<Dtos::UserAccountSettings> Update(AuthenticatedWebClient& client, const AccountSettings& urls,
                                                 std::string_view flag);

// Subscribes now, the result ignored: a failure reaches only the unhandled-error log.
template <class T>
void FireAndForget(const Rx::Observable<T>& stream) {
    stream.Subscribe([](const T&) {});
}

}  // namespace Korvane::Tallorin::Services::Infrastructure::AccountSettingsCalls
