#include "backend/World/DemoStore.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>

#include "Backend/WorldCalls.h"
#include "Platform/Native/DemoStore.h"
#include "Platform/Native/StorePurchasing.h"
#include "Support/ReceiptSigner.h"
#include "Support/TempDirectory.h"
#include "backend/World/Economy.h"

namespace Korvane::Backend {
namespace {

namespace Purchasing = Native::Purchasing;

constexpr const char* kSmallPack = "com.korvane.tallorin.coins500";

// The demo world's store: the backend makes the key pair and the file, the store stand-in of the program reads the
// file, and what it signs the backend credits. Ana is signed in.
class DemoStoreTest : public WorldCalls {
protected:
    void SetUp() override {
        WorldCalls::SetUp();
        Purchasing::Store::Device().Reset();
        ana = accounts().AddUser({.Email = "ana@example.com"});
        anas = accounts().SignIn(ana);
    }
    void TearDown() override {
        Purchasing::Store::Device().Reset();
        WorldCalls::TearDown();
    }

    Economy& economy() { return world.Get<Economy>(); }
    std::filesystem::path File() const { return directory.Path() / "store.json"; }
    // The economy's redemption of a store transaction, its receipt the store's envelope as the desktop sends it.
    Answer Redeem(const Purchasing::Transaction& transaction) {
        const Json envelope = {{"json", transaction.PurchaseData}, {"signature", transaction.Signature}};
        const Json body = {{"productId", "coinpack_small"},
                           {"storeProductId", transaction.StoreSpecificId},
                           {"receipt", envelope.dump()},
                           {"signature", ""}};
        return Send("POST", "/ixtal/api/shop/purchase/ios/user/" + std::to_string(ana), body.dump(), As(anas));
    }
    std::int64_t Coins() { return economy().Balance(ana).at(Economy::Coins); }

    Korvane::Testing::TempDirectory directory;
    std::int64_t ana = 0;
    Accounts::SignedIn anas;
};

TEST_F(DemoStoreTest, TheFileListsEveryStoreProductOfTheCatalogueAndOnlyItsOwnerReadsIt) {
    OpenDemoStore(world, File());
    struct stat status {};
    ASSERT_EQ(::stat(File().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    std::ifstream in(File());
    const auto file = Json::parse(in);
    EXPECT_NE(file.at("SigningKey").get<std::string>().find("PRIVATE KEY"), std::string::npos);
    std::set<std::string> expected;
    for (const auto& product : economy().Catalogue()) {
        if (product.Ios) expected.insert(product.Ios->StoreProductId);
        if (product.Android) expected.insert(product.Android->StoreProductId);
    }
    std::set<std::string> listed;
    for (const auto& product : file.at("Products")) {
        listed.insert(product.at("StoreSpecificId").get<std::string>());
        if (product.at("StoreSpecificId") == kSmallPack) {
            EXPECT_EQ(product.at("Price").get<double>(), 0.99);
            EXPECT_EQ(product.at("PriceText"), "$0.99");
        }
    }
    EXPECT_EQ(listed, expected);
}

TEST_F(DemoStoreTest, APathThatExistsAlreadyIsRefusedAndLeftAsItWas) {
    { std::ofstream(File()) << "mine"; }
    EXPECT_THROW(OpenDemoStore(world, File()), std::runtime_error);
    std::ifstream in(File());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "mine");

    const auto target = directory.Path() / "elsewhere";
    const auto link = directory.Path() / "link.json";
    std::filesystem::create_symlink(target, link);
    EXPECT_THROW(OpenDemoStore(world, link), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(target)) << "nothing is written through a link";
}

TEST_F(DemoStoreTest, WhatTheStoreStandInSignsWithTheFilesKeyIsCreditedOnce) {
    OpenDemoStore(world, File());
    auto& store = Purchasing::Store::Device();
    Purchasing::UseDemoStore(store, File());
    const auto before = Coins();
    const auto paid = store.AddOpenTransaction(kSmallPack);
    EXPECT_FALSE(paid.Signature.empty());
    EXPECT_EQ(Redeem(paid).status, 200);
    EXPECT_EQ(Coins(), before + 500);
    EXPECT_EQ(Redeem(paid).status, 200) << "a transaction redeemed before is answered with the balance";
    EXPECT_EQ(Coins(), before + 500);

    SCOPED_TRACE("another key's signature, and none");
    Korvane::Testing::ReceiptSigner another;
    auto forged = store.AddOpenTransaction(kSmallPack);
    forged.Signature = another.Sign(forged.PurchaseData);
    EXPECT_EQ(Redeem(forged).status, 400);
    auto unsigned_ = store.AddOpenTransaction(kSmallPack);
    unsigned_.Signature.clear();
    EXPECT_EQ(Redeem(unsigned_).status, 400);
    EXPECT_EQ(Coins(), before + 500);
}

// A world without a demo store, as a real backend: the store stand-in signs nothing and nothing is credited.
TEST_F(DemoStoreTest, WithoutTheDemoStoreAPurchaseIsNeverCredited) {
    auto& store = Purchasing::Store::Device();
    const auto before = Coins();
    const auto paid = store.AddOpenTransaction(kSmallPack);
    EXPECT_TRUE(paid.Signature.empty());
    EXPECT_EQ(Redeem(paid).status, 400);
    EXPECT_EQ(Coins(), before);
}

TEST_F(DemoStoreTest, TheStoreStandInRefusesAFileThatIsNotTheDemoStores) {
    const std::pair<const char*, const char*> files[] = {
        {"not JSON", "store"},
        {"no key", R"({"Products": []})"},
        {"a key that is none", R"({"SigningKey": "-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n",
            "Products": []})"},
        {"a product without its price", R"({"SigningKey": "", "Products": [{"StoreSpecificId": "x"}]})"},
    };
    for (const auto& [name, text] : files) {
        SCOPED_TRACE(name);
        const auto file = directory.Path() / (std::string(name) + ".json");
        std::ofstream(file) << text;
        EXPECT_THROW(Purchasing::UseDemoStore(Purchasing::Store::Device(), file), Purchasing::DemoStoreError);
    }
    EXPECT_THROW(Purchasing::UseDemoStore(Purchasing::Store::Device(), directory.Path() / "missing.json"),
                 Purchasing::DemoStoreError);
    EXPECT_TRUE(Purchasing::Store::Device().AddOpenTransaction(kSmallPack).Signature.empty());
}

}  // namespace
}  // namespace Korvane::Backend
