/*
 * Keeps the signed-in user on the device, split between two stores: the session and both tokens go
 * to secure storage, everything else to the preferences as text. Saving writes one key per field
 * of the user, and reading gives a user back only when all of those keys are present and readable.
 * Clearing removes them together with the tutorial and buyer marks. A field added to the user
 * therefore has to be handled in saving, reading and clearing alike.
 */
#include "Services/Infrastructure/EngineCredentialsService.h"

#include <charconv>

#include "Foundation/Utilities/Configuration.h"
#include "Foundation/Utilities/StringExtensions.h"
#include "Platform/Text/Ascii.h"
#include "Services/ServiceErrors.h"

namespace Korvane::Tallorin::Services::Infrastructure {

namespace {

using PowerUp = UserKeys::PowerUp;

// Returns a reference, which stays valid because both texts are static.
const std::string& Flag(bool value) {
    static const std::string yes = "True", no = "False";
    return value ? yes : no;
}

// Ignoring case matters because the stores hold both "True", from Flag, and "true", from
// SetCredentialsHasPassword. Other text, such as "1" or an empty one, counts as absent.
Maybe<bool> ReadFlag(const std::string& text) {
    if (Text::EqualsIgnoringAsciiCase(text, "true")) return true;
    if (Text::EqualsIgnoringAsciiCase(text, "false")) return false;
    return {};
}

// The whole text must be a number in range: "42" gives 42, while "42x", " 42", an empty text and a
// value too large for 64 bits give nothing. The check on end is what rejects "42x", since
// from_chars itself accepts the leading digits.
Maybe<std::int64_t> ReadId(const std::string& text) {
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size()) return {};
    return id;
}

// Turns a badly formed date into an absent one, so that Credentials reports no user instead of
// throwing. Other exceptions pass through.
Maybe<DateTime> ReadDate(const std::string& text) {
    try {
        return Generic::StringExtensions::ParseExpirationDate(text);
    } catch (const Generic::DateFormatError&) {
        return {};
    }
}

}  // namespace

EngineCredentialsService::EngineCredentialsService(std::string prefix,
                                                   std::shared_ptr<Storage::Preferences> preferences,
                                                   std::shared_ptr<Platform::Security::ISecureStorage> secureStorage)
    : keys_(std::move(prefix)), preferences_(std::move(preferences)), secureStorage_(std::move(secureStorage)) {}

// HasKey is asked first so that a stored empty text counts as present. A user saved with an empty
// Facebook name would otherwise look like one who was never saved.
Maybe<std::string> EngineCredentialsService::Stored(const std::string& key) const {
    if (!preferences_->HasKey(key)) return {};
    return preferences_->GetString(key);
}

// Needs only the id key, so it can succeed while Credentials finds nothing because another key is
// missing. An id that is missing or unreadable throws.
std::int64_t EngineCredentialsService::UserId() {
    auto id = Stored(keys_.IdKey()).SelectMany(ReadId);
    if (!id) throw UserNotLoggedIn();
    return *id;
}

// All or nothing: one missing or unreadable value means no user at all. The expiration time is
// read but not compared with the clock, so expired credentials are returned as well and the caller
// has to check them.
Maybe<Services::Dtos::User> EngineCredentialsService::Credentials() {
    // Read in this order, stopping at the first key that is missing.
    const auto id = Stored(keys_.IdKey()).SelectMany(ReadId);
    if (!id) return {};
    const auto session = secureStorage_->Get(keys_.SessionKey());
    if (!session) return {};
    const auto username = Stored(keys_.UsernameKey());
    if (!username) return {};
    const auto facebookName = Stored(keys_.FacebookNameKey());
    if (!facebookName) return {};
    const auto facebookId = Stored(keys_.FacebookIdKey());
    if (!facebookId) return {};
    const auto showName = Stored(keys_.IsShowingFacebookNameKey()).SelectMany(ReadFlag);
    if (!showName) return {};
    const auto showAvatar = Stored(keys_.IsShowingFacebookAvatarKey()).SelectMany(ReadFlag);
    if (!showAvatar) return {};
    const auto hasPassword = Stored(keys_.HasPasswordKey()).SelectMany(ReadFlag);
    if (!hasPassword) return {};
    const auto country = Stored(keys_.CountryKey());
    if (!country) return {};
    const auto language = Stored(keys_.DeviceLanguageKey());
    if (!language) return {};
    const auto email = Stored(keys_.EmailKey());
    if (!email) return {};
    const auto expiration = Stored(keys_.ExpirationTimeKey()).SelectMany(ReadDate);
    if (!expiration) return {};
    const auto joinDate = Stored(keys_.JoinDateKey()).SelectMany(ReadDate);
    if (!joinDate) return {};
    const auto jwt = secureStorage_->Get(keys_.JwtToken());
    if (!jwt) return {};
    const auto refresh = secureStorage_->Get(keys_.RefreshToken());
    if (!refresh) return {};
    // Designated initializers must follow the order in which User declares its members, which is
    // why this order differs from the order of reading.
    return Services::Dtos::User{.Id = *id,
                                .Username = *username,
                                .Email = *email,
                                .Country = *country,
                                .DeviceLanguage = *language,
                                .Session = *session,
                                .HasPassword = *hasPassword,
                                .FacebookName = *facebookName,
                                .FacebookId = *facebookId,
                                .IsShowingFacebookName = *showName,
                                .IsShowingFacebookAvatar = *showAvatar,
                                .jwt_token = *jwt,
                                .refresh_token = *refresh,
                                .JoinDate = *joinDate,
                                .ExpirationTime = *expiration};
}

