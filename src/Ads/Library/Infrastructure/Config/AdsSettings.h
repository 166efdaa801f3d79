#pragma once

#include <functional>
#include <string>

#include "Platform/Storage/Resources.h"

namespace Korvane::Zupo::Scripts::Infrastructure::Config {

// The advertising settings read at start-up: the base URLs that the host suppliers hand to the native library.
// Read from the record "Settings/Ads" and the environment, which wins: TALLORIN_ADS_PRODUCTION_HOST,
// TALLORIN_ADS_STAGING_HOST, TALLORIN_ADS_PROXY_HOST. (The advertising account's key is the game's, a start-up
// secret: the library only ever sees the ad-unit ids made with it.)
struct AdsSettings {
    static constexpr const char* RecordPath = "Settings/Ads";

    // "https://" and a host, no path; empty when missing or not of that form.
    std::string ProductionHost;
    std::string StagingHost;
    std::string ProxyHost;

    using Environment = std::function<const char*(const char* name)>;
    // Logs one line naming the host entries that are missing or refused. An unreadable record counts as none.
    static AdsSettings Read(const Storage::Resources& resources, const Environment& environment);
    // Read once, on first use, from the program's resources and environment.
    static const AdsSettings& Current();
    static void SetCurrent(AdsSettings settings);
};

}  // namespace Korvane::Zupo::Scripts::Infrastructure::Config
