#include "backend/World/Accounts.h"
#include "backend/World/World.h"

namespace Korvane::Backend {

void RegisterFamilies(World& world, Routes& routes) {
    Accounts::Register(world, routes);  // users, sessions and tokens
}

}  // namespace Korvane::Backend
