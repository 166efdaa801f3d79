/*
 * Builds app raters for Android, iOS and the editor and checks the trace each leaves: Java calls
 * and dialog requests for Android, no Java call for iOS, console lines for the editor. Texts given
 * to a factory are kept for Show, while ShowWith brings its own, and both roads check them. The
 * fixture's tests share the one Java device, so it is reset around each of them; the editor test
 * needs no device and reads the captured console instead.
 */
#include "AppRater/Domain/AppRater.h"

#include <gtest/gtest.h>

#include <functional>

#include "AppRater/Domain/Errors/ArgumentError.h"
#include "AppRater/Domain/Errors/InvalidAppRaterData.h"
#include "Platform/Native/AppRaterPlugin.h"
#include "Support/ConsoleCapture.h"

namespace Korvane::AppRater::Domain {
namespace {

using Configuration::AppRaterData;
using Native::Android::AppRaterPlugin;
using Native::Android::JavaCall;
using Native::Android::JavaVm;
using Lines = std::vector<std::string>;

class AppRaterTest : public ::testing::Test {
protected:
    void SetUp() override { JavaVm::Device().Reset(); }
    // One test undefines the plug-in class and does not put it back itself, so the tests after it
    // depend on a reset.
    void TearDown() override { JavaVm::Device().Reset(); }

    static AppRaterPlugin& Plugin() { return *AppRaterPlugin::Device(); }
};

TEST_F(AppRaterTest, TheAndroidRaterMakesThePluginObjectWithTheActivityAndConfiguresItOnce) {
    auto rater = AppRater::CreateForAndroidWith(1);
    auto activity = JavaVm::Device().CurrentActivity();
    auto calls = JavaVm::Device().Calls();
    // An ASSERT, since the lines below index both calls: first the constructor, then the
    // configuration.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].CallKind, JavaCall::Kind::New);
    EXPECT_EQ(calls[0].ClassName, "com.korvane.apprater.AppRater");
    EXPECT_EQ(calls[0].Arguments, std::vector<Native::Android::JavaValue>{activity});
    EXPECT_EQ(calls[1].Method, "configureAppRater");
    EXPECT_EQ(calls[1].Arguments, std::vector<Native::Android::JavaValue>{std::int32_t{1}});

    auto raters = Plugin().Raters();
    ASSERT_EQ(raters.size(), 1u);
    EXPECT_EQ(raters[0].ActivityId, activity->Id());
    EXPECT_EQ(raters[0].AttemptsToShow, Maybe<std::int32_t>(1));
    EXPECT_TRUE(raters[0].Requests.empty()) << "no dialog is shown";
    // No texts were given to the factory, so the rater holds no data and a plain Show would throw.
    EXPECT_TRUE(rater.Data().IsAbsent());
}

TEST_F(AppRaterTest, TheAndroidDialogTakesTheFiveTextsInOrder) {
    auto rater = AppRater::CreateForAndroidWith(3, "Enjoying it?", "Rate us", "Now", "Later", "No");
    // Show uses the factory's texts; the two ShowWith calls pass their own and leave a single
    // plug-in object serving three dialogs.
    rater.Show();
    rater.ShowWith(AppRaterData::With("t", "m", "a", "b", "c"));
    rater.ShowWith("t2", "m2", "a2", "b2", "c2");
    auto raters = Plugin().Raters();
    ASSERT_EQ(raters.size(), 1u);
    EXPECT_EQ(raters[0].AttemptsToShow, Maybe<std::int32_t>(3));
    EXPECT_EQ(raters[0].Requests, (std::vector<AppRaterPlugin::Dialog>{{"Enjoying it?", "Rate us", "Now", "Later", "No"},
                                                                       {"t", "m", "a", "b", "c"},
                                                                       {"t2", "m2", "a2", "b2", "c2"}}));
    EXPECT_EQ(JavaVm::Device().Calls().back().Method, "showAppRateDialog");
}

TEST_F(AppRaterTest, TheFirstEmptyTextFailsBeforeAnyProviderIsBuilt) {
    using Factory = std::function<void(const Lines&)>;
    // The last entry is built without texts, so its check happens in ShowWith. It uses the iOS
    // rater, which makes no Java call, and so keeps the final check on the device meaningful.
    const std::pair<const char*, Factory> factories[] = {
        {"android", [](const Lines& t) { AppRater::CreateForAndroidWith(3, t[0], t[1], t[2], t[3], t[4]); }},
        {"ios", [](const Lines& t) { AppRater::CreateForiOSWith("id1", 3, t[0], t[1], t[2], t[3], t[4]); }},
        {"editor", [](const Lines& t) { AppRater::CreateForEditorWith(3, t[0], t[1], t[2], t[3], t[4]); }},
        {"show with", [](const Lines& t) { AppRater::CreateForiOSWith("id1", 3).ShowWith(t[0], t[1], t[2], t[3], t[4]); }},
    };
    struct Case {
        Lines texts;
        const char* name;
    };
    // The first two rows leave several texts empty to pin the order: with only "t" filled in, the
    // error names "message" and not a label.
    const Case cases[] = {
        {{"", "", "", "", ""}, "title"},
        {{"t", "", "", "", ""}, "message"},
        {{"t", "m", "", "l", "n"}, "rateNowLabel"},
        {{"t", "m", "r", "", "n"}, "rateLaterLabel"},
        {{"t", "m", "r", "l", ""}, "notNowLabel"},
    };
    // One capture spans all twenty runs. Building an editor rater prints a line, so an empty
    // console at the end shows that the texts were checked before that.
    Korvane::Testing::ConsoleCapture console;
    for (const auto& [factoryName, factory] : factories) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(factoryName) + ": " + c.name);
            try {
                factory(c.texts);
                ADD_FAILURE() << "built";
            } catch (const Errors::ArgumentError& e) {
                EXPECT_EQ(e.ParamName(), c.name);
                EXPECT_EQ(e.Message(), "{" + std::string(c.name) + "} cannot be null or empty.");
            }
        }
    }
    EXPECT_TRUE(JavaVm::Device().Calls().empty()) << "no plug-in object was made";
    EXPECT_TRUE(console.Lines().empty()) << "no editor provider was configured";
}

