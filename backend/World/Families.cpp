#include "backend/World/Accounts.h"
#include "backend/World/PlatformShop.h"
#include "backend/World/Quests.h"
#include "backend/World/Settings.h"
#include "backend/World/Social.h"
#include "backend/World/World.h"

namespace Korvane::Backend {

void RegisterFamilies(World& world, Routes& routes) {
    Accounts::Register(world, routes);  // users, sessions and tokens
    PlatformShop::Register(world, routes);  // the store-purchase library's catalogue, purchases, trades
    Social::Register(world, routes);    // Facebook and Apple log-ins, links, avatars
    Settings::Register(world, routes);  // account settings and free continues
    Quests::Register(world, routes);    // story quests and daily missions, bought quests, coins, badges
}

}  // namespace Korvane::Backend
