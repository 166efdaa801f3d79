#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Application constants and the key names of stored preferences. Every subsystem from the services up reads
// them, so they live here, below all of them; nothing in them changes while the program runs.
namespace Korvane::Tallorin::Configuration {

// Preference keys.
inline constexpr std::string_view BoardLanguageKey = "BoardLanguage";
inline constexpr std::string_view CoinsKey = "Korvane.Tallorin.Metagame.Infrastructure.Coins";
inline constexpr std::string_view TutorialKey = "UserFtux";
inline constexpr std::string_view MarkWordsKey = "Korvane.Tallorin.Metagame.Infrastructure.PowerUps.MarkWords";
inline constexpr std::string_view DoubleScoreKey = "Korvane.Tallorin.Metagame.Infrastructure.PowerUps.DoubleScore";
inline constexpr std::string_view SuggestWordsKey = "Korvane.Tallorin.Metagame.Infrastructure.PowerUps.SuggestWords";
inline constexpr std::string_view TimeFreezeKey = "Korvane.Tallorin.Metagame.Infrastructure.PowerUps.TimeFreeze";
inline constexpr std::string_view GrantWordsKey = "Korvane.Tallorin.Metagame.Infrastructure.PowerUps.GrantWords";
// The one preference the editor's clearing on quit keeps.
inline constexpr std::string_view BackendPreferenceKey = "BackendPath";

// Stored dates, session expiry texts and analytics dates, whatever the device's locale.
inline constexpr std::string_view DateFormat = "MM/dd/yyyy HH:mm:ss";
// Minutes and two-digit seconds of a round clock.
inline constexpr std::string_view TimeFormat = "m\\:ss";

inline constexpr int BoardSize = 4;
inline constexpr int DaysBeforeMatchCancellation = 1;
inline constexpr std::size_t TrunkLongNameLength = 20;
inline constexpr std::size_t TrunkShortNameLength = 9;
inline constexpr std::string_view CookieHeader = "Cookie";

// The product in the App Store, and the keychain entry of the account shared with the maker's other apps.
inline constexpr std::string_view IOSAppId = "482915736";
inline constexpr std::string_view IOSServiceName = "com.korvane.vesprandola";
inline constexpr std::string_view IOSAccessGroup = "R7T2XQ9MLB.zefyrinola";

// The random opponent's name in the application language, looked up anew on every call.
std::string RandomOpponentName();

// The keys of the attribution, product-analytics and advertising services. They are settings of the build that
// the start-up reads once; a key that was not given is the empty text, and the service that needs it stays off.
struct Secrets {
    std::string AppsFlyerKey;
    std::string AmplitudeDevelopmentKey;
    std::string AmplitudeProductionKey;
    std::string AdsSpaceKey;
    friend bool operator==(const Secrets&, const Secrets&) = default;
};

// Installed by the start-up before anything reads them.
void SetSecrets(Secrets secrets);
const Secrets& GetSecrets();
inline const std::string& AppsFlyerKey() {
    return GetSecrets().AppsFlyerKey;
}
inline const std::string& AmplitudeDevelopmentKey() {
    return GetSecrets().AmplitudeDevelopmentKey;
}
inline const std::string& AmplitudeProductionKey() {
    return GetSecrets().AmplitudeProductionKey;
}

}  // namespace Korvane::Tallorin::Configuration
