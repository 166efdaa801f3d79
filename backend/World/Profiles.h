#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "backend/World/Routes.h"
#include "backend/World/World.h"

namespace Korvane::Backend {

// The profile family: a player's profile with statistics from the matches played, readable by every signed-in
// player, and the player's own display settings (whether others see the Facebook name and picture). It keeps no
// state of its own: accounts, matches and friends have it.
class Profiles final : public Family {
public:
    explicit Profiles(World& world) : world_(world) {}
    static void Register(World& world, Routes& routes);

    // The profile of `player` as `viewer` sees it: the viewer's wins against the player, and the player's against
    // the viewer (none on the own profile).
    nlohmann::json ProfileJson(std::int64_t viewer, std::int64_t player);

private:
    Reply Profile(Call& call);
    Reply DisplaySettings(Call& call);

    World& world_;
};

}  // namespace Korvane::Backend
