#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Platform/Maybe.h"
#include "backend/World/Routes.h"
#include "backend/World/World.h"

namespace Korvane::Backend {

// The account family: users, their sessions (the "qz_session" cookie) and their access and refresh tokens, and
// the calls of the log-ins, account creation, user search, device registration, password change and reset,
// favourites and token renewal. Sessions and tokens are random, expire with time or on command, and name their
// user; the acting user of a signed-in call is the one its bearer token and session cookie name. Expired ones are
// dropped as new ones are handed out, so that a long-running world does not keep every log-in it ever saw.
class Accounts final : public Family {
public:
    using Time = std::chrono::system_clock::time_point;

    static constexpr std::chrono::hours SessionLifetime{24 * 30};
    static constexpr std::chrono::minutes AccessTokenLifetime{60};
    static constexpr std::chrono::hours RefreshTokenLifetime{24 * 30};
    // A second password reset for an account within this time is refused with 429.
    static constexpr std::chrono::minutes ResetInterval{5};
    // How often, at most, the sessions and tokens that have expired are dropped (when new ones are handed out).
    static constexpr std::chrono::minutes SweepInterval{1};

    struct Device {
        std::string CourierServiceType;
        std::string Kind;
        std::string InstallationId;
        std::string NotificationId;
    };
    struct User {
        std::int64_t Id = 0;
        std::string Email;
        std::string Username;
        Maybe<std::string> Country;  // absent: the answers leave it out and the client takes the device's
        Maybe<std::string> Language;
        Maybe<std::string> PasswordHash;  // absent for an account made from an e-mail alone
        std::string FacebookName;
        std::string FacebookId;
        bool ShowsFacebookName = false;
        bool ShowsFacebookPicture = false;
        std::set<std::string> InstallationIds;  // the installations that may log in by installation id
        std::vector<Device> Devices;
        std::vector<std::int64_t> Favorites;
        std::vector<Time> ResetMails;  // when a password reset was mailed
    };
    // An account as a test or the program sets it up.
    struct NewUser {
        std::string Email;
        Maybe<std::string> Password;
        std::string Username;  // the e-mail's local part when empty
        Maybe<std::string> Country;
        Maybe<std::string> Language;
        std::vector<std::string> InstallationIds;
    };
    // What a log-in hands out.
    struct SignedIn {
        std::string Session;
        Time SessionExpires;
        std::string AccessToken;
        std::string RefreshToken;
    };

    explicit Accounts(World& world);
    // The family's routes.
    static void Register(World& world, Routes& routes);

    // ---- commands (thread-safe) --------------------------------------------------------------------------
    // The new user's id; std::invalid_argument for an e-mail already in use.
    std::int64_t AddUser(NewUser user);
    Maybe<User> UserById(std::int64_t id) const;
    Maybe<User> UserByEmail(const std::string& email) const;
    void AddFavorite(std::int64_t user, std::int64_t favorite);
    // A new session and tokens, as a log-in makes them.
    SignedIn SignIn(std::int64_t user);
    // A log-in's whole answer for the user (a new session and tokens), for the families' own log-ins.
    Reply SignInAnswer(std::int64_t user);
    // The account that the Facebook id is linked to.
    Maybe<std::int64_t> UserByFacebookId(const std::string& facebookId) const;
    // Links the Facebook identity to the account; an empty id unlinks it.
    void SetFacebook(std::int64_t user, const std::string& facebookId, const std::string& facebookName);
    // Every session, access token or refresh token of the user expires now.
    void ExpireSessions(std::int64_t user);
    void ExpireAccessTokens(std::int64_t user);
    void ExpireRefreshTokens(std::int64_t user);
    // The sessions, access tokens and refresh tokens held, live or expired but not dropped yet.
    std::size_t HeldGrants() const;

    // The acting user of a signed-in call: the user of its bearer access token, whose session cookie must be a
    // live session of the same user. Refusal 401 otherwise.
    std::int64_t ActingUser(const RecordedRequest& request) const;

    // Whether others see the user's Facebook name and picture; an absent flag stays as it is.
    void SetFacebookDisplay(std::int64_t user, Maybe<bool> showName, Maybe<bool> showPicture);
    // What other players may see of a user, as the answers' user records carry it.
    static nlohmann::json PublicData(const User& user);

private:
    struct Grant {
        std::int64_t UserId = 0;
        Time Expires;
    };

    User* Find(std::int64_t id);
    Maybe<std::int64_t> IdOfEmail(const std::string& email) const;
    std::string SessionExpiryText(Time expires) const;
    // The body of a log-in answer with its "Set-Cookie" header.
    Reply LoginAnswer(const User& user, const SignedIn& signedIn) const;
    void Expire(std::map<std::string, Grant>& grants, std::int64_t user);
    // Drops every expired session and token, once a sweep interval has passed since the last time.
    void DropExpired(Time now);

    // ---- the calls (AccountRoutes.cpp) --------------------------------------------------------------------
    Reply LoginWithPassword(Call& call);
    Reply CreateUser(Call& call);
    Reply LoginWithInstallation(Call& call);
    Reply Search(Call& call);
    Reply RegisterDevice(Call& call);
    Reply UpdatePassword(Call& call);
    Reply ResetPassword(Call& call);
    Reply Favorites(Call& call);
    Reply RenewTokens(Call& call);

    World& world_;
    std::string signingKey_;
    std::int64_t nextId_ = 1;
    std::map<std::int64_t, User> users_;
    std::map<std::string, Grant> sessions_;
    std::map<std::string, Grant> accessTokens_;
    std::map<std::string, Grant> refreshTokens_;
    Time nextSweep_ = Time::min();
};

}  // namespace Korvane::Backend