// Writes every key that Credentials requires, empty texts included, because a skipped key would
// make the saved user unreadable.
void EngineCredentialsService::Save(const Services::Dtos::User& user) {
    using Generic::StringExtensions::FormatExpirationDate;
    preferences_->SetString(keys_.IsShowingFacebookNameKey(), Flag(user.IsShowingFacebookName));
    preferences_->SetString(keys_.IsShowingFacebookAvatarKey(), Flag(user.IsShowingFacebookAvatar));
    // Dates must be written in a form that ReadDate can parse, here and for the expiration time
    // below; otherwise Credentials would come back empty.
    preferences_->SetString(keys_.JoinDateKey(), FormatExpirationDate(user.JoinDate));
    preferences_->SetString(keys_.FacebookNameKey(), user.FacebookName);
    preferences_->SetString(keys_.DeviceLanguageKey(), user.DeviceLanguage);
    preferences_->SetString(keys_.UsernameKey(), user.Username);
    preferences_->SetString(keys_.CountryKey(), user.Country);
    preferences_->SetString(keys_.EmailKey(), user.Email);
    preferences_->SetString(keys_.IdKey(), std::to_string(user.Id));
    // The session and the two tokens must go to the same store that Credentials and Clear use for
    // them.
    secureStorage_->Set(keys_.SessionKey(), user.Session);
    preferences_->SetString(keys_.ExpirationTimeKey(), FormatExpirationDate(user.ExpirationTime));
    preferences_->SetString(keys_.FacebookIdKey(), user.FacebookId);
    preferences_->SetString(keys_.HasPasswordKey(), Flag(user.HasPassword));
    secureStorage_->Set(keys_.JwtToken(), user.jwt_token);
    secureStorage_->Set(keys_.RefreshToken(), user.refresh_token);
}

// Removes every key written by Save, plus the marks of what this user has seen or bought. The
// notification id is not among them and so remains for the next user.
void EngineCredentialsService::Clear() {
    preferences_->DeleteKey(keys_.UsernameKey());
    preferences_->DeleteKey(keys_.CountryKey());
    preferences_->DeleteKey(keys_.EmailKey());
    preferences_->DeleteKey(keys_.IdKey());
    secureStorage_->Delete(keys_.SessionKey());
    preferences_->DeleteKey(keys_.ExpirationTimeKey());
    preferences_->DeleteKey(keys_.FacebookIdKey());
    preferences_->DeleteKey(keys_.HasPasswordKey());
    secureStorage_->Delete(keys_.JwtToken());
    secureStorage_->Delete(keys_.RefreshToken());
    preferences_->DeleteKey(keys_.FacebookNameKey());
    preferences_->DeleteKey(keys_.DeviceLanguageKey());
    // This key comes from Configuration and not from keys_, so it does not depend on the prefix
    // given to the constructor.
    preferences_->DeleteKey(Configuration::TutorialKey);
    preferences_->DeleteKey(keys_.IsShowingFacebookNameKey());
    preferences_->DeleteKey(keys_.IsShowingFacebookAvatarKey());
    preferences_->DeleteKey(keys_.JoinDateKey());
    // The power-ups are listed by hand; a new one needs an entry here, or its tutorial mark would
    // outlast the user.
    for (PowerUp powerUp :
         {PowerUp::MarkWord, PowerUp::DoubleScore, PowerUp::SuggestWords, PowerUp::GrantWords, PowerUp::TimeFreeze}) {
        preferences_->DeleteKey(keys_.TutorialSeenKey(powerUp));
    }
    preferences_->DeleteKey(keys_.QuestTutorialSeenKey());
    preferences_->DeleteKey(keys_.UserIsBuyer());
}

// Updates the one flag without rewriting the user, then saves the preferences at once. With no
// user stored, the flag alone does not make Credentials return one.
void EngineCredentialsService::SetCredentialsHasPassword() {
    preferences_->SetString(keys_.HasPasswordKey(), "true");
    preferences_->Save();
}

void EngineCredentialsService::SetNotificationId(const std::string& notificationId) {
    preferences_->SetString(keys_.NotificationId(), notificationId);
}

// Gives an empty text when no id is stored; HasNotificationId tells that case from a stored empty
// id.
std::string EngineCredentialsService::GetNotificationId() {
    return Stored(keys_.NotificationId()).Or(std::string());
}

bool EngineCredentialsService::HasNotificationId() {
    return preferences_->HasKey(keys_.NotificationId());
}

// A missing token comes back as an empty text, so the caller must test for empty rather than
// expect an exception.
std::string EngineCredentialsService::GetRefreshToken() {
    return secureStorage_->Get(keys_.RefreshToken()).Or(std::string());
}

// Replaces the token alone; the stored expiration time, session and refresh token stay as they
// were.
void EngineCredentialsService::SetJwtToken(const std::string& token) {
    secureStorage_->Set(keys_.JwtToken(), token);
}

void EngineCredentialsService::SetRefreshToken(const std::string& token) {
    secureStorage_->Set(keys_.RefreshToken(), token);
}

}  // namespace Korvane::Tallorin::Services::Infrastructure
