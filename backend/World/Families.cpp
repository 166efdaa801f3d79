#include "backend/World/Accounts.h"
#include "backend/World/Economy.h"
#include "backend/World/World.h"

namespace Korvane::Backend {

void RegisterFamilies(World& world, Routes& routes) {
    Accounts::Register(world, routes);  // users, sessions and tokens
    Economy::Register(world, routes);   // balances, shop, store redemptions, daily reward
}

}  // namespace Korvane::Backend
