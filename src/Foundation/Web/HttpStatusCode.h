#pragma once

#include <cstdint>
#include <string>

namespace Korvane::Web::Client {

// Standard statuses, plus three of the system's own: Any400 and Any500 match whole classes where the error
// mapping says so, Unknown is 0. Statuses without a name (601 to 605) travel as plain numbers.
enum class HttpStatusCode : std::int32_t {
    Unknown = 0,
    Continue = 100,
    SwitchingProtocols = 101,
    OK = 200,
    Created = 201,
    Accepted = 202,
    NonAuthoritativeInformation = 203,
    NoContent = 204,
    ResetContent = 205,
    PartialContent = 206,
    Ambiguous = 300,
    MultipleChoices = 300,
    Moved = 301,
    MovedPermanently = 301,
    Found = 302,
    Redirect = 302,
    RedirectMethod = 303,
    SeeOther = 303,
    NotModified = 304,
    UseProxy = 305,
    Unused = 306,
    RedirectKeepVerb = 307,
    TemporaryRedirect = 307,
    BadRequest = 400,
    Unauthorized = 401,
    PaymentRequired = 402,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    NotAcceptable = 406,
    ProxyAuthenticationRequired = 407,
    RequestTimeout = 408,
    Conflict = 409,
    Gone = 410,
    LengthRequired = 411,
    PreconditionFailed = 412,
    RequestEntityTooLarge = 413,
    RequestUriTooLong = 414,
    UnsupportedMediaType = 415,
    RequestedRangeNotSatisfiable = 416,
    ExpectationFailed = 417,
    UpgradeRequired = 426,
    InternalServerError = 500,
    NotImplemented = 501,
    BadGateway = 502,
    ServiceUnavailable = 503,
    GatewayTimeout = 504,
    HttpVersionNotSupported = 505,
    Any400 = 4000,
    Any500 = 5000,
};

constexpr std::int32_t ToInt(HttpStatusCode code) {
    return static_cast<std::int32_t>(code);
}

// The member name of a status, or the decimal number when it has none. Of two names for one status the
// current standard one is given (MultipleChoices, MovedPermanently, Found, SeeOther, TemporaryRedirect).
std::string StatusName(std::int32_t status);

}  // namespace Korvane::Web::Client
