#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Clock/LocalClock.h"
#include "Platform/Maybe.h"

namespace Korvane::Tallorin::Services::Infrastructure::Dtos {
struct UserData;
}

namespace Korvane::Tallorin::Services::Dtos {

using Bytes = std::vector<std::uint8_t>;

// A player: the signed-in account with its session, tokens and expiry, or an opponent, a friend or a profile
// owner with only the public fields filled. A value; built with designated initialisers in field order, e.g.
// User{.Id = 5, .Session = "qz_session=abc"}, every field left out taking its default.
struct User {
    std::int64_t Id = 0;  // 0 is the random-opponent placeholder
    std::string Username;
    std::string Email;
    std::string Country;
    std::string DeviceLanguage;
    std::string Session;
    bool HasPassword = false;
    std::string FacebookName;  // empty when not linked
    std::string FacebookId;
    Bytes FacebookAvatar;     // square; empty when not fetched
    Bytes FacebookLandscape;  // larger; empty when not fetched
    bool IsShowingFacebookName = false;
    bool IsShowingFacebookAvatar = false;
    std::string AppleName;  // nothing fills the Apple fields
    std::string AppleId;
    std::string jwt_token;
    std::string refresh_token;
    // The local time the record was made unless given; for the signed-in user, its last log-in.
    DateTime JoinDate = LocalClock::Now();
    DateTime ExpirationTime = LocalClock::Now() + std::chrono::days(30);

    // Expired once the expiry is not later than `now`.
    bool AreCredentialsExpired(DateTime now) const { return ExpirationTime <= now; }
    bool IsLinkedToFacebook() const { return !FacebookName.empty(); }
    // Whole days from the join date to now, as decimal text.
    std::string DaysSinceJoin() const;

    // The fields a copy may replace; those left absent keep the source's.
    struct Changes {
        Maybe<std::int64_t> Id;
        Maybe<std::string> Username;
        Maybe<std::string> Email;
        Maybe<std::string> Country;
        Maybe<std::string> DeviceLanguage;
        Maybe<std::string> Session;
        Maybe<bool> HasPassword;
        Maybe<DateTime> ExpirationTime;
        Maybe<DateTime> JoinDate;
        Maybe<std::string> FacebookName;
        Maybe<std::string> FacebookId;
        Maybe<bool> IsShowingFacebookName;
        Maybe<bool> IsShowingFacebookAvatar;
        Maybe<Bytes> FacebookAvatar;  // an empty image keeps the source's too
        Maybe<Bytes> FacebookLandscape;
    };
    // A copy for display (avatars attached): its tokens are empty, so it is never stored nor sent.
    User With(const Changes& changes) const;

    // The random opponent: id 0 and the translated random-opponent name of this moment.
    static User PlaceholderRandom();
    // The placeholder for id 0; otherwise the record's public fields.
    static User BuildFromUserData(const Infrastructure::Dtos::UserData& data);

    // The same player in the same session; nothing else is compared.
    friend bool operator==(const User& a, const User& b) { return a.Id == b.Id && a.Session == b.Session; }
};

// The labelled fields for diagnostics; the session is cut, the images are not written out.
std::string ToString(const User& user);

}  // namespace Korvane::Tallorin::Services::Dtos
