#pragma once

#include <string>

#include "Metagame/Delivery/Engine/InAppMessagePopupView.h"
#include "Metagame/Delivery/Engine/NavigateShopView.h"
#include "Metagame/Delivery/Engine/OfferBundlePopupView.h"
#include "Metagame/Delivery/Engine/RewardSelectorView.h"
#include "Metagame/Delivery/Engine/ShopResourcesView.h"
#include "Metagame/Delivery/Engine/TransactionPopupView.h"
#include "Platform/Storage/Resources.h"

// The values the scene held for the economy's screens, read from their settings records. A record that is missing
// or not readable, or a value of the wrong kind, a negative time or length or a count out of 1 to 10, is a
// Storage::ResourceFormatError.
namespace Korvane::Tallorin::Metagame::Delivery::Engine {

struct ShopSettings {
    static constexpr const char* ResourcePath = "Settings/Shop";
    float SecondsToScrollMaxDistance = 0.0f;
    float TopNavigationOffset = 0.0f;  // layout units
    float FeedbackBoughtClip = 0.0f;   // seconds, the length of every feedback's clip
    float FeedbackRewardClip = 0.0f;
    float TransactionPopupCloseAnimationTimer = 0.0f;
    // The screen's layout, in layout units: the strip left to the navigation bar at the bottom, the resources panel
    // and the shortcuts across the top, and the product list's sections between them, top to bottom.
    int CoinPacks = 0;
    float BottomMargin = 0.0f;
    float ResourcesHeight = 0.0f;
    float PagerHeight = 0.0f;
    float SectionSpacing = 0.0f;
    float RewardSectionHeight = 0.0f;
    float PowerUpRowHeight = 0.0f;
    float CoinPacksHeight = 0.0f;
    float OfferBundleHeight = 0.0f;
    float AdsFreeHeight = 0.0f;

    static ShopSettings Load(const Storage::Resources& resources);
    // The pager's timing, every feedback's clips and the confirmation popup's fade.
    void ApplyTo(NavigateShopView& pager, ShopResourcesView& resources, TransactionPopupView& popup) const;
};

struct DailyRewardSettings {
    static constexpr const char* ResourcePath = "Settings/DailyReward";
    float ClipIntro = 0.0f;  // seconds
    float ClipOutro = 0.0f;
    // Sprite names of the reward kinds.
    std::string markWord, doubleScore, suggestWords, timeFreeze, grantWords, coins;

    static DailyRewardSettings Load(const Storage::Resources& resources);
    void ApplyTo(RewardSelectorView& view) const;
};

struct OfferPopupsSettings {
    static constexpr const char* ResourcePath = "Settings/OfferPopups";
    float OfferBundleExitTime = 0.0f;  // seconds
    float InAppMessageCloseAnimationTimer = 0.0f;

    static OfferPopupsSettings Load(const Storage::Resources& resources);
    void ApplyTo(OfferBundlePopupView& offer, InAppMessagePopupView& message) const;
};

}  // namespace Korvane::Tallorin::Metagame::Delivery::Engine
