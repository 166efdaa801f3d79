/*
 * Checks how the shop, daily reward and offer popup settings are read from resource records and
 * copied onto scene objects. One test loads the shipped records from disk and applies them to
 * freshly made components. The other hands altered, incomplete or absent records to Load and
 * expects a ResourceFormatError, so bad data stops before any ApplyTo.
 */
#include "Metagame/Delivery/Engine/EconomySettings.h"

#include <gtest/gtest.h>

#include "Metagame/Delivery/ShopScene.h"

namespace Korvane::Tallorin::Metagame::Delivery::Engine {
namespace {

TEST(EconomySettingsTest, TheShippedRecordsSetTheScenesValues) {
    const Storage::FileResources shipped(Storage::FileResources::DefaultRoot());
    Korvane::Engine::Host host;
    Testing::ShopScene scene(host);
    ShopSettings::Load(shipped).ApplyTo(*scene.pager, *scene.resources, *scene.shop->TransactionSuccessfulPopup);
    EXPECT_GT(scene.pager->SecondsToScrollMaxDistance, 0.0f);
    EXPECT_GT(scene.resources->CoinsFeedback->BoughtClip->Length(), 0.0f);
    EXPECT_GT(scene.shop->TransactionSuccessfulPopup->CloseAnimationTimer, 0.0f);

    auto reward = host.CreateObject("Reward")->AddComponent<RewardSelectorView>();
    DailyRewardSettings::Load(shipped).ApplyTo(*reward);
    EXPECT_GT(reward->IntroLength(), 0.0f);
    // The sprite name comes from the shipped record, so a rename there has to be matched here; the
    // length checks only need a positive value.
    EXPECT_EQ(reward->SetImageReward(Domain::Services::Dto::ResourceType::TimeFreeze).name, "reward_time_freeze");

    auto offer = host.CreateObject("Offer")->AddComponent<OfferBundlePopupView>();
    auto message = host.CreateObject("Message")->AddComponent<InAppMessagePopupView>();
    OfferPopupsSettings::Load(shipped).ApplyTo(*offer, *message);
    EXPECT_GT(offer->ExitTime, 0.0f);
    EXPECT_GT(message->CloseAnimationTimer, 0.0f);
}

TEST(EconomySettingsTest, BrokenRecordsAreRefused) {
    // Each record fails for its own reason: a string for a number, a negative time, a missing
    // second time, an array for an object.
    const char* broken[] = {
        R"({"OfferBundleExitTime": "slow", "InAppMessageCloseAnimationTimer": 1})",
        R"({"OfferBundleExitTime": -1, "InAppMessageCloseAnimationTimer": 1})",
        R"({"OfferBundleExitTime": 1})",
        R"([])",
    };
    for (const char* record : broken) {
        SCOPED_TRACE(record);
        Storage::InMemoryResources resources;
        resources.AddRecord("Settings/OfferPopups", record);
        EXPECT_THROW(OfferPopupsSettings::Load(resources), Storage::ResourceFormatError);
    }
    EXPECT_THROW(ShopSettings::Load(Storage::InMemoryResources()), Storage::ResourceFormatError);
    const Storage::FileResources shipped(Storage::FileResources::DefaultRoot());
    struct BrokenValue {
        const char* key;
        nlohmann::json value;
    };
    // CoinPacks fails at 0, 11 and 1.5, so it must be a whole number above 0 and below 11.
    const BrokenValue brokenShop[] = {
        {"CoinPacks", 0}, {"CoinPacks", 11}, {"CoinPacks", 1.5}, {"PowerUpRowHeight", -1}, {"BottomMargin", "200"}};
    for (const auto& [key, value] : brokenShop) {
        SCOPED_TRACE(std::string(key) + " " + value.dump());
        // Starting from the full shipped record and overwriting one key ties the throw to that
        // value.
        auto record = *shipped.LoadRecord(ShopSettings::ResourcePath);
        record[key] = value;
        Storage::InMemoryResources resources;
        resources.AddRecord(ShopSettings::ResourcePath, record.dump());
        EXPECT_THROW(ShopSettings::Load(resources), Storage::ResourceFormatError);
    }
    Storage::InMemoryResources noSprites;
    noSprites.AddRecord("Settings/DailyReward", R"({"ClipIntro": 1, "ClipOutro": 1})");
    EXPECT_THROW(DailyRewardSettings::Load(noSprites), Storage::ResourceFormatError);
}

}  // namespace
}  // namespace Korvane::Tallorin::Metagame::Delivery::Engine
