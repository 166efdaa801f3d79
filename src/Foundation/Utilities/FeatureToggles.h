#pragma once

#include <cstdint>
#include <initializer_list>
#include <set>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Korvane::Generic {

enum class Features : std::int32_t {
    DebugMode = 0,
    Staging = 1,
    Legacy = 2,
    Production = 3,
    LocalConfiguration = 4,
    EditorMode = 5,
    Localization = 6,
    DebugTool = 7,
    AppleLogin = 8,
    AllStories = 9,
    GameplayCanvas = 10,
};

enum class Environment { Staging = 0, Legacy = 1, Production = 2 };

// The platform the build is made for, fixed when the program is built by the one build setting
// TALLORIN_PLATFORM (which defines TALLORIN_BUILD_PLATFORM_EDITOR, _IPHONEPLAYER or _ANDROID). A Linux build is
// the editor; a header compiled without the setting is the editor too.
enum class BuildPlatform { Editor, IPhonePlayer, Android };
#if defined(TALLORIN_BUILD_PLATFORM_IPHONEPLAYER)
inline constexpr BuildPlatform kBuildPlatform = BuildPlatform::IPhonePlayer;
#elif defined(TALLORIN_BUILD_PLATFORM_ANDROID)
inline constexpr BuildPlatform kBuildPlatform = BuildPlatform::Android;
#else
inline constexpr BuildPlatform kBuildPlatform = BuildPlatform::Editor;
#endif

// The running platform as the engine spells it: "LinuxEditor", "IPhonePlayer", "Android".
std::string_view PlatformName(BuildPlatform platform = kBuildPlatform);

namespace detail {
// The chosen one of the values, or the result of calling the chosen function (only that one is called). Always a
// value: a reference into the arguments would dangle when they are temporaries.
template <class A, class B>
auto Pick(bool first, A&& a, B&& b) {
    if constexpr (std::is_invocable_v<A&> && std::is_invocable_v<B&>) {
        return first ? a() : b();
    } else {
        return first ? std::forward<A>(a) : std::forward<B>(b);
    }
}
template <class A, class B, class C>
auto PickOfThree(int index, A&& a, B&& b, C&& c) {
    if constexpr (std::is_invocable_v<A&> && std::is_invocable_v<B&> && std::is_invocable_v<C&>) {
        return index == 0 ? a() : index == 1 ? b() : c();
    } else {
        return index == 0 ? std::forward<A>(a) : index == 1 ? std::forward<B>(b) : std::forward<C>(c);
    }
}
constexpr int PlatformIndex() {
    return kBuildPlatform == BuildPlatform::Editor ? 0 : kBuildPlatform == BuildPlatform::IPhonePlayer ? 1 : 2;
}
}  // namespace detail

// The build's feature set, fixed in code: the shipped build runs with the production list.
namespace FeatureToggles {

std::vector<Features> FeatureList(std::initializer_list<Features> features);
std::set<Features> FeatureTogglesSet(std::initializer_list<std::vector<Features>> lists);

const std::vector<Features>& ProductionToggles();
const std::vector<Features>& StagingToggles();
const std::vector<Features>& EditorToggles();

const std::set<Features>& ToggledFeatures();
void TurnOn(Features feature);
void TurnOff(Features feature);
bool IsActive(Features feature);

template <class F>
void Choose(Features feature, F&& featureOn) {
    if (IsActive(feature)) featureOn();
}
// Two actions, two functions (only the chosen one is called) or two values.
template <class A, class B>
auto Choose(Features feature, A&& featureOn, B&& featureOff) {
    return detail::Pick(IsActive(feature), std::forward<A>(featureOn), std::forward<B>(featureOff));
}

// Legacy when active, else Production when active, else Staging.
template <class A, class B, class C>
auto ChooseForEnvironment(A&& staging, B&& legacy, C&& production) {
    int index = IsActive(Features::Legacy) ? 1 : IsActive(Features::Production) ? 2 : 0;
    return detail::PickOfThree(index, std::forward<A>(staging), std::forward<B>(legacy), std::forward<C>(production));
}

template <class A, class B, class C>
auto ChooseForPlatform(A&& editor, B&& ios, C&& android) {
    return detail::PickOfThree(detail::PlatformIndex(), std::forward<A>(editor), std::forward<B>(ios),
                               std::forward<C>(android));
}

}  // namespace FeatureToggles

namespace EngineEnvironments {
template <class A, class B, class C>
auto ChooseForPlatform(A&& editor, B&& ios, C&& android) {
    return FeatureToggles::ChooseForPlatform(std::forward<A>(editor), std::forward<B>(ios), std::forward<C>(android));
}
}  // namespace EngineEnvironments

}  // namespace Korvane::Generic
