#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Ads/Library/Infrastructure/Config/AdSpaceConfig.h"
#include "Foundation/Utilities/FeatureToggles.h"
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
    // The ad-unit key of a build that supplies none.
    static constexpr const char* PlaceholderKey = "{{ADS_SPACE_KEY}}";

    // Empty in the editor, "IOS" on iOS, "Android" on Android.
    static std::string PlatformWord(Generic::BuildPlatform platform = Generic::kBuildPlatform);
    // "/" key "/Quindaretos_" platform word "_" kind word ("Banner", "Interstitial", "Rewarded"). A blank key
    // gives one log line and, on Android and iOS, no ids: no id with the placeholder may reach a native library.
    // The editor's spaces are simulated and reach none, so there a blank key keeps the placeholder.
    static Maybe<AdUnitIds> MakeIds(std::string_view adUnitKey,
                                    Generic::BuildPlatform platform = Generic::kBuildPlatform);
    // This build's ids, from the start-up's ad-space key and the platform word, made once, on first use.
    static const Maybe<AdUnitIds>& Ids();
    // The seven spaces in their order, a new list on every call; none when the build has no ids.
    static std::vector<Zupo::Scripts::Infrastructure::Config::AdSpaceConfig> GetSpaceConfigs();
    static std::vector<Zupo::Scripts::Infrastructure::Config::AdSpaceConfig> GetSpaceConfigs(
        const Maybe<AdUnitIds>& ids);
};

}  // namespace Korvane::Tallorin::Services::Infrastructure::Ads
