#include "backend/World/Accounts.h"
#include "backend/World/Friends.h"
#include "backend/World/Matches.h"
#include "backend/World/Profiles.h"
#include "backend/World/World.h"

namespace Korvane::Backend {

void RegisterFamilies(World& world, Routes& routes) {
    Accounts::Register(world, routes);  // users, sessions and tokens
    Matches::Register(world, routes);   // matches, rounds, boards and the match list
    Profiles::Register(world, routes);  // profiles with statistics, display settings
    Friends::Register(world, routes);   // invite codes and friends
}

}  // namespace Korvane::Backend