TEST_F(AppRaterTest, AnIosAppIdIsCheckedFirstAndTheIosProviderDoesNothing) {
    for (bool withTexts : {false, true}) {
        SCOPED_TRACE(withTexts ? "with texts" : "without texts");
        try {
            // The id and the texts are both empty in the second pass, and the message is still the
            // one about the id.
            withTexts ? (void)AppRater::CreateForiOSWith("", 1, "", "", "", "", "") : (void)AppRater::CreateForiOSWith("", 1);
            ADD_FAILURE() << "built";
        } catch (const Errors::ArgumentError& e) {
            EXPECT_EQ(e.Message(), "App Id cannot be null or Empty in iOS Platform.");
        }
    }
    auto rater = AppRater::CreateForiOSWith("id1", 2, "t", "m", "r", "l", "n");
    rater.Show();
    EXPECT_TRUE(JavaVm::Device().Calls().empty());
}

TEST_F(AppRaterTest, ShowingWithoutTextsFailsAndShowsNothing) {
    auto rater = AppRater::CreateForAndroidWith(1);
    try {
        rater.Show();
        ADD_FAILURE() << "shown";
    } catch (const Errors::InvalidAppRaterData& e) {
        EXPECT_EQ(e.Message(), "You attempt to show AppRater with null data information.");
    }
    // The plug-in object exists since the factory made it, so index 0 is valid; the exception came
    // before any request reached it.
    EXPECT_TRUE(Plugin().Raters()[0].Requests.empty());
}

TEST_F(AppRaterTest, AMissingPluginReachesTheCaller) {
    JavaVm::Device().Undefine(AppRaterPlugin::ClassName);
    try {
        AppRater::CreateForAndroidWith(1);
        ADD_FAILURE() << "built";
    } catch (const Native::Android::JavaException& e) {
        EXPECT_EQ(e.JavaClass(), "java.lang.ClassNotFoundException");
    }
}

TEST(AppRaterEditorTest, TheEditorCountsAttemptsAndLogsTheDialogWhenItWouldShow) {
    const Lines dialog{"Showing App rater with: ", "Title: t",          "Message: m",
                       "RateNowLabel: r",          "RateLaterLabel: l", "NotNowLabel: n"};
    struct Case {
        std::int32_t attempts;
        std::vector<bool> shown;  // per call of Show
    };
    // The count starts over after each dialog: with 2 attempts, calls 2 and 4 show it; with 3,
    // call 3 does and call 4 is the first of a new round. Zero shows it on every call, as 1 does.
    const Case cases[] = {
        {1, {true, true, true}},
        {2, {false, true, false, true}},
        {3, {false, false, true, false}},
        {0, {true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attempts);
        Korvane::Testing::ConsoleCapture console;
        auto rater = AppRater::CreateForEditorWith(c.attempts, "t", "m", "r", "l", "n");
        EXPECT_EQ(console.Lines(), Lines{"Editor App Rater Configured"});
        for (std::size_t call = 0; call < c.shown.size(); ++call) {
            SCOPED_TRACE(call);
            // Clearing before each Show leaves only that call's lines to compare, without the
            // "Configured" line or an earlier dialog.
            console.Clear();
            rater.Show();
            EXPECT_EQ(console.Lines(), c.shown[call] ? dialog : Lines{});
        }
    }
}

}  // namespace
}  // namespace Korvane::AppRater::Domain
