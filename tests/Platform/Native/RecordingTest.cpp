#include "Platform/Native/Recording.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Platform/Error.h"
#include "Platform/Native/AdsIosLibrary.h"
#include "Platform/Native/AndroidBridge.h"
#include "Platform/Native/AttributionSdk.h"
#include "Platform/Native/Clipboard.h"
#include "Platform/Native/DeviceInfoLibrary.h"
#include "Platform/Native/Keychain.h"
#include "Platform/Native/ProductAnalyticsSdk.h"

namespace Korvane::Native {
namespace {

// Every stand-in of the process as the tests see it: reset, called once, and the number of calls it recorded.
struct StandIn {
    const char* name;
    std::function<void()> reset;
    // May throw, so the loop that uses it has to catch.
    std::function<void()> call;
    std::function<std::size_t()> recorded;
};

std::vector<StandIn> StandIns() {
    return {
        {"product analytics", [] { ProductAnalyticsSdk::Instance().Reset(); },
         [] { ProductAnalyticsSdk::Instance().LogEvent("nav_shop", {{"from", std::string("dashboard")}}); },
         [] { return ProductAnalyticsSdk::Instance().Calls().size(); }},
        {"attribution", [] { AttributionSdk::Device().Reset(); },
         [] { AttributionSdk::Device().SendEvent("af_purchase", {{"af_revenue", "0.5"}}); },
         [] { return AttributionSdk::Device().Calls().size(); }},
        {"android bridge", [] { Android::JavaVm::Device().Reset(); },
         [] { Android::JavaVm::Device().ReleaseClass("com.korvane.apprater.AppRater"); },
         [] { return Android::JavaVm::Device().Calls().size(); }},
        {"ios ads library", [] { AdsIos::Library::Device().Reset(); }, [] { AdsHide("banner_classic"); },
         [] { return AdsIos::Library::Device().Calls().size(); }},
        {"keychain", [] { Ios::Keychain::Device().Reset(); }, [] { Ios::Keychain::Device().GetValue("id"); },
         [] { return Ios::Keychain::Device().Calls().size(); }},
        {"device information", [] { DeviceInfoLibrary::Device().Reset(); },
         [] { DeviceInfoLibrary::Device().NewObject().Call("getLocale"); },
         [] { return DeviceInfoLibrary::Device().Calls().size(); }},
        {"clipboard", [] { Clipboard::Device().Reset(); }, [] { Clipboard::Device().SetText("invite"); },
         [] { return Clipboard::Device().Given().size(); }},
    };
}

class RecordingTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The switch would otherwise stay off for later tests in the process, and those that
        // compare logs would find them empty.
        Recording::SetOn(true);
        for (const auto& standIn : StandIns()) standIn.reset();
    }
};

// A program records nothing, however long it runs; tests turn the records back on.
TEST_F(RecordingTest, WithRecordingOffNoStandInKeepsItsCallsAndWithItOnEachKeepsEveryCall) {
    for (const auto& standIn : StandIns()) {
        SCOPED_TRACE(standIn.name);
        standIn.reset();
        Recording::SetOn(false);
        // A hundred calls also reveal a log that fills only after some calls.
        for (int i = 0; i < 100; ++i) {
            try {
                standIn.call();
            } catch (const std::exception&) {
                // A call the stand-in's script refuses is still a call made.
            }
        }
        EXPECT_EQ(standIn.recorded(), 0u);
        Recording::SetOn(true);
        try {
            standIn.call();
        } catch (const std::exception&) {
        }
        // One entry is the least expected, not the exact number, since a single run may do more
        // than one thing: the device information entry creates an object and then calls it.
        EXPECT_GE(standIn.recorded(), 1u);
    }
}

TEST_F(RecordingTest, AnswersAndScriptedFailuresStayWithRecordingOff) {
    Recording::SetOn(false);
    auto& sdk = ProductAnalyticsSdk::Instance();
    sdk.FailOn("LogEvent", std::make_exception_ptr(Error("offline")));
    EXPECT_THROW(sdk.LogEvent("nav_shop", {}), Error);
    auto& keychain = Ios::Keychain::Device();
    // The value must be stored and read back although neither call is logged.
    keychain.SetValue("id", "7");
    EXPECT_EQ(keychain.GetValue("id"), Maybe<std::string>("7"));
    keychain.Fail("DeleteValue", "locked");
    EXPECT_ANY_THROW(keychain.DeleteValue("id"));
    // Checked last, so that it covers the failed calls as well as the successful ones.
    EXPECT_TRUE(sdk.Calls().empty());
    EXPECT_TRUE(keychain.Calls().empty());
}

}  // namespace
}  // namespace Korvane::Native
