#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Korvane::Tallorin::Stories::Dtos {

// One mission as the missions screen shows it, made from a backend mission; never sent.
struct MissionData {
    std::string Id;
    std::string Title;        // a translation id
    std::string Description;  // a translation id
    std::int32_t Progress = 0;
    std::int32_t Quantity = 0;  // the count at which the mission is completed
    std::string Status;         // as the backend sent it
    std::map<std::string, std::int32_t> Rewards;  // reward name to amount

    bool IsClaimed() const { return Status == "CLAIMED"; }
    bool IsCompleted() const { return Status == "COMPLETED"; }
    friend bool operator==(const MissionData&, const MissionData&) = default;
};

}  // namespace Korvane::Tallorin::Stories::Dtos
