#include <gtest/gtest.h>

#include <thread>

#include "Platform/Error.h"
#include "Platform/Native/AttributionSdk.h"
#include "Platform/Native/ProductAnalyticsSdk.h"

namespace Korvane::Native {
namespace {

class AnalyticsSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProductAnalyticsSdk::Instance().Reset();
        AttributionSdk::Device().Reset();
    }
    // Resetting afterwards as well keeps recorded calls and scripted failures from reaching other
    // tests in the same process.
    void TearDown() override { SetUp(); }
};

TEST_F(AnalyticsSdkTest, TheProductAnalyticsSdkRecordsEveryCallInOrderAndKeepsItsLoggingFlag) {
    auto& sdk = ProductAnalyticsSdk::Instance();
    sdk.TrackSessionEvents(true);
    sdk.SetLogging(true);
    sdk.Init("key");
    sdk.LogEvent("nav_shop", {{"from", std::string("dashboard")}, {"n", std::int64_t{2}}});
    sdk.SetUserId("42");
    sdk.SetUserProperties({{"is_buyer", std::string("false")}});
    sdk.LogRevenue("coins", 1, 0.5);
    sdk.LogRevenue("coins", 2, 1.5, "receipt", "signature");
    // The flag follows the latest call, while the log keeps both SetLogging calls.
    sdk.SetLogging(false);
    EXPECT_FALSE(sdk.Logging());
    // An entry holds the method name, its positional arguments and its keyed parameters. The short
    // form of LogRevenue records three arguments, and the form with receipt and signature records
    // five.
    EXPECT_EQ(sdk.Calls(),
              (std::vector<SdkCall>{
                  {"TrackSessionEvents", {true}, {}},
                  {"SetLogging", {true}, {}},
                  {"Init", {std::string("key")}, {}},
                  {"LogEvent", {std::string("nav_shop")}, {{"from", std::string("dashboard")}, {"n", std::int64_t{2}}}},
                  {"SetUserId", {std::string("42")}, {}},
                  {"SetUserProperties", {}, {{"is_buyer", std::string("false")}}},
                  {"LogRevenue", {std::string("coins"), std::int64_t{1}, 0.5}, {}},
                  {"LogRevenue",
                   {std::string("coins"), std::int64_t{2}, 1.5, std::string("receipt"), std::string("signature")},
                   {}},
                  {"SetLogging", {false}, {}},
              }));
}

TEST_F(AnalyticsSdkTest, TheAttributionSdkRecordsItsStaticCallsAndWhetherAListenerCame) {
    auto& sdk = AttributionSdk::Device();
    sdk.SetIsDebug(false);
    sdk.InitSdk("dev", "id123", nullptr);
    sdk.InitSdk("dev", "id123", std::make_shared<AttributionSdk::MessageListener>());
    sdk.StartSdk();
    sdk.SendEvent("af_purchase", {{"af_content_id", "coins"}, {"af_revenue", "0.5"}});
    sdk.SetCustomerUserId("42");
    // The listener itself is not logged, only whether one was passed: false for nullptr and true
    // for an object.
    EXPECT_EQ(sdk.Calls(), (std::vector<SdkCall>{
                               {"SetIsDebug", {false}, {}},
                               {"InitSdk", {std::string("dev"), std::string("id123"), false}, {}},
                               {"InitSdk", {std::string("dev"), std::string("id123"), true}, {}},
                               {"StartSdk", {}, {}},
                               {"SendEvent",
                                {std::string("af_purchase")},
                                {{"af_content_id", std::string("coins")}, {"af_revenue", std::string("0.5")}}},
                               {"SetCustomerUserId", {std::string("42")}, {}},
                           }));
}

TEST_F(AnalyticsSdkTest, AScriptedFailureIsThrownAfterTheCallIsRecorded) {
    auto& sdk = ProductAnalyticsSdk::Instance();
    sdk.FailOn("LogEvent", std::make_exception_ptr(Error("offline")));
    EXPECT_THROW(sdk.LogEvent("nav_shop", {}), Error);
    sdk.SetUserId("1");
    // The LogEvent that threw and the SetUserId after it make 2, so a failure neither hides its
    // own call nor blocks later ones.
    EXPECT_EQ(sdk.Calls().size(), 2u);
}

TEST_F(AnalyticsSdkTest, CallsFromSeveralThreadsAreAllRecorded) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i) {
                ProductAnalyticsSdk::Instance().LogEvent("e" + std::to_string(t), {});
                AttributionSdk::Device().SendEvent("e", {});
            }
        });
    }
    for (auto& thread : threads) thread.join();
    // 4 threads with 200 calls each make 800 per SDK. An unguarded log could lose entries, and it
    // is read only after all threads have joined.
    EXPECT_EQ(ProductAnalyticsSdk::Instance().Calls().size(), 800u);
    EXPECT_EQ(AttributionSdk::Device().Calls().size(), 800u);
}

}  // namespace
}  // namespace Korvane::Native
