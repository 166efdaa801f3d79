/*
 * Supplies the fixed names of ad space types, positions and servers, and derives the native names
 * by lower-casing them, so changing a name here also changes what the native side receives.
 */
#include "Ads/Library/Domain/AdSpaceTypes.h"

#include "Platform/Text/Ascii.h"
#include "Platform/Text/Case.h"

namespace Korvane::Zupo::Scripts::Domain {

std::string_view Name(AdSpaceType type) {
    switch (type) {
        case AdSpaceType::BANNER:
            return "BANNER";
        case AdSpaceType::INTERSTITIAL:
            return "INTERSTITIAL";
        case AdSpaceType::REWARDED_VIDEO:
            return "REWARDED_VIDEO";
    }
    // Reached only by a number outside the enum, such as a bad cast.
    return "BANNER";
}

std::string_view Name(AdSpacePosition position) {
    // Whatever is not BOTTOM counts as TOP.
    return position == AdSpacePosition::BOTTOM ? "BOTTOM" : "TOP";
}

std::string_view Name(AdSpaceServer server) {
    switch (server) {
        case AdSpaceServer::DFP:
            return "DFP";
        case AdSpaceServer::APS_DFP:
            return "APS_DFP";
        case AdSpaceServer::ADMOB:
            return "ADMOB";
    }
    return "DFP";
}

std::string NativeName(AdSpacePosition position) {
    return Text::ToLowerAscii(Name(position));
}

std::string NativeName(AdSpaceServer server) {
    return Text::ToLowerAscii(Name(server));
}

}  // namespace Korvane::Zupo::Scripts::Domain
