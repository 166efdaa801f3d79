#include "backend/World/Accounts.h"
#include "backend/World/PlatformShop.h"
#include "backend/World/World.h"

namespace Korvane::Backend {

void RegisterFamilies(World& world, Routes& routes) {
    Accounts::Register(world, routes);  // users, sessions and tokens
    // The store-purchase library's catalogue, purchases and trades.
    PlatformShop::Register(world, routes);
}

}  // namespace Korvane::Backend
