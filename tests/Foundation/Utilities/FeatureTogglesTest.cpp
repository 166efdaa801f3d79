/*
 * Checks the global set of switched-on features and the helpers that choose a value or run a
 * function according to a feature, the environment or the build platform. The set is shared by the
 * whole process, so the fixture copies it before each test and rebuilds it afterwards. Environment
 * choices follow the set and can change at run time, while platform choices are fixed by the
 * build. The last test checks that a chosen value outlives the temporaries it was picked from.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>

#include "Foundation/Utilities/FeatureToggles.h"

namespace Korvane::Generic {
namespace {

// Every test starts from the shipped set and leaves it as it found it.
class FeatureTogglesTest : public ::testing::Test {
protected:
    void SetUp() override { saved = FeatureToggles::ToggledFeatures(); }
    void TearDown() override {
        // Clears the numbers 0 to 10 before switching the saved ones back on, so features a test
        // added do not leak. A feature numbered above 10 would not be cleared here.
        for (int f = 0; f <= 10; ++f) FeatureToggles::TurnOff(static_cast<Features>(f));
        for (auto f : saved) FeatureToggles::TurnOn(f);
    }
    std::set<Features> saved;
};

TEST_F(FeatureTogglesTest, TheShippedBuildRunsTheProductionListAgainstLegacy) {
    // The list called production contains Legacy but not the Production feature, which is why the
    // environment below comes out as legacy.
    EXPECT_EQ(FeatureToggles::ToggledFeatures(),
              FeatureToggles::FeatureTogglesSet({FeatureToggles::ProductionToggles()}));
    EXPECT_TRUE(FeatureToggles::IsActive(Features::Legacy));
    EXPECT_FALSE(FeatureToggles::IsActive(Features::Production));
    for (auto off :
         {Features::Staging, Features::DebugTool, Features::EditorMode, Features::DebugMode, Features::Localization}) {
        EXPECT_FALSE(FeatureToggles::IsActive(off)) << static_cast<int>(off);
    }
    EXPECT_EQ(std::string(FeatureToggles::ChooseForEnvironment("staging", "legacy", "production")), "legacy");
}

TEST_F(FeatureTogglesTest, TheEnvironmentFollowsLegacyThenProductionThenStaging) {
    FeatureToggles::TurnOff(Features::Legacy);
    // With neither Legacy nor Production on, staging is the fallback. It needs no switch of its
    // own: the Staging feature is off here.
    EXPECT_EQ(std::string(FeatureToggles::ChooseForEnvironment("staging", "legacy", "production")), "staging");
    FeatureToggles::TurnOn(Features::Production);
    EXPECT_EQ(std::string(FeatureToggles::ChooseForEnvironment("staging", "legacy", "production")), "production");
    // Production is still on at this point, so the answer legacy shows that Legacy is asked first.
    FeatureToggles::TurnOn(Features::Legacy);
    EXPECT_EQ(std::string(FeatureToggles::ChooseForEnvironment("staging", "legacy", "production")), "legacy");
}

TEST_F(FeatureTogglesTest, OnlyTheChosenFunctionRuns) {
    std::string ran;
    // With a single function there is nothing to run when the feature is off, so ran stays empty.
    FeatureToggles::Choose(Features::Staging, [&] { ran += "on"; });
    EXPECT_EQ(ran, "");
    FeatureToggles::Choose(
        Features::Staging, [&] { ran += "on"; }, [&] { ran += "off"; });
    EXPECT_EQ(ran, "off");
    // AllStories is on in the shipped set, so the first function runs and its result is returned.
    // The string keeps growing through the test, and a function run by mistake would leave its
    // mark in it.
    int built = FeatureToggles::Choose(
        Features::AllStories,
        [&] {
            ran += "+dev";
            return 1;
        },
        [&] {
            ran += "+prod";
            return 2;
        });
    EXPECT_EQ(built, 1);
    EXPECT_EQ(ran, "off+dev");
    // All three functions are passed but only the legacy one may run, so "+l" is the only text
    // added.
    auto environment = FeatureToggles::ChooseForEnvironment(
        [&] {
            ran += "+s";
            return std::string("s");
        },
        [&] {
            ran += "+l";
            return std::string("l");
        },
        [&] {
            ran += "+p";
            return std::string("p");
        });
    EXPECT_EQ(environment, "l");
    EXPECT_EQ(ran, "off+dev+l");
    EXPECT_EQ(FeatureToggles::Choose(Features::Staging, 5, 6), 6);
}

// Legacy is already on and Staging already off, so both calls must leave the set as it was.
TEST_F(FeatureTogglesTest, TurningTwiceChangesNothing) {
    auto before = FeatureToggles::ToggledFeatures();
    FeatureToggles::TurnOn(Features::Legacy);
    FeatureToggles::TurnOff(Features::Staging);
    EXPECT_EQ(FeatureToggles::ToggledFeatures(), before);
}

TEST_F(FeatureTogglesTest, SetsCollapseDuplicates) {
    auto set = FeatureToggles::FeatureTogglesSet({FeatureToggles::StagingToggles(), FeatureToggles::EditorToggles()});
    // This counts distinct features over both lists. Adding a feature to either list, unless the
    // other already has it, means changing this number.
    EXPECT_EQ(set.size(), 7u);
}

TEST_F(FeatureTogglesTest, ThePlatformIsTheOneTheBuildIsMadeFor) {
    // Worked out from the build constant, so the test holds for each platform build; anything that
    // is neither Editor nor IPhonePlayer is expected to be android.
    const char* expected = kBuildPlatform == BuildPlatform::Editor         ? "editor"
                           : kBuildPlatform == BuildPlatform::IPhonePlayer ? "ios"
                                                                           : "android";
    EXPECT_EQ(std::string(FeatureToggles::ChooseForPlatform("editor", "ios", "android")), expected);
    EXPECT_EQ(std::string(EngineEnvironments::ChooseForPlatform("editor", "ios", "android")), expected);
    int called = 0;
    // The comma operator counts the call before giving the string, so called ends at 1 only if a
    // single function ran.
    auto chosen = FeatureToggles::ChooseForPlatform([&] { return ++called, std::string("editor"); },
                                                    [&] { return ++called, std::string("ios"); },
                                                    [&] { return ++called, std::string("android"); });
    EXPECT_EQ(chosen, expected);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(PlatformName(), PlatformName(kBuildPlatform));
    const std::pair<BuildPlatform, std::string> names[] = {{BuildPlatform::Editor, "LinuxEditor"},
                                                           {BuildPlatform::IPhonePlayer, "IPhonePlayer"},
                                                           {BuildPlatform::Android, "Android"}};
    for (const auto& [platform, name] : names) EXPECT_EQ(PlatformName(platform), name);
}

#if !defined(TALLORIN_BUILD_PLATFORM_IPHONEPLAYER) && !defined(TALLORIN_BUILD_PLATFORM_ANDROID)
// Compiled only when neither of the two platform macros is defined, the case in which the build
// falls back to Editor.
TEST_F(FeatureTogglesTest, ALinuxBuildIsTheEditor) {
    EXPECT_EQ(kBuildPlatform, BuildPlatform::Editor);
    EXPECT_EQ(PlatformName(), "LinuxEditor");
}
#endif

// Texts long enough to live on the heap, so that reading a dead temporary is caught by the address sanitizer.
TEST_F(FeatureTogglesTest, TheValueFormsGiveTheChosenValueItself) {
    const std::string on = "the value chosen when the feature is on";
    const std::string off = "the value chosen when the feature is off";
    // Choose must return a string by value. A reference type here would mean that it hands back
    // one of its own arguments.
    static_assert(
        std::is_same_v<decltype(FeatureToggles::Choose(Features::Staging, std::string(), std::string())), std::string>);
    // Binding the returned value to a const reference keeps it alive to the end of the scope. The
    // argument temporaries die with this statement, so a returned reference to one of them would
    // dangle in the next check.
    const auto& chosen = FeatureToggles::Choose(Features::Staging, std::string(on), std::string(off));
    EXPECT_EQ(chosen, off);
    const auto& environment =
        FeatureToggles::ChooseForEnvironment(std::string("s" + on), std::string("l" + on), std::string("p" + on));
    EXPECT_EQ(environment, "l" + on);
    const auto& platform =
        FeatureToggles::ChooseForPlatform(std::string("e" + on), std::string("i" + on), std::string("a" + on));
    // The first letter depends on the platform of the build, so it is cut off before comparing.
    EXPECT_EQ(platform.substr(1), on);
    const auto& engine =
        EngineEnvironments::ChooseForPlatform(std::string("e" + on), std::string("i" + on), std::string("a" + on));
    // Comparing the whole strings, letter included, shows that both helpers chose the same
    // platform.
    EXPECT_EQ(engine, platform);
}

}  // namespace
}  // namespace Korvane::Generic
