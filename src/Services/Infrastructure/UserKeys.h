#pragma once

#include <string>
#include <string_view>

#include "Common/Metagame/PowerUp.h"

namespace Korvane::Tallorin::Services::Infrastructure {

// The preference key of every stored credential field and account flag: the prefix followed by a fixed suffix.
// The quest-tutorial suffix alone has no leading dot, so with the prefix "prod" its key is
// "produser.quest.tutorial".
class UserKeys {
public:
    using PowerUp = Metagame::Domain::Services::Dto::PowerUp;

    explicit UserKeys(std::string prefix) : prefix_(std::move(prefix)) {}

    std::string IdKey() const { return Key(".user.id"); }
    std::string SessionKey() const { return Key(".user.session"); }
    std::string JwtToken() const { return Key(".user.jwtToken"); }
    std::string NotificationId() const { return Key(".user.notificationId"); }
    std::string RefreshToken() const { return Key(".user.refreshToken"); }
    std::string ExpirationTimeKey() const { return Key(".user.expirationTime"); }
    std::string EmailKey() const { return Key(".user.email"); }
    std::string UsernameKey() const { return Key(".user.name"); }
    std::string FacebookNameKey() const { return Key(".user.facebook_name"); }
    std::string FacebookIdKey() const { return Key(".user.facebook_id"); }
    std::string CountryKey() const { return Key(".user.country"); }
    std::string DeviceLanguageKey() const { return Key(".user.language"); }
    std::string HasPasswordKey() const { return Key(".user.hasPassword"); }
    std::string IsShowingFacebookNameKey() const { return Key(".user.fb_show_name"); }
    std::string IsShowingFacebookAvatarKey() const { return Key(".user.fb_show_avatar"); }
    std::string JoinDateKey() const { return Key(".user.join_date"); }
    // Followed by the power-up's name.
    std::string TutorialSeenKey() const { return Key(".user.tutorial."); }
    std::string TutorialSeenKey(PowerUp powerUp) const { return TutorialSeenKey() + std::string(Name(powerUp)); }
    std::string QuestTutorialSeenKey() const { return Key("user.quest.tutorial"); }
    std::string UserIsBuyer() const { return Key(".user.is.buyer"); }
    std::string HasRated() const { return Key(".user.has.rated"); }
    std::string IsAvailableForPublicMatchingKey() const { return Key(".user.public.matching"); }
    std::string UserHasAdsFree() const { return Key(".user.has.adsFree"); }

    // The power-up's name as its keys spell it: MarkWord, DoubleScore, SuggestWords, TimeFreeze, GrantWords.
    static std::string_view Name(PowerUp powerUp);

private:
    std::string Key(std::string_view suffix) const { return prefix_ + std::string(suffix); }
    std::string prefix_;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure
