#include "backend/World/Routes.h"

#include <charconv>

#include "backend/World/Accounts.h"
#include "backend/World/World.h"

namespace Korvane::Backend {

namespace {

std::vector<std::string> SegmentsOf(const std::string& path) {
    std::vector<std::string> segments;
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
    auto body = nlohmann::json::parse(Request.Body, nullptr, false);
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
            if (route.Who == Access::Self) call.RequireActingUser(call.NumberArgument("user"));
            return route.Handler(call);
        } catch (const Refusal& refusal) {
            return ErrorReply(refusal.Status(), refusal.what());
        }
    }
    return {};
}

Reply JsonReply(int status, const nlohmann::json& body, HeaderList headers) {
    return Reply(status, body.dump(), std::move(headers));
}

Reply ErrorReply(int status, const std::string& message) {
    return JsonReply(status, {{"message", message}});
}

}  // namespace Korvane::Backend
