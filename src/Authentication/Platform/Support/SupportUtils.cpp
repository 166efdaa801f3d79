/*
 * Builds help-desk addresses by putting a caller's base URL in front of a path and an encoded
 * query. The board and the contact form share one parameter list through BoardQuery, while the
 * help centre has its own list with other names. Both lists go through Query, the one place where
 * query values are encoded, so callers must pass raw values; an already encoded one would be
 * encoded twice.
 */
#include "Authentication/Platform/Support/SupportUtils.h"

#include <initializer_list>
#include <utility>

#include "Foundation/Web/UrlEncoding.h"

namespace Korvane::Platform::Support::Util::SupportUtils {
namespace {

using Web::Utilities::PercentEncode;

// "name=value" pairs joined by "&", each value encoded; the names are the forms' own.
std::string Query(std::initializer_list<std::pair<std::string_view, std::string_view>> parameters) {
    std::string query;
    for (const auto& [name, value] : parameters) {
        // Testing the text built so far puts the separator between pairs and not before the first.
        if (!query.empty()) query += '&';
        // The pairs {"a", "x y"} and {"b", ""} give "a=x%20y&b=": an empty value keeps its name in
        // the query. Names are appended unencoded, so they must be plain literals.
        query.append(name).append("=").append(PercentEncode(value));
    }
    return query;
}

// All eleven parameters have the same type, so two swapped arguments still compile and send a
// value under the wrong name. Keep this order in step with both callers.
std::string BoardQuery(std::string_view application, std::string_view gameVersion, std::string_view userId,
                       std::string_view userName, std::string_view userEmail, std::string_view userLanguage,
                       std::string_view userPlatform, std::string_view userDevice, std::string_view userOsVersion,
                       std::string_view userConnectionType, std::string_view userCarrier) {
    // The question mark starts the query here, so the base URL must not bring a query of its own.
    // The closing b_id pair is a fixed literal and carries its own "&", since Query adds none at
    // the end.
    return "?" +
           Query({{"application", application},
                  {"game_version", gameVersion},
                  {"user_id", userId},
                  {"username", userName},
                  {"email", userEmail},
                  {"language", userLanguage},
                  {"platform", userPlatform},
                  {"device", userDevice},
                  {"os_version", userOsVersion},
                  {"connection_type", userConnectionType},
                  {"carrier", userCarrier}}) +
           "&b_id=0";
}

}  // namespace

std::string BuildSupportUrl(std::string_view boardBaseURL, std::string_view application, std::string_view gameVersion,
                            std::string_view userId, std::string_view userName, std::string_view userEmail,
                            std::string_view userLanguage, std::string_view userPlatform, std::string_view userDevice,
                            std::string_view userOsVersion, std::string_view userConnectionType,
                            std::string_view userCarrier) {
    // The base is copied into a std::string first, which gives the concatenation an owning left
    // side.
    return std::string(boardBaseURL) + BoardQuery(application, gameVersion, userId, userName, userEmail, userLanguage,
                                                  userPlatform, userDevice, userOsVersion, userConnectionType,
                                                  userCarrier);
}

std::string BuildContactFormUrl(std::string_view boardBaseURL, std::string_view application,
                                std::string_view gameVersion, std::string_view userId, std::string_view userName,
                                std::string_view userEmail, std::string_view userLanguage,
                                std::string_view userPlatform, std::string_view userDevice,
                                std::string_view userOsVersion, std::string_view userConnectionType,
                                std::string_view userCarrier) {
    // The path brings its own leading slash, so the base should end without one.
    return std::string(boardBaseURL) + "/customer/portal/emails/new" +
           BoardQuery(application, gameVersion, userId, userName, userEmail, userLanguage, userPlatform, userDevice,
                      userOsVersion, userConnectionType, userCarrier);
}

std::string BuildZendeskSupportUrl(std::string_view boardBaseURL, std::string_view application,
                                   std::string_view gameVersion, std::string_view userId, std::string_view /*userName*/,
                                   std::string_view userEmail, std::string_view userLanguage,
                                   std::string_view userPlatform, std::string_view userDevice,
                                   std::string_view userOsVersion) {
    // The language is used twice, as a path segment and as the last parameter, each encoded for
    // its place: "en" gives "/hc/en/requests/new/?application=" and, at the end, "&language=en".
    // The parameter names differ from the board's, for example "version" for "game_version" and
    // "os" for "platform", so the two lists cannot be merged.
    return std::string(boardBaseURL) + "/hc/" + Web::Utilities::EncodePathSegment(userLanguage) + "/requests/new/?" +
           Query({{"application", application},
                  {"version", gameVersion},
                  {"userid", userId},
                  {"email", userEmail},
                  {"os", userPlatform},
                  {"device", userDevice},
                  {"osversion", userOsVersion},
                  {"language", userLanguage}});
}

}  // namespace Korvane::Platform::Support::Util::SupportUtils
