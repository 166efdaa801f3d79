/*
 * Checks social identities against two lists held in memory and ties them to accounts. The
 * constructor fills the lists and the Add commands extend them under the world's mutex. The
 * Facebook log-in, link and check calls all pass through FacebookOf, which reads the body and
 * finds the identity, and then ask the accounts who holds that Facebook id. Apple log-ins match by
 * token and reach their account by e-mail alone.
 */
#include "backend/World/Social.h"

#include "Platform/Native/StandInIdentities.h"
#include "Platform/Text/Base64.h"
#include "backend/World/Accounts.h"

namespace Korvane::Backend {

namespace {

using Json = nlohmann::json;

// A member of the wrong type counts as missing, so a number for "id" gives the same 400 as no
// "id".
std::string TextOf(const Json& body, const char* name) {
    const auto found = body.find(name);
    if (found == body.end() || !found->is_string()) throw Refusal(400, std::string("\"") + name + "\" is missing");
    return found->get<std::string>();
}

// The account of an e-mail, made when there is none.
std::int64_t AccountOf(Accounts& accounts, const std::string& email) {
    if (const auto user = accounts.UserByEmail(email)) return user->Id;
    return accounts.AddUser({.Email = email});
}

}  // namespace

Social::Social(World& world) : world_(world) {
    namespace Seeded = Native::StandInIdentities;
    // Copied into the family's own lists, so that identities added later are searched in the same
    // way.
    for (const auto& identity : Seeded::Facebook) {
        facebook_.push_back({identity.UserId, identity.AccessToken, identity.Name, identity.Email});
    }
    for (const auto& identity : Seeded::Apple) apple_.push_back({identity.UserId, identity.Email, identity.IdToken});
}

void Social::Register(World& world, Routes& routes) {
    auto& social = world.Get<Social>();
    const auto bind = MemberHandlers(social);
    const std::string ixtal = Prefix::Ixtal;
    const std::string monolith = Prefix::Monolith;
    routes.Add("POST", ixtal + "/authentication/login-with-facebook", Access::Anyone, bind(&Social::LoginWithFacebook));
    routes.Add("POST", ixtal + "/authentication/login-with-apple", Access::Anyone, bind(&Social::LoginWithApple));
    routes.Add("POST", monolith + "/users/{user}/link", Access::Self, bind(&Social::Link));
    routes.Add("DELETE", monolith + "/users/{user}/link", Access::Self, bind(&Social::Unlink));
    routes.Add("POST", monolith + "/users/{user}/check-social-account", Access::Self, bind(&Social::Check));
    // Asked with every header removed, so for anyone.
    routes.Add("GET", std::string(Prefix::AccountSettings) + "/fetch-avatar/{facebook}", Access::Anyone,
               bind(&Social::FetchAvatar));
}

void Social::AddFacebookIdentity(FacebookIdentity identity) {
    std::lock_guard lock(world_.Mutex());
    facebook_.push_back(std::move(identity));
}

void Social::AddAppleIdentity(AppleIdentity identity) {
    std::lock_guard lock(world_.Mutex());
    apple_.push_back(std::move(identity));
}

// The id and size are written into the bytes, so each pair gives a different picture that a caller
// can recompute and compare.
std::vector<std::uint8_t> Social::Avatar(const std::string& facebookId, int size) {
    // A JPEG's start, a comment segment naming the picture, and its end.
    const std::string comment = "tallorin avatar " + facebookId + " " + std::to_string(size);
    std::vector<std::uint8_t> bytes{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00, 0x01, 0x01,
                                    0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0xFF, 0xFE};
    // A JPEG segment's length counts its own two bytes and is written high byte first. For id "1"
    // at 250 the comment has 21 characters, so the length is 23, written 0x00 0x17.
    const auto length = comment.size() + 2;
    bytes.push_back(static_cast<std::uint8_t>(length >> 8));
    bytes.push_back(static_cast<std::uint8_t>(length & 0xFF));
    bytes.insert(bytes.end(), comment.begin(), comment.end());
    bytes.push_back(0xFF);
    bytes.push_back(0xD9);
    return bytes;
}

// Both parts must match the same entry; a known id with another identity's token finds nothing.
const Social::FacebookIdentity* Social::Facebook(const std::string& id, const std::string& accessToken) const {
    for (const auto& identity : facebook_) {
        if (identity.UserId == id && identity.AccessToken == accessToken) return &identity;
    }
    return nullptr;
}

// The result points into facebook_, so it holds only until an identity is added, which may move
// the list's elements.
const Social::FacebookIdentity& Social::FacebookOf(const Call& call) const {
    const auto body = call.JsonBody();
    if (TextOf(body, "network") != "facebook") throw Refusal(400, "Only the facebook network is known");
    const auto* identity = Facebook(TextOf(body, "id"), TextOf(body, "access_token"));
    if (!identity) throw Refusal(401, "The Facebook identity is not valid");
    return *identity;
}

Reply Social::LoginWithFacebook(Call& call) {
    const auto& identity = FacebookOf(call);
    auto& accounts = world_.Accounts();
    // The Facebook id is tried before the e-mail, so a player who linked Facebook to an account
    // under another e-mail gets back to that account.
    auto user = accounts.UserByFacebookId(identity.UserId);
    if (!user) {
        user = AccountOf(accounts, identity.Email);
        // Records the link, so the next log-in finds the account by its Facebook id.
        accounts.SetFacebook(*user, identity.UserId, identity.Name);
    }
    return accounts.SignInAnswer(*user);
}

// The token alone decides: a body without one gets 400, an unknown one 401. No link is recorded,
// so each log-in looks the account up by the identity's e-mail again.
Reply Social::LoginWithApple(Call& call) {
    const auto token = TextOf(call.JsonBody(), "jwtToken");
    for (const auto& identity : apple_) {
        if (identity.IdToken == token) {
            auto& accounts = world_.Accounts();
            return accounts.SignInAnswer(AccountOf(accounts, identity.Email));
        }
    }
    throw Refusal(401, "The Apple identity token is not valid");
}

Reply Social::Link(Call& call) {
    const auto& identity = FacebookOf(call);
    auto& accounts = world_.Accounts();
    const auto linked = accounts.UserByFacebookId(identity.UserId);
    // A link the acting user already holds passes, so repeating the call succeeds and writes the
    // same id and name again.
    if (linked && *linked != call.ActingUser()) throw Refusal(409, "The Facebook account is linked to another user");
    accounts.SetFacebook(call.ActingUser(), identity.UserId, identity.Name);
    return JsonReply(200, Json{{"linked", true}});
}

Reply Social::Unlink(Call& call) {
    // The network comes from the request's parameters here, not from a JSON body as in Link. A
    // missing one reads as empty and is refused.
    if (call.Request.Param("network").Or("") != "facebook") throw Refusal(400, "Only the facebook network is known");
    auto& accounts = world_.Accounts();
    if (accounts.UserById(call.ActingUser())->FacebookId.empty()) throw Refusal(404, "No Facebook account is linked");
    // An empty Facebook id is what the test above takes as no link, so a second call gets 404.
    accounts.SetFacebook(call.ActingUser(), "", "");
    return JsonReply(200, Json{{"linked", false}});
}

// Applies Link's test without changing anything, so the client can ask first. An account already
// linked to the acting user counts as available.
Reply Social::Check(Call& call) {
    const auto& identity = FacebookOf(call);
    const auto linked = world_.Accounts().UserByFacebookId(identity.UserId);
    if (linked && *linked != call.ActingUser()) throw Refusal(409, "The Facebook account is linked to another user");
    return JsonReply(200, Json{{"available", true}});
}

Reply Social::FetchAvatar(Call& call) {
    // The name must match the "{facebook}" part of the pattern given in Register, since at()
    // throws for any other.
    const auto& id = call.Arguments.at("facebook");
    bool known = false;
    for (const auto& identity : facebook_) known = known || identity.UserId == id;
    if (!known) throw Refusal(404, "No picture for that Facebook id");
    // Only two sizes exist. A missing or unreadable width counts as 250; 499 gives 250, and 800
    // gives 500.
    const int size = ParseNumber(call.Request.Param("width").Or("250")).Or(250) >= 500 ? 500 : 250;
    // The body is a single JSON string holding the picture in base64, not raw image bytes.
    return JsonReply(200, Json(Text::EncodeBase64(Avatar(id, size))));
}

}  // namespace Korvane::Backend
