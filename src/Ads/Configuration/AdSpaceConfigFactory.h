#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Ads/Library/Infrastructure/Config/AdSpaceConfig.h"
#include "Platform/Maybe.h"

namespace Korvane::Tallorin::Services::Infrastructure::Ads {

// The game's seven ad spaces, by name.
namespace AdSpaceNames {
inline constexpr const char* BannerClassic = "banner_classic";
inline constexpr const char* BannerDashboard = "banner_dashboard";
inline constexpr const char* BannerMatches = "banner_matches";
inline constexpr const char* InterstitialClassic = "interstitial_classic";
inline constexpr const char* InterstitialStory = "interstitial_story";
inline constexpr const char* RewardedStory = "rewarded_story";
inline constexpr const char* RewardedClassic = "rewarded_classic";
}  // namespace AdSpaceNames

// The ad-unit ids: every banner shares one, both interstitials one, both rewarded videos one.
struct AdUnitIds {
    std::string BannerId;
    std::string InterstitialId;
    std::string RewardedVideoId;
    friend bool operator==(const AdUnitIds&, const AdUnitIds&) = default;
};

// The game's configuration of the ad spaces.
class AdSpaceConfigFactory {
public:
    // Of the platform the program is built for: empty in the editor, "IOS" on iOS, "Android" on Android.
    static std::string PlatformWord();
    // "/" key "/Quindaretos_" platform word "_" kind word ("Banner", "Interstitial", "Rewarded"). A blank key
    // gives none and one log line: without the advertising account's key no id could reach any ad.
    static Maybe<AdUnitIds> MakeIds(std::string_view adUnitKey, std::string_view platformWord);
    // This build's ids, from the start-up's ad-space key and the platform word, made once, on first use.
    static const Maybe<AdUnitIds>& Ids();
    // The seven spaces in their order, a new list on every call; none when the build has no ids.
    static std::vector<Zupo::Scripts::Infrastructure::Config::AdSpaceConfig> GetSpaceConfigs();
    static std::vector<Zupo::Scripts::Infrastructure::Config::AdSpaceConfig> GetSpaceConfigs(
        const Maybe<AdUnitIds>& ids);
};

}  // namespace Korvane::Tallorin::Services::Infrastructure::Ads
