/*
 * Keeps one mutable set of active features for the whole process, filled from the production list
 * when first touched. TurnOn and TurnOff edit that set and IsActive reads it, so the header's
 * choosing templates follow a change from their next call on. The staging and editor lists do not
 * feed the set here.
 */
#include "Foundation/Utilities/FeatureToggles.h"

namespace Korvane::Generic {

std::string_view PlatformName(BuildPlatform platform) {
    switch (platform) {
        case BuildPlatform::IPhonePlayer:
            return "IPhonePlayer";
        case BuildPlatform::Editor:
            return "LinuxEditor";
        case BuildPlatform::Android:
            break;
    }
    return "Android";
}

namespace FeatureToggles {

namespace {
std::set<Features>& Toggled() {
    // The initializer runs once, so a production feature turned off later stays off.
    static std::set<Features> toggled = FeatureTogglesSet({ProductionToggles()});
    return toggled;
}
}  // namespace

std::vector<Features> FeatureList(std::initializer_list<Features> features) {
    return features;
}

std::set<Features> FeatureTogglesSet(std::initializer_list<std::vector<Features>> lists) {
    std::set<Features> set;
    // A feature in several lists is kept once: production and staging together give eight, since
    // AllStories and GameplayCanvas are in both.
    for (const auto& list : lists) set.insert(list.begin(), list.end());
    return set;
}

const std::vector<Features>& ProductionToggles() {
    static const auto list = FeatureList({Features::Legacy, Features::LocalConfiguration, Features::AppleLogin,
                                          Features::AllStories, Features::GameplayCanvas});
    return list;
}

const std::vector<Features>& StagingToggles() {
    static const auto list = FeatureList({Features::Staging, Features::DebugTool, Features::Localization,
                                          Features::AllStories, Features::GameplayCanvas});
    return list;
}

const std::vector<Features>& EditorToggles() {
    static const auto list =
        FeatureList({Features::EditorMode, Features::AppleLogin, Features::AllStories, Features::GameplayCanvas});
    return list;
}

// A live view, not a snapshot: later TurnOn and TurnOff calls show through the reference.
const std::set<Features>& ToggledFeatures() {
    return Toggled();
}
void TurnOn(Features feature) {
    Toggled().insert(feature);
}
void TurnOff(Features feature) {
    Toggled().erase(feature);
}
bool IsActive(Features feature) {
    return Toggled().count(feature) > 0;
}

}  // namespace FeatureToggles

}  // namespace Korvane::Generic
