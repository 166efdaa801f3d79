/*
 * Turns one ad-unit key into the list of ad spaces that the advertising library is configured
 * with. The key comes from the secrets, is trimmed and is joined with the platform word into three
 * ids, one for each kind of ad. These ids are made once and kept for the life of the program,
 * while the list is built anew from them on each call. When there are no ids the list is empty, so
 * callers need no separate check for a missing key.
 */
#include "Ads/Configuration/AdSpaceConfigFactory.h"

#include "Foundation/Logging/Console.h"
#include "Foundation/Utilities/Configuration.h"
#include "Foundation/Utilities/FeatureToggles.h"

namespace Korvane::Tallorin::Services::Infrastructure::Ads {

using Zupo::Scripts::Domain::AdSpacePosition;
using Zupo::Scripts::Domain::AdSpaceServer;
using Zupo::Scripts::Domain::AdSpaceType;
using Zupo::Scripts::Infrastructure::Config::AdSpaceConfig;

namespace {

// Returns a view into the given text, which must outlive it. Blank text is caught first because
// substr would throw on npos. For "  ab \n" the first kept position is 2 and the last is 3, so the
// length is 3 - 2 + 1 = 2.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The fixed pieces take 15 characters, so the 16 spare ones reserved let the id be built with one
// allocation at most. The key "k" with "Android" and "Banner" gives
// "/k/Quindaretos_Android_Banner".
std::string AdUnitId(std::string_view key, std::string_view platformWord, std::string_view kind) {
    std::string id;
    id.reserve(key.size() + platformWord.size() + kind.size() + 16);
    id.append("/").append(key).append("/Quindaretos_").append(platformWord).append("_").append(kind);
    return id;
}

// Position and server are the same for each space; only the name, type and id differ.
AdSpaceConfig Space(const char* name, AdSpaceType type, const std::string& id) {
    return AdSpaceConfig()
        .SetName(name)
        .SetType(type)
        .SetPosition(AdSpacePosition::TOP)
        .SetServer(AdSpaceServer::DFP)
        .SetId(id);
}

}  // namespace

std::string AdSpaceConfigFactory::PlatformWord(Generic::BuildPlatform platform) {
    switch (platform) {
        case Generic::BuildPlatform::IPhonePlayer:
            return "IOS";
        case Generic::BuildPlatform::Android:
            return "Android";
        // The editor falls through to the empty word below. With no default label, a compiler that
        // warns about unhandled enum values will point here when a platform is added.
        case Generic::BuildPlatform::Editor:
            break;
    }
    return {};
}

Maybe<AdUnitIds> AdSpaceConfigFactory::MakeIds(std::string_view adUnitKey, Generic::BuildPlatform platform) {
    auto key = Trimmed(adUnitKey);
    if (key.empty()) {
        if (platform != Generic::BuildPlatform::Editor) {
            Generic::Logger::Console::LogError(
                "Ads: no ad-unit key (Secrets.AdsSpaceKey of Settings/Startup or TALLORIN_ADS_SPACE_KEY); every ad "
                "space is off");
            // The absent result makes GetSpaceConfigs return no spaces.
            return {};
        }
        Generic::Logger::Console::Log(
            "Ads: no ad-unit key (Secrets.AdsSpaceKey of Settings/Startup or TALLORIN_ADS_SPACE_KEY); the editor's "
            "simulated spaces keep the placeholder id");
        key = PlaceholderKey;
    }
    // In the editor the word is empty, so its ids have two underscores in a row, as in
    // "/key/Quindaretos__Banner".
    const auto word = PlatformWord(platform);
    return AdUnitIds{AdUnitId(key, word, "Banner"), AdUnitId(key, word, "Interstitial"),
                     AdUnitId(key, word, "Rewarded")};
}

const Maybe<AdUnitIds>& AdSpaceConfigFactory::Ids() {
    // Initialised on the first call only, so the secrets must be in place by then; a key that
    // changes later is not picked up. It also means that a blank key is logged once, not at every
    // request for the list.
    static const Maybe<AdUnitIds> ids = MakeIds(Configuration::GetSecrets().AdsSpaceKey);
    return ids;
}

std::vector<AdSpaceConfig> AdSpaceConfigFactory::GetSpaceConfigs() {
    return GetSpaceConfigs(Ids());
}

std::vector<AdSpaceConfig> AdSpaceConfigFactory::GetSpaceConfigs(const Maybe<AdUnitIds>& ids) {
    // Has to come before Value(), which is read only when the ids are present.
    if (ids.IsAbsent()) return {};
    const AdUnitIds& id = ids.Value();
    namespace Names = AdSpaceNames;
    return {
        Space(Names::BannerClassic, AdSpaceType::BANNER, id.BannerId),
        Space(Names::BannerDashboard, AdSpaceType::BANNER, id.BannerId),
        Space(Names::BannerMatches, AdSpaceType::BANNER, id.BannerId),
        Space(Names::InterstitialClassic, AdSpaceType::INTERSTITIAL, id.InterstitialId),
        Space(Names::InterstitialStory, AdSpaceType::INTERSTITIAL, id.InterstitialId),
        Space(Names::RewardedStory, AdSpaceType::REWARDED_VIDEO, id.RewardedVideoId),
        Space(Names::RewardedClassic, AdSpaceType::REWARDED_VIDEO, id.RewardedVideoId),
    };
}

}  // namespace Korvane::Tallorin::Services::Infrastructure::Ads
