/*
 * Turns requests, responses and failures into log text for the send pipeline. Request, Response
 * and Failure share MaskedUrl for the address and MaskJson for bodies, and both shorten values
 * according to the name they stand under. The functions keep no state and write nothing
 * themselves; the caller passes the text to its logger.
 */
#include "Foundation/Web/LogEntries.h"

#include "Foundation/Json/Serializer.h"
#include "Foundation/Web/Errors.h"
#include "Foundation/Web/HttpStatusCode.h"
#include "Foundation/Web/UrlEncoding.h"
#include "Platform/Text/Ascii.h"
#include "Platform/Text/Utf8.h"

namespace Korvane::Web::Client::LogEntries {

namespace {

// Counted in code points, not bytes, so a cut does not split a multi-byte character.
constexpr std::size_t kShown = 10;

bool Contains(const std::string& lowerName, std::string_view part) {
    return lowerName.find(part) != std::string::npos;
}

// Compares the whole name, ignoring ASCII case, while the two tests below accept a part of the
// name: "access_token" counts as a cut name.
bool IsCredentialHeader(const std::string& name) {
    std::string lower = Text::ToLowerAscii(name);
    return lower == "authorization" || lower == "cookie" || lower == "set-cookie";
}

bool IsCutName(const std::string& name) {
    std::string lower = Text::ToLowerAscii(name);
    return Contains(lower, "token") || Contains(lower, "session") || Contains(lower, "installationid");
}

bool IsHiddenName(const std::string& name) {
    return Contains(Text::ToLowerAscii(name), "password");
}

// Edits the tree in place and tells whether it changed anything. The hidden test comes first, so a
// name matching both rules, such as "password_token", shows no characters at all.
bool MaskNode(Json::Node& node) {
    bool changed = false;
    if (node.is_object()) {
        for (auto& [name, value] : node.items()) {
            if (value.is_string() && IsHiddenName(name)) {
                value = "... ";
                changed = true;
            } else if (value.is_string() && IsCutName(name)) {
                value = Cut(value.get_ref<const std::string&>());
                changed = true;
            } else {
                // The call stands left of the "or" on purpose: the other way round, evaluation
                // would stop after the first change and leave later members unmasked.
                changed = MaskNode(value) || changed;
            }
        }
    } else if (node.is_array()) {
        for (auto& element : node) changed = MaskNode(element) || changed;
    }
    return changed;
}

std::string StatusBlock(std::int32_t status, const std::string& body) {
    return "\n-----STATUS-CODE------\n" + std::to_string(status) + " " + StatusName(status) +
           "\n--------BODY----------\n" + MaskJson(body) + "\n\n";
}

}  // namespace

std::string Cut(std::string_view secret) {
    // A secret of 10 characters or fewer would be shown whole, so only the mark appears; one of 11
    // shows its first 10.
    if (Text::CodePointCount(secret) <= kShown) return "... ";
    return std::string(Text::FirstCodePoints(secret, kShown)) + "... ";
}

std::string MaskJson(const std::string& text) {
    if (text.empty()) return text;
    Json::Node node;
    try {
        node = Json::ParseNode(text);
    } catch (const Json::JsonReaderException&) {
        return text;
    }
    // An untouched document is returned as the original text, which keeps its spacing in the log.
    return MaskNode(node) ? Json::WriteNode(node) : text;
}

std::string MaskedUrl(const IHttpWebRequest& request) {
    const auto& query = *request.GetQueryParams();
    bool secret = false;
    for (const auto& [name, value] : query) secret = secret || IsCutName(name);
    if (!secret) return request.GetAbsUrl();
    std::string pieces;
    for (const auto& [name, value] : query) {
        if (!pieces.empty()) pieces += "&";
        std::string shown = IsCutName(name) ? Cut(value) : value;
        // Encoding follows the cut, so no percent escape is split and the mark is encoded too.
        pieces += Utilities::PercentEncode(name) + "=" + Utilities::PercentEncode(shown);
    }
    // Reached only when a name matched, so there is at least one parameter after the "?".
    return request.GetUrl() + "?" + pieces;
}

std::string Request(const IHttpWebRequest& request) {
    std::string entry = "[REQ] " + Methods::ToString(request.GetMethod()) + " -> " + MaskedUrl(request);
    const auto& headers = *request.GetHeaders();
    if (!headers.Empty()) {
        entry += "\n--------HEADERS--------\n";
        for (const auto& [name, value] : headers) {
            entry += name + " : " + (IsCredentialHeader(name) ? Cut(value) : value);
        }
    }
    if (!request.GetBody().empty()) entry += "\n--------PAYLOAD----------\n" + MaskJson(request.GetBody());
    return entry + "\n\n";
}

std::string Response(const IHttpWebRequest& request, std::int32_t status, const std::string& body) {
    return "[RES] " + Methods::ToString(request.GetMethod()) + " -> " + MaskedUrl(request) + StatusBlock(status, body);
}

// A response error gives a full entry with status and body, network errors a short notice. Other
// errors give nothing, and SendJson then logs no failure.
Maybe<std::string> Failure(const IHttpWebRequest& request, const std::exception_ptr& error) {
    Maybe<std::string> entry;
    IfError<Error::HttpWebResponseError>(error, [&](const Error::HttpWebResponseError& e) {
        entry = "[RES ERROR] " + Methods::ToString(request.GetMethod()) + " -> " + MaskedUrl(request) +
                StatusBlock(e.StatusCode(), e.Body());
    });
    if (entry) return entry;
    if (IsError<Error::NetworkException>(error) || IsError<NetworkNotReachable>(error)) {
        return "Could not reach " + MaskedUrl(request) + " .Check connection.";
    }
    return {};
}

}  // namespace Korvane::Web::Client::LogEntries
