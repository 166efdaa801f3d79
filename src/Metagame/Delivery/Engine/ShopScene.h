#pragma once

#include <memory>

#include "Metagame/Delivery/Engine/EconomySettings.h"
#include "Metagame/Delivery/Engine/NavigateShopView.h"
#include "Metagame/Delivery/Engine/RewardSelectorView.h"
#include "Metagame/Delivery/Engine/ShopResourcesView.h"
#include "Metagame/Delivery/Engine/ShopView.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/ScrollRect.h"

namespace Korvane::Tallorin::Metagame::Delivery::Engine {

// The shop tab as the scene holds it, every view in place.
struct ShopScreen {
    std::shared_ptr<ShopView> Shop;  // on the screen's root
    std::shared_ptr<NavigateShopView> Pager;
    std::shared_ptr<ShopResourcesView> Resources;
    std::shared_ptr<RewardSelectorView> RewardSelector;
    std::shared_ptr<Ui::ScrollRect> Products;
};

// Assembles the shop headless under a new root "Shop" stretched over `parent`, switched off until the dashboard
// shows it, with the values of the two records. Across the top the resources panel (the balance, the five
// power-up counters and their "+N" feedback) and the section shortcuts; below them the product list, clipped to
// its viewport: the daily reward's cards and countdown, the five power-up rows with their x1, x3 and x5 buttons,
// the coin packs, the offer bundle and the removal of ads; the panel raised behind the reward section during a
// claim, and the popup that confirms a store purchase, over everything the shop's screen lies under. The bottom
// strip is left to the navigation bar. No two buttons lie over one another. The engine callbacks run once the
// whole screen is assembled.
ShopScreen BuildShopScreen(Korvane::Engine::GameObject& parent, const ShopSettings& shop,
                           const DailyRewardSettings& dailyReward);

}  // namespace Korvane::Tallorin::Metagame::Delivery::Engine
