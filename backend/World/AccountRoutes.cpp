// The calls of the account family.

#include <string>

#include "backend/World/Accounts.h"
#include "backend/World/Secrets.h"

namespace Korvane::Backend {

namespace {

using Json = nlohmann::json;

// A text member of the body; 400 when it is missing or not a text (or empty, unless allowed).
std::string TextMember(const Json& body, const char* name, bool mayBeEmpty = false) {
    // The type is checked before get<std::string>(), which would otherwise throw the library's own
    // exception on a number or null instead of a 400.
    const auto found = body.find(name);
    if (found == body.end() || !found->is_string()) throw Refusal(400, std::string("\"") + name + "\" is missing");
    auto text = found->get<std::string>();
    if (text.empty() && !mayBeEmpty) throw Refusal(400, std::string("\"") + name + "\" is empty");
    return text;
}

// A text member that may be null or missing.
std::string OptionalText(const Json& body, const char* name) {
    const auto found = body.find(name);
    // Missing, null and empty all come back as an empty string, so callers test with empty() and
    // can't tell the three apart.
    if (found == body.end() || found->is_null()) return {};
    if (!found->is_string()) throw Refusal(400, std::string("\"") + name + "\" is not a text");
    return found->get<std::string>();
}

// A rough shape check: exactly one '@' with something on both sides, and no blanks or line breaks.
// "a@b" passes; "@b", "a@" and "a@b@c" do not.
bool LooksLikeEmail(const std::string& email) {
    const auto at = email.find('@');
    return at != std::string::npos && at > 0 && at + 1 < email.size() && email.find('@', at + 1) == std::string::npos &&
           email.find_first_of(" \t\r\n") == std::string::npos;
}

// Both bounds are inclusive, and UpdatePassword repeats them as numbers in its refusal text, so
// change the two together.
constexpr std::size_t kShortestPassword = 6;
constexpr std::size_t kLongestPassword = 128;

}  // namespace

// What other users may see of an account. The e-mail is left out on purpose of the field list:
// Search hands this object to callers with Access::Anyone.
Json Accounts::PublicData(const User& user) {
    return {{"id", user.Id},
            {"username", user.Username},
            {"facebook_name", user.FacebookName},
            {"facebook_id", user.FacebookId},
            {"fb_show_name", user.ShowsFacebookName},
            {"fb_show_picture", user.ShowsFacebookPicture},
            {"is_app_user", true}};
}

// Ties each method and path to a member of the one Accounts object of this world, so the handlers
// share its users and grants. The handlers behind Access::Self take their user from
// call.ActingUser().
void Accounts::Register(World& world, Routes& routes) {
    auto& accounts = world.Accounts();
    const auto bind = MemberHandlers(accounts);
    const std::string ixtal = Prefix::Ixtal;
    const std::string monolith = Prefix::Monolith;
    routes.Add("POST", ixtal + "/authentication/login-with-jwt", Access::Anyone, bind(&Accounts::LoginWithPassword));
    routes.Add("POST", ixtal + "/users", Access::Anyone, bind(&Accounts::CreateUser));
    routes.Add("POST", ixtal + "/authentication/login-with-installation", Access::Anyone,
               bind(&Accounts::LoginWithInstallation));
    routes.Add("GET", monolith + "/search", Access::Anyone, bind(&Accounts::Search));
    routes.Add("POST", monolith + "/users/{user}/devices", Access::Self, bind(&Accounts::RegisterDevice));
    routes.Add("PUT", monolith + "/users/{user}", Access::Self, bind(&Accounts::UpdatePassword));
    routes.Add("POST", monolith + "/reset-password", Access::Anyone, bind(&Accounts::ResetPassword));
    routes.Add("GET", monolith + "/users/{user}/favorites", Access::Self, bind(&Accounts::Favorites));
    // The refresh token is the bearer here; the handler checks it itself.
    routes.Add("POST", std::string(Prefix::Platform) + "/users/{user}/tokens", Access::Anyone,
               bind(&Accounts::RenewTokens));
}

Reply Accounts::LoginWithPassword(Call& call) {
    const auto body = call.JsonBody();
    const auto email = TextMember(body, "email");
    // An empty password is let through here so that it ends in the same 401 as a wrong one, not in
    // a 400.
    const auto password = TextMember(body, "password", true);
    const auto id = IdOfEmail(email);
    const User* user = id ? Find(*id) : nullptr;
    // An unknown e-mail, an account without a password and a wrong password share one answer. The
    // order matters: the hash may be dereferenced only after the first two tests.
    if (!user || !user->PasswordHash || !Secrets::VerifyPassword(password, *user->PasswordHash)) {
        throw Refusal(401, "Wrong e-mail or password");
    }
    return LoginAnswer(*user, SignIn(user->Id));
}

Reply Accounts::CreateUser(Call& call) {
    const auto email = TextMember(call.JsonBody(), "email");
    if (!LooksLikeEmail(email)) throw Refusal(400, "Not an e-mail address");
    // Checked before AddUser, which reports a taken e-mail with std::invalid_argument; here the
    // client gets a 409.
    if (IdOfEmail(email)) throw Refusal(409, "The e-mail is in use");
    // The account starts without a password, so LoginWithPassword refuses it until UpdatePassword
    // has stored a hash.
    const std::int64_t id = AddUser({.Email = email});
    return LoginAnswer(*Find(id), SignIn(id));
}

// Only an account without a password logs in this way, and only from an installation it registered.
Reply Accounts::LoginWithInstallation(Call& call) {
    const auto body = call.JsonBody();
    const auto email = TextMember(body, "email");
    const auto installationId = OptionalText(body, "installationId");
    const auto id = IdOfEmail(email);
    User* user = id ? Find(*id) : nullptr;
    if (!user) throw Refusal(404, "No such account");
    if (user->PasswordHash) throw Refusal(401, "The account has a password");
    // OptionalText turns a missing id into an empty one, which is refused before the lookup,
    // whatever the set holds.
    if (installationId.empty() || user->InstallationIds.count(installationId) == 0) {
        throw Refusal(403, "The installation is not one of the account's");
    }
    const auto notificationId = OptionalText(body, "notificationId");
    // RegisterDevice appends without looking for an earlier entry, so several devices can carry
    // this installation id and each is updated. Without a new notification id the stored ones
    // stay.
    for (auto& device : user->Devices) {
        if (device.InstallationId == installationId && !notificationId.empty()) device.NotificationId = notificationId;
    }
    return LoginAnswer(*user, SignIn(user->Id));
}

// The e-mail wins when both parameters are given. A search that finds nobody is a 200 with an
// empty list; 400 is kept for a malformed id or no parameter at all.
Reply Accounts::Search(Call& call) {
    Json list = Json::array();
    if (auto email = call.Request.Param("email")) {
        if (auto id = IdOfEmail(*email)) list.push_back(PublicData(*Find(*id)));
    } else if (auto idText = call.Request.Param("id")) {
        const auto id = ParseNumber(*idText);
        if (!id) throw Refusal(400, "The id is not a number");
        if (const User* user = Find(*id)) list.push_back(PublicData(*user));
    } else {
        throw Refusal(400, "Search by e-mail or id");
    }
    return JsonReply(200, {{"list", list}});
}

Reply Accounts::RegisterDevice(Call& call) {
    const auto body = call.JsonBody();
    // The braces evaluate their members in order and a bad one throws, so a refused body leaves
    // the account untouched.
    Device device{OptionalText(body, "CourierServiceType"), OptionalText(body, "Device"),
                  TextMember(body, "InstallationId"), OptionalText(body, "NotificationId")};
    User& user = *Find(call.ActingUser());
    // This is what later lets LoginWithInstallation accept the installation, as long as the
    // account has no password.
    user.InstallationIds.insert(device.InstallationId);
    user.Devices.push_back(device);
    return JsonReply(200, {{"installationId", device.InstallationId}, {"device", device.Kind}});
}

Reply Accounts::UpdatePassword(Call& call) {
    // Empty is allowed here so that the length check below answers it with its clearer message.
    const auto password = TextMember(call.JsonBody(), "new_password", true);
    if (password.size() < kShortestPassword || password.size() > kLongestPassword) {
        throw Refusal(400, "The password must have 6 to 128 characters");
    }
    User& user = *Find(call.ActingUser());
    // From now on LoginWithPassword works for the account and LoginWithInstallation refuses it.
    user.PasswordHash = Secrets::HashPassword(password);
    return JsonReply(200, PublicData(user));
}

// An unknown e-mail is answered as a known one, so that the answer tells nobody which e-mails have accounts.
Reply Accounts::ResetPassword(Call& call) {
    const auto email = TextMember(call.JsonBody(), "email");
    if (auto id = IdOfEmail(email)) {
        User& user = *Find(*id);
        const Time now = world_.Now();
        // Times are appended in order, so the last one is the latest. A request exactly
        // ResetInterval after it passes, and a refused one is not recorded, so retrying does not
        // prolong the wait.
        if (!user.ResetMails.empty() && now - user.ResetMails.back() < ResetInterval) {
            throw Refusal(429, "A reset was mailed less than five minutes ago");
        }
        user.ResetMails.push_back(now);
    }
    return JsonReply(200, Json::object());
}

Reply Accounts::Favorites(Call& call) {
    Json list = Json::array();
    for (std::int64_t favorite : Find(call.ActingUser())->Favorites) {
        // AddFavorite does not check that the favorite exists, so ids without an account are
        // skipped here.
        if (const User* user = Find(favorite)) list.push_back(PublicData(*user));
    }
    return JsonReply(200, {{"list", list}});
}

// A new pair for a live refresh token of the path's user. The old refresh token stays good until it expires,
// so that renewals which cross each other both succeed.
Reply Accounts::RenewTokens(Call& call) {
    static const std::string bearer = "Bearer ";
    const auto authorization = call.Request.Header("Authorization");
    // The prefix must match exactly, case included. A header shorter than the prefix simply
    // compares unequal.
    if (!authorization || authorization->compare(0, bearer.size(), bearer) != 0) {
        throw Refusal(401, "No refresh token");
    }
    const auto grant = refreshTokens_.find(authorization->substr(bearer.size()));
    // A token counts only if it is in the map: the text is looked up, not decoded. One whose
    // expiry equals the current time is already dead.
    if (grant == refreshTokens_.end() || grant->second.Expires <= world_.Now()) {
        throw Refusal(401, "The refresh token is not valid");
    }
    if (grant->second.UserId != call.NumberArgument("user")) throw Refusal(403, "Acting for another user");
    // Copied before DropExpired, which may erase the entry that the iterator points to if it
    // expires in between.
    const std::int64_t user = grant->second.UserId;
    const Time now = world_.Now();
    DropExpired(now);
    const std::string access = Secrets::Jwt(user, "access", now + AccessTokenLifetime, signingKey_);
    const std::string refresh = Secrets::Jwt(user, "refresh", now + RefreshTokenLifetime, signingKey_);
    // Only the two tokens are renewed. ActingUser also wants a live session of the same user, and
    // that is still the one from the last sign-in.
    accessTokens_[access] = {user, now + AccessTokenLifetime};
    refreshTokens_[refresh] = {user, now + RefreshTokenLifetime};
    return JsonReply(200, {{"token", access}, {"refreshToken", refresh}});
}

}  // namespace Korvane::Backend
