#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Maybe.h"
#include "backend/Http.h"

namespace Korvane::Backend {

class World;

// Where the three services of the local backend live, as the client's "local" endpoint set finds them.
namespace Prefix {
inline constexpr const char* Monolith = "/monolith/api";
inline constexpr const char* Ixtal = "/ixtal/api";
inline constexpr const char* Matches = "/ixtal/matches";
inline constexpr const char* Orvu = "/ixtal/rewards";
inline constexpr const char* AccountSettings = "/ixtal/account-settings";
inline constexpr const char* Platform = "/platform/games/KTQ";
}  // namespace Prefix

// Who may call a route.
enum class Access {
    Anyone,    // no sign-in (log-ins, account creation, user search, password reset)
    SignedIn,  // a valid bearer token and session cookie; the acting user may read other players' records
    Self,      // signed in, and the path's {user} must be the acting user: 403 for another user's path
};

// A refusal a handler throws to answer with an error status; its message becomes the body's "message".
class Refusal : public std::runtime_error {
public:
    Refusal(int status, const std::string& message) : std::runtime_error(message), status_(status) {}
    int Status() const { return status_; }

private:
    int status_;
};

// One call as a handler sees it.
struct Call {
    const RecordedRequest& Request;
    std::map<std::string, std::string> Arguments;  // the path's {name} parts
    Maybe<std::int64_t> Actor;                     // the acting user, for SignedIn and Self routes

    // The acting user (routes that are not for anyone only).
    std::int64_t ActingUser() const;
    // A {name} part of the path that holds a user id or another number; 400 when it is not one.
    std::int64_t NumberArgument(const std::string& name) const;
    // As deep as the client reads JSON.
    static constexpr int MaxBodyDepth = 256;

    // The body as a JSON object; 400 when it is not one (a NUL byte anywhere, or nested deeper than
    // MaxBodyDepth, included).
    nlohmann::json JsonBody() const;
    // 403 unless the user is the acting user: for a body that names the user it acts for.
    void RequireActingUser(std::int64_t userId) const;
};

using RouteHandler = std::function<Reply(Call&)>;

// Turns a family's member calls into route handlers: `const auto bind = MemberHandlers(family);` then
// `bind(&Family::Call)`. The family lives in the world, which outlives its routes.
template <class Family>
auto MemberHandlers(Family& family) {
    return [&family](Reply (Family::*call)(Call&)) {
        return [&family, call](Call& c) { return (family.*call)(c); };
    };
}

// The world's route table. Patterns are paths whose "{name}" parts match one segment each; the first route that
// matches the method and path answers.
class Routes {
public:
    void Add(std::string method, std::string pattern, Access access, RouteHandler handler);
    // Absent when no route matches.
    Maybe<Reply> Answer(const RecordedRequest& request, World& world) const;

private:
    struct Route {
        std::string Method;
        std::vector<std::string> Segments;
        Access Who;
        RouteHandler Handler;
    };
    std::vector<Route> routes_;
};

// A decimal 64-bit number filling the whole text; absent otherwise.
Maybe<std::int64_t> ParseNumber(const std::string& text);

// The text with each byte that starts no well-formed UTF-8 character written as "%XX", as a path escapes it.
std::string EscapeInvalidUtf8(std::string_view text);

// A JSON answer, and an error answer whose body holds the message (its bytes that are not UTF-8 escaped).
Reply JsonReply(int status, const nlohmann::json& body, HeaderList headers = {});
Reply ErrorReply(int status, const std::string& message);

}  // namespace Korvane::Backend
