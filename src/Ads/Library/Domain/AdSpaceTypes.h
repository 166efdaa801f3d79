#pragma once

#include <string>
#include <string_view>

namespace Korvane::Zupo::Scripts::Domain {

// A banner is an embedded space; the other two are full-screen spaces.
enum class AdSpaceType { BANNER = 0, INTERSTITIAL = 1, REWARDED_VIDEO = 2 };
enum class AdSpacePosition { TOP = 0, BOTTOM = 1 };
enum class AdSpaceServer { DFP = 0, APS_DFP = 1, ADMOB = 2 };

// The value names ("BANNER", "TOP", "APS_DFP").
std::string_view Name(AdSpaceType type);
std::string_view Name(AdSpacePosition position);
std::string_view Name(AdSpaceServer server);
// The names the native libraries take: lower case ("dfp", "aps_dfp", "top").
std::string NativeName(AdSpacePosition position);
std::string NativeName(AdSpaceServer server);

}  // namespace Korvane::Zupo::Scripts::Domain
