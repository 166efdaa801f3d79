#include "backend/World/Accounts.h"
#include "backend/World/Economy.h"
#include "backend/World/Friends.h"
#include "backend/World/Matches.h"
#include "backend/World/Missions.h"
#include "backend/World/PlatformShop.h"
#include "backend/World/Profiles.h"
#include "backend/World/Quests.h"
#include "backend/World/Settings.h"
#include "backend/World/Social.h"
#include "backend/World/World.h"

namespace Korvane::Backend {

void RegisterFamilies(World& world, Routes& routes) {
    Accounts::Register(world, routes);      // users, sessions and tokens
    PlatformShop::Register(world, routes);  // the store-purchase library's catalogue, purchases, trades
    Economy::Register(world, routes);       // balances, shop, store redemptions, daily reward
    Social::Register(world, routes);        // Facebook and Apple log-ins, links, avatars
    Settings::Register(world, routes);      // account settings and free continues
    Missions::Register(world, routes);      // daily missions and story quests, the next daily missions' time
    Quests::Register(world, routes);        // the stories' quests, bought quests, coins, power-ups, badges
    Matches::Register(world, routes);       // matches, rounds, boards and the match list
    Profiles::Register(world, routes);      // profiles with statistics, display settings
    Friends::Register(world, routes);       // invite codes and friends
}

}  // namespace Korvane::Backend
