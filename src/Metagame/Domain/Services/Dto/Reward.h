#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "Metagame/Domain/Services/Dto/Resources.h"

namespace Korvane::Tallorin::Metagame::Domain::Services::Dto {

// One reward line of the daily reward.
struct Reward {
    std::string resource;  // a resource id
    std::int32_t amount = 0;

    // "mark word" ... "grant words" as written; coins for anything else.
    static Dto::ResourceType ToRewardType(std::string_view resource);
    Dto::ResourceType ResourceType() const { return ToRewardType(resource); }
    friend bool operator==(const Reward&, const Reward&) = default;
};

// The answer of a claim: the reward granted and the two on offer that were not.
struct ClaimedReward {
    Reward awarded;
    Reward firstNotAwarded;
    Reward secondNotAwarded;
    // Keys in any letter case, missing ones empty; the JSON reader's errors otherwise.
    static ClaimedReward FromJson(std::string_view body);
    friend bool operator==(const ClaimedReward&, const ClaimedReward&) = default;
};

// The answer of the next-reward-time request: the time left, as time-span text.
struct NextRewardTime {
    std::string nextReward;
    static NextRewardTime FromJson(std::string_view body);
};

}  // namespace Korvane::Tallorin::Metagame::Domain::Services::Dto
