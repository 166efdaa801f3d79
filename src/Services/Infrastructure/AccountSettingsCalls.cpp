/*
 * Posts one flag and reads the settings from the answer. HTTP errors are mapped before the Select,
 * so a body that FromJson cannot read fails with its own error and not through BodyError.
 */
#include "Services/Infrastructure/AccountSettingsCalls.h"

namespace Korvane::Tallorin::Services::Infrastructure::AccountSettingsCalls {

// The flag "seen" gives {"seen":true}; no other flag is mentioned.
std::string FlagBody(std::string_view flag) {
    Json::Node body = Json::Node::object();
    body[std::string(flag)] = true;
    return Json::WriteNode(body);
}

Rx::Observable<Dtos::UserAccountSettings> Update(AuthenticatedWebClient& client, const AccountSettings& urls,
                                                 std::string_view flag) {
    return Generic::Http::HttpExtension::HandleHttpErrors(
               client.Post(urls.UpdateAccountSettings(), FlagBody(flag)), BodyError)
        .Select([](const Web::Client::HttpWebResponse& response) {
            return Dtos::UserAccountSettings::FromJson(response.Body());
        });
}

}  // namespace Korvane::Tallorin::Services::Infrastructure::AccountSettingsCalls
