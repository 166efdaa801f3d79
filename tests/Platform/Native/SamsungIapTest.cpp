/*
 * Drives the Samsung purchasing plugin against a simulated store and checks what its callbacks
 * receive. A test calls the plugin, then pumps the store and the host's main-thread queue so that
 * the answers run on the test's own thread. The store is shared state reached through
 * SamsungStore::Device(), so the fixture resets it before and after a test and lists the same two
 * items afresh.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Engine/Host.h"
#include "Platform/Native/SamsungIap.h"

namespace Korvane::Native::Samsung {
namespace {

class SamsungIapTest : public ::testing::Test {
protected:
    void SetUp() override {
        SamsungStore::Device().Reset();
        SamsungStore::Device().List({"coins", "Coins", "0.99", "$0.99", "USD", ""});
        SamsungStore::Device().List({"gems", "Gems", "4.99", "$4.99", "USD", ""});
        plugin = host.CreateObject("SamsungIAP")->AddComponent<SamsungIAP>();
    }
    void TearDown() override { SamsungStore::Device().Reset(); }

    // Flushing makes the store post its answers and draining runs them. A callback may call the
    // store again, so the pair repeats until a drain reports nothing run.
    void Answer() {
        do {
            SamsungStore::Device().Flush();
        } while (host.MainThread()->Drain() > 0);
    }

    // Declared before the plugin pointer, so the pointer is released first and the host goes last.
    Engine::Host host;
    std::shared_ptr<SamsungIAP> plugin;
};

TEST_F(SamsungIapTest, ThePluginIsReachedThroughItsComponentAndAnswersOnTheMainThread) {
    EXPECT_EQ(SamsungIAP::Instance(), plugin);
    plugin->SetOperationMode(OperationMode::OPERATION_MODE_TEST);
    EXPECT_EQ(SamsungStore::Device().Mode(), Maybe<OperationMode>(OperationMode::OPERATION_MODE_TEST));

    ProductInfoList details;
    bool onMain = false;
    const auto mainThread = std::this_thread::get_id();
    // The unlisted id in the middle is left out of the answer, and the order is that of the
    // request: gems comes first although coins was listed first.
    plugin->GetProductsDetails("gems,nothing,coins", [&](const ProductInfoList& answer) {
        details = answer;
        onMain = std::this_thread::get_id() == mainThread;
    });
    SamsungStore::Device().Flush();
    EXPECT_TRUE(details.results.empty());  // posted, not yet drained
    Answer();
    EXPECT_TRUE(onMain);
    EXPECT_EQ(details.errorInfo.errorCode, 0);
    ASSERT_EQ(details.results.size(), 2u);
    EXPECT_EQ(details.results[0].mItemId, "gems");
    EXPECT_EQ(details.results[1].mItemPriceString, "$0.99");
    EXPECT_EQ(SamsungStore::Device().CallsOf("GetProductsDetails")[0].Arguments,
              (std::vector<SdkValue>{std::string("gems,nothing,coins")}));
}

TEST_F(SamsungIapTest, APaidItemIsOwnedUntilConsumed) {
    PurchasedInfo paid;
    plugin->StartPayment("coins", "pass-1", [&](const PurchasedInfo& answer) { paid = answer; });
    Answer();
    EXPECT_EQ(paid.errorInfo.errorCode, 0);
    EXPECT_EQ(paid.results.mItemId, "coins");
    EXPECT_EQ(paid.results.mItemPrice, "0.99");
    EXPECT_EQ(paid.results.mPassThroughParam, "pass-1");
    // Put into the store directly, without a payment, so that something is left to find after the
    // paid item is consumed.
    const auto earlier = SamsungStore::Device().AddOwned("gems");

    OwnedProductList owned;
    plugin->GetOwnedList(ItemType::item, [&](const OwnedProductList& answer) { owned = answer; });
    Answer();
    ASSERT_EQ(owned.results.size(), 2u);
    EXPECT_EQ(owned.results[0].mPurchaseId, paid.results.mPurchaseId);

    ConsumedList consumed;
    // One known id and one unknown. Each gets its own status, 0 and 1, and the unknown one does
    // not keep the known one from being consumed.
    plugin->ConsumePurchasedItems(paid.results.mPurchaseId + ",unknown",
                                  [&](const ConsumedList& answer) { consumed = answer; });
    Answer();
    ASSERT_EQ(consumed.results.size(), 2u);
    EXPECT_EQ(consumed.results[0].mStatusCode, 0);
    EXPECT_EQ(consumed.results[1].mStatusCode, 1);
    ASSERT_EQ(SamsungStore::Device().Owned().size(), 1u);
    EXPECT_EQ(SamsungStore::Device().Owned()[0].mPurchaseId, earlier.mPurchaseId);
}

TEST_F(SamsungIapTest, ScriptedErrorsAnswerOneCallAndAnItemNotSoldIsRefused) {
    // The first payment uses up the scripted failure, so the second succeeds and is the one item
    // owned at the end.
    SamsungStore::Device().FailNext("StartPayment", {1, "Payment is cancelled", ""});
    std::vector<int> codes;
    auto payment = [&](const PurchasedInfo& answer) { codes.push_back(answer.errorInfo.errorCode); };
    plugin->StartPayment("coins", "p", payment);
    plugin->StartPayment("coins", "p", payment);
    plugin->StartPayment("boots", "p", payment);
    Answer();
    EXPECT_EQ(codes, (std::vector<int>{1, 0, SamsungStore::ItemUnavailableCode}));
    EXPECT_EQ(SamsungStore::Device().Owned().size(), 1u);
}

}  // namespace
}  // namespace Korvane::Native::Samsung
