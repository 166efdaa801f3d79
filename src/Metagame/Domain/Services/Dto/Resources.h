#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Common/Metagame/ConsumedPowerUps.h"
#include "Common/Metagame/PowerUp.h"

namespace Korvane::Tallorin::Metagame::Domain::Services::Dto {

// What a resource is: a power-up kind (by its number) or coins.
enum class ResourceType { MarkWord = 0, DoubleScore = 1, SuggestWords = 2, TimeFreeze = 3, GrantWords = 4, Coins = 5 };

inline ResourceType ToResourceType(PowerUp type) {
    return static_cast<ResourceType>(type);
}

// The player's balance as the resources, trade and purchase endpoints answer it.
struct UserResources {
    std::int32_t Coins = 0;
    std::int32_t MarkWord = 0;
    std::int32_t DoubleScore = 0;
    std::int32_t SuggestWords = 0;
    std::int32_t GrantWords = 0;
    std::int32_t TimeFreeze = 0;

    // One JSON object, its keys in any letter case; an absent key is 0, unknown keys are ignored. The JSON
    // reader's errors for text that is no object or a value that is no number.
    static UserResources FromJson(std::string_view body);
    friend bool operator==(const UserResources&, const UserResources&) = default;
};
std::size_t Hash(const UserResources& resources);

// What the player just received, for the shop's feedback animation.
struct ResourceAcquired {
    ResourceType Type = ResourceType::Coins;
    std::int32_t Amount = 0;
    friend bool operator==(const ResourceAcquired&, const ResourceAcquired&) = default;
};

struct PowerUpUpdate {
    PowerUp Type = PowerUp::MarkWord;
    std::int32_t Amount = 0;
    friend bool operator==(const PowerUpUpdate&, const PowerUpUpdate&) = default;
};

namespace ConsumedPowerUpsExtensions {
// One entry per kind, in the map's order.
ConsumedPowerUps ToConsumedPowerUps(const PowerUpAmounts& counts);
}  // namespace ConsumedPowerUpsExtensions

}  // namespace Korvane::Tallorin::Metagame::Domain::Services::Dto
