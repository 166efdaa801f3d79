/*
 * Matches a request against the registered routes and runs the handler, turning a refusal into a
 * JSON error reply. Add splits a pattern into segments once; Answer splits the request's path the
 * same way, collects the {name} segments as arguments, settles the acting user as the route's
 * access asks and passes a Call to the handler. Handlers read their input through the Call's
 * accessors, which throw Refusal on bad input. An empty result means that no route matched.
 */
#include "backend/World/Routes.h"

#include <charconv>
#include <cstdio>

#include "Platform/Text/Utf8.h"
#include "backend/World/Accounts.h"
#include "backend/World/World.h"

namespace Korvane::Backend {

namespace {

std::vector<std::string> SegmentsOf(const std::string& path) {
    std::vector<std::string> segments;
    // The first character is skipped as the leading slash without a check. "/a/b" gives a and b,
    // while "/a/" gives a and an empty segment, so it does not match the pattern "/a".
    std::size_t start = 1;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        segments.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return segments;
}

bool IsArgument(const std::string& segment) {
    return segment.size() > 2 && segment.front() == '{' && segment.back() == '}';
}

}  // namespace

// The whole text has to be a number that fits: "-5" is read, while "+5", " 5", "12a" and a value
// beyond 64 bits give nothing.
Maybe<std::int64_t> ParseNumber(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
    return value;
}

std::int64_t Call::ActingUser() const {
    if (!Actor) throw Refusal(401, "Not signed in");
    return *Actor;
}

std::int64_t Call::NumberArgument(const std::string& name) const {
    auto found = Arguments.find(name);
    auto number = found == Arguments.end() ? Maybe<std::int64_t>() : ParseNumber(found->second);
    if (!number) throw Refusal(400, "The path's " + name + " is not a number");
    return *number;
}

nlohmann::json Call::JsonBody() const {
    // The reader would stop at a NUL byte and take it for the end of the text, whatever follows; JSON text never
    // holds one.
    if (Request.Body.find('\0') != std::string::npos) throw Refusal(400, "The body is not a JSON object");
    // Deeper bodies are refused while they are read, before any copy or walk of them can exhaust the stack.
    bool tooDeep = false;
    auto body = nlohmann::json::parse(
        Request.Body,
        [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            if (depth > MaxBodyDepth) tooDeep = true;
            return !tooDeep;
        },
        false);
    // Tested first because a parse cut short by the callback can leave a discarded value, which
    // the next line would report as no JSON object.
    if (tooDeep) throw Refusal(400, "The body is nested deeper than " + std::to_string(MaxBodyDepth) + " levels");
    if (body.is_discarded() || !body.is_object()) throw Refusal(400, "The body is not a JSON object");
    return body;
}

void Call::RequireActingUser(std::int64_t userId) const {
    if (ActingUser() != userId) throw Refusal(403, "Acting for another user");
}

void Routes::Add(std::string method, std::string pattern, Access access, RouteHandler handler) {
    routes_.push_back({std::move(method), SegmentsOf(pattern), access, std::move(handler)});
}

Maybe<Reply> Routes::Answer(const RecordedRequest& request, World& world) const {
    const auto segments = SegmentsOf(request.Path);
    // The first match in order of registration wins, so a pattern with an argument hides a literal
    // one of the same length and method added later.
    for (const auto& route : routes_) {
        if (route.Method != request.Method || route.Segments.size() != segments.size()) continue;
        std::map<std::string, std::string> arguments;
        bool matches = true;
        for (std::size_t i = 0; matches && i < segments.size(); ++i) {
            const auto& expected = route.Segments[i];
            if (IsArgument(expected)) {
                arguments[expected.substr(1, expected.size() - 2)] = segments[i];
            } else {
                matches = expected == segments[i];
            }
        }
        if (!matches) continue;
        try {
            Call call{request, std::move(arguments), {}};
            if (route.Who != Access::Anyone) call.Actor = world.Accounts().ActingUser(request);
            // The argument is parsed before the comparison, so a user that is not a number gets
            // 400 and another user's number 403. A Self route therefore needs a {user} segment in
            // its pattern.
            if (route.Who == Access::Self) call.RequireActingUser(call.NumberArgument("user"));
            return route.Handler(call);
        } catch (const Refusal& refusal) {
            // Only a Refusal becomes a reply; other exceptions pass on to the caller.
            return ErrorReply(refusal.Status(), refusal.what());
        }
    }
    return {};
}

std::string EscapeInvalidUtf8(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto decoded = Text::DecodeAt(text, at);
        if (decoded.Valid) {
            escaped.append(text.substr(at, decoded.Length));
        } else {
            // Room for the percent sign, two hex digits and the closing NUL: the byte FF becomes
            // "%FF". The cast keeps a byte above 7F from being printed as a negative int, which
            // would need more digits.
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", static_cast<unsigned char>(text[at]));
            escaped += code;
        }
        at += decoded.Length;
    }
    return escaped;
}

Reply JsonReply(int status, const nlohmann::json& body, HeaderList headers) {
    // Text the world holds came through the JSON reader, which takes only UTF-8; should any other byte slip in,
    // it is replaced rather than failing the answer.
    return Reply(status, body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), std::move(headers));
}

// The message is escaped before JsonReply sees it, whose replacement character would hide which
// byte was sent.
Reply ErrorReply(int status, const std::string& message) {
    // Messages quote paths and their parts, which may be any bytes.
    return JsonReply(status, {{"message", EscapeInvalidUtf8(message)}});
}

}  // namespace Korvane::Backend
