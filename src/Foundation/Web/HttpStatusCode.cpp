/*
 * Translates a status number into its name for use in texts, with the number itself as the
 * fallback.
 */
#include "Foundation/Web/HttpStatusCode.h"

#include <map>

namespace Korvane::Web::Client {

std::string StatusName(std::int32_t status) {
    // Built on the first call and only read afterwards. The keys are numbers because the enum has
    // two names for some statuses, such as Found and Redirect for 302, and the table settles on
    // one of them. A member added to the enum needs an entry here as well, or it is written as its
    // number.
    static const std::map<std::int32_t, const char*> names = {
        {0, "Unknown"},
        {100, "Continue"},
        {101, "SwitchingProtocols"},
        {200, "OK"},
        {201, "Created"},
        {202, "Accepted"},
        {203, "NonAuthoritativeInformation"},
        {204, "NoContent"},
        {205, "ResetContent"},
        {206, "PartialContent"},
        {300, "MultipleChoices"},
        {301, "MovedPermanently"},
        {302, "Found"},
        {303, "SeeOther"},
        {304, "NotModified"},
        {305, "UseProxy"},
        {306, "Unused"},
        {307, "TemporaryRedirect"},
        {400, "BadRequest"},
        {401, "Unauthorized"},
        {402, "PaymentRequired"},
        {403, "Forbidden"},
        {404, "NotFound"},
        {405, "MethodNotAllowed"},
        {406, "NotAcceptable"},
        {407, "ProxyAuthenticationRequired"},
        {408, "RequestTimeout"},
        {409, "Conflict"},
        {410, "Gone"},
        {411, "LengthRequired"},
        {412, "PreconditionFailed"},
        {413, "RequestEntityTooLarge"},
        {414, "RequestUriTooLong"},
        {415, "UnsupportedMediaType"},
        {416, "RequestedRangeNotSatisfiable"},
        {417, "ExpectationFailed"},
        {426, "UpgradeRequired"},
        {500, "InternalServerError"},
        {501, "NotImplemented"},
        {502, "BadGateway"},
        {503, "ServiceUnavailable"},
        {504, "GatewayTimeout"},
        {505, "HttpVersionNotSupported"},
        {4000, "Any400"},
        {5000, "Any500"},
    };
    auto it = names.find(status);
    // 404 gives "NotFound" and 601, which has no entry, gives "601".
    return it == names.end() ? std::to_string(status) : it->second;
}

}  // namespace Korvane::Web::Client
