#pragma once

#include <string>
#include <string_view>

namespace Korvane::Web::Client {
class IHttpWebRequest;
}

// The one rule for secrets in anything the system writes to a log. A name is secret when it holds, in any case
// and with "-", "_", "." and blanks ignored, one of "token", "session", "password", "secret", "jwt", "apikey",
// "installationid", "receipt" or "signature". The value of a secret name is cut to its first ten characters
// followed by "... "; under a name that holds "password", and wherever the value has ten characters or fewer,
// it is "... " alone. Everything around a masked value stays byte for byte as it was.
namespace Korvane::Web::Client::Masking {

enum class Level { None, Cut, Hide };

// How a value under this name is masked.
Level LevelOf(std::string_view name);

// The value as the log may show it at that level: unchanged, cut, or "... ".
std::string Mask(std::string_view value, Level level);
// Its first ten characters and "... ", or "... " alone when it is not longer than that.
std::string Cut(std::string_view secret);

// A header value: "Authorization", "Proxy-Authorization", "Cookie" and "Set-Cookie" are cut (a bearer token
// shows "Bearer " and three characters), and so is every header with a secret name.
std::string Header(std::string_view name, std::string_view value);

// A URL with the values of its secret query parameters masked; the mask is percent-encoded, so the URL stays
// one word.
std::string Url(std::string_view url);
// The request's absolute URL with its secret path and query parameters masked, whether they were added with
// the builders or written into the URL text.
std::string Url(const IHttpWebRequest& request);

// A body. JSON keeps every byte but the values of its secret members, at any depth; under a secret member that
// holds an object or an array, every text and number inside is masked (true, false and null are kept; a
// masked number is written as a masked text). Text
// that is not JSON (a truncated document, plain text) has its "name": value forms masked the same way, and
// name=value forms are masked wherever they stand: a form body, plain text, a signed URL inside a JSON text.
std::string Body(std::string_view text);

}  // namespace Korvane::Web::Client::Masking
