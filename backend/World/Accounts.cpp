/*
 * Keeps the world's user accounts in memory, and issues and checks the credentials they act with.
 * SignIn stores a session, an access token and a refresh token in three maps, each entry holding
 * its user and expiry; ActingUser looks up the first two for a request, and LoginAnswer hands all
 * three to the client. State is guarded by the world's mutex, but Find, IdOfEmail and DropExpired
 * do not lock it and rely on their callers. Locking methods call one another, so the mutex must
 * allow the same thread to lock it again.
 */
#include "backend/World/Accounts.h"

#include <ctime>
#include <stdexcept>

#include "Platform/Text/Ascii.h"
#include "backend/World/Secrets.h"

namespace Korvane::Backend {

namespace {

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    // A blank text has no first character to start from, and substr would throw on npos.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The value of the named cookie in a "Cookie" header.
Maybe<std::string> CookieValue(const std::string& header, const std::string& name) {
    std::size_t start = 0;
    // Start may equal the size, after a trailing ';' or for an empty header; that last piece is
    // empty and matches nothing. For "a=1; qz_session=xy" the pieces are "a=1" and, from index 4,
    // "qz_session=xy", which gives "xy".
    while (start <= header.size()) {
        std::size_t end = header.find(';', start);
        if (end == std::string::npos) end = header.size();
        const std::string pair = Trimmed(header.substr(start, end - start));
        // The "=" is part of the comparison, so a cookie whose name merely begins with this one
        // does not match.
        if (pair.compare(0, name.size() + 1, name + "=") == 0) return pair.substr(name.size() + 1);
        start = end + 1;
    }
    return {};
}

}  // namespace

// Each Accounts draws its own signing key and starts with empty grant maps, so tokens do not
// outlive it.
Accounts::Accounts(World& world) : world_(world), signingKey_(Secrets::RandomHex(32)) {}

std::int64_t Accounts::AddUser(NewUser user) {
    std::lock_guard lock(world_.Mutex());
    // Under the same lock as the insertion, so two callers cannot both add one e-mail.
    if (IdOfEmail(user.Email)) throw std::invalid_argument("The e-mail " + user.Email + " is in use");
    User record;
    record.Id = nextId_++;
    record.Email = user.Email;
    record.Username = user.Username.empty() ? user.Email.substr(0, user.Email.find('@')) : user.Username;
    record.Country = user.Country;
    record.Language = user.Language;
    if (user.Password) record.PasswordHash = Secrets::HashPassword(*user.Password);
    record.InstallationIds.insert(user.InstallationIds.begin(), user.InstallationIds.end());
    users_.emplace(record.Id, record);
    return record.Id;
}

// The pointer leads to the stored record, so writing through it changes the account; null for an
// unknown id.
Accounts::User* Accounts::Find(std::int64_t id) {
    auto found = users_.find(id);
    return found == users_.end() ? nullptr : &found->second;
}

// E-mails compare without their ASCII case.
Maybe<std::int64_t> Accounts::IdOfEmail(const std::string& email) const {
    for (const auto& [id, user] : users_) {
        if (Text::EqualsIgnoringAsciiCase(user.Email, email)) return id;
    }
    return {};
}

Maybe<Accounts::User> Accounts::UserById(std::int64_t id) const {
    std::lock_guard lock(world_.Mutex());
    auto found = users_.find(id);
    if (found == users_.end()) return {};
    // A copy, which the caller can read after the lock is gone.
    return found->second;
}

Maybe<Accounts::User> Accounts::UserByEmail(const std::string& email) const {
    std::lock_guard lock(world_.Mutex());
    if (auto id = IdOfEmail(email)) return users_.at(*id);
    return {};
}

void Accounts::SetFacebookDisplay(std::int64_t user, Maybe<bool> showName, Maybe<bool> showPicture) {
    std::lock_guard lock(world_.Mutex());
    User* record = Find(user);
    // An unknown user is ignored, and an empty Maybe leaves its flag as it was.
    if (!record) return;
    if (showName) record->ShowsFacebookName = *showName;
    if (showPicture) record->ShowsFacebookPicture = *showPicture;
}

void Accounts::AddFavorite(std::int64_t user, std::int64_t favorite) {
    std::lock_guard lock(world_.Mutex());
    if (User* record = Find(user)) record->Favorites.push_back(favorite);
}

Accounts::SignedIn Accounts::SignIn(std::int64_t user) {
    std::lock_guard lock(world_.Mutex());
    // One reading of the clock serves all three, so a token's own expiry and the one in its map
    // agree. Earlier grants of the user stay valid beside the new ones.
    const Time now = world_.Now();
    DropExpired(now);
    SignedIn issued{Secrets::RandomHex(24), now + SessionLifetime,
                    Secrets::Jwt(user, "access", now + AccessTokenLifetime, signingKey_),
                    Secrets::Jwt(user, "refresh", now + RefreshTokenLifetime, signingKey_)};
    sessions_[issued.Session] = {user, issued.SessionExpires};
    accessTokens_[issued.AccessToken] = {user, now + AccessTokenLifetime};
    refreshTokens_[issued.RefreshToken] = {user, now + RefreshTokenLifetime};
    return issued;
}

void Accounts::Expire(std::map<std::string, Grant>& grants, std::int64_t user) {
    std::lock_guard lock(world_.Mutex());
    const Time now = world_.Now();
    for (auto& [text, grant] : grants) {
        // Ended, not erased: the checks refuse a grant once Expires <= now, and DropExpired
        // removes it later. Grants already past keep their time.
        if (grant.UserId == user && grant.Expires > now) grant.Expires = now;
    }
}

void Accounts::DropExpired(Time now) {
    // Sweeps at most once per SweepInterval, to spare most sign-ins a walk through every grant.
    // Leftovers do no harm, since lookups test the expiry themselves.
    if (now < nextSweep_) return;
    nextSweep_ = now + SweepInterval;
    for (auto* grants : {&sessions_, &accessTokens_, &refreshTokens_}) {
        std::erase_if(*grants, [now](const auto& entry) { return entry.second.Expires <= now; });
    }
}

std::size_t Accounts::HeldGrants() const {
    std::lock_guard lock(world_.Mutex());
    // Expired grants that no sweep has removed yet are counted too.
    return sessions_.size() + accessTokens_.size() + refreshTokens_.size();
}

void Accounts::ExpireSessions(std::int64_t user) {
    Expire(sessions_, user);
}
void Accounts::ExpireAccessTokens(std::int64_t user) {
    Expire(accessTokens_, user);
}
void Accounts::ExpireRefreshTokens(std::int64_t user) {
    Expire(refreshTokens_, user);
}

std::int64_t Accounts::ActingUser(const RecordedRequest& request) const {
    std::lock_guard lock(world_.Mutex());
    const Time now = world_.Now();
    static const std::string bearer = "Bearer ";
    const auto authorization = request.Header("Authorization");
    if (!authorization || authorization->compare(0, bearer.size(), bearer) != 0) {
        throw Refusal(401, "No bearer token");
    }
    const auto token = accessTokens_.find(authorization->substr(bearer.size()));
    if (token == accessTokens_.end() || token->second.Expires <= now)
        throw Refusal(401, "The access token is not valid");
    // Empty when either the header or the cookie in it is missing; both then end in the session
    // refusal below.
    const auto cookie = request.Header("Cookie").SelectMany(
        [](const std::string& header) { return CookieValue(header, "qz_session"); });
    const auto session = cookie ? sessions_.find(*cookie) : sessions_.end();
    // The end() test must come first, as the others dereference. The last one stops a token of
    // user 1 from being used with a session of user 2.
    if (session == sessions_.end() || session->second.Expires <= now ||
        session->second.UserId != token->second.UserId) {
        throw Refusal(401, "The session is not valid");
    }
    return token->second.UserId;
}

std::string Accounts::SessionExpiryText(Time expires) const {
    // The local wall-clock reading, as the client compares it with its own local time, and the zone's offset.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(expires);
    std::tm local{};
    // Fills the caller's own struct; localtime would share one buffer between the server's
    // threads.
    localtime_r(&seconds, &local);
    char text[40];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S %z", &local);
    return text;
}

Reply Accounts::SignInAnswer(std::int64_t user) {
    // Held to the end, so that the record found stays as it is while the answer is built; SignIn
    // locks again inside.
    std::lock_guard lock(world_.Mutex());
    const User* found = Find(user);
    if (!found) throw Refusal(404, "No such account");
    return LoginAnswer(*found, SignIn(user));
}

Maybe<std::int64_t> Accounts::UserByFacebookId(const std::string& facebookId) const {
    std::lock_guard lock(world_.Mutex());
    for (const auto& [id, user] : users_) {
        // Without the empty test, an empty id would match the first account that has no Facebook
        // id.
        if (!facebookId.empty() && user.FacebookId == facebookId) return id;
    }
    return {};
}

void Accounts::SetFacebook(std::int64_t user, const std::string& facebookId, const std::string& facebookName) {
    std::lock_guard lock(world_.Mutex());
    User* found = Find(user);
    // Unlike SetFacebookDisplay, this throws for an unknown user.
    if (!found) throw std::invalid_argument("No such account");
    found->FacebookId = facebookId;
    found->FacebookName = facebookName;
}

Reply Accounts::LoginAnswer(const User& user, const SignedIn& signedIn) const {
    nlohmann::json body = {
        {"id", user.Id},
        {"username", user.Username},
        {"email", user.Email},
        {"facebook_name", user.FacebookName},
        {"facebook_id", user.FacebookId},
        {"fb_show_name", user.ShowsFacebookName},
        {"fb_show_picture", user.ShowsFacebookPicture},
        {"has_pass", user.PasswordHash.IsPresent()},
        {"jwt_token", signedIn.AccessToken},
        {"refresh_token", signedIn.RefreshToken},
        {"session", {{"session", signedIn.Session}, {"expirationTime", SessionExpiryText(signedIn.SessionExpires)}}}};
    // Left out of the answer when unknown, not sent as null.
    if (user.Country) body["country"] = *user.Country;
    if (user.Language) body["language"] = *user.Language;
    // The session goes out twice, in the body and as the cookie; the cookie is the one ActingUser
    // reads back.
    return JsonReply(200, body, {{"Set-Cookie", "qz_session=" + signedIn.Session + "; Path=/; HttpOnly"}});
}

}  // namespace Korvane::Backend
