#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Korvane::Tallorin::Services::Infrastructure {

// URLs of the rewards service ("/rewards" under the Ixtal base): daily reward, quests, mission times, free
// continues.
class Orvu {
public:
    explicit Orvu(std::string ixtalBase) : baseUri_(std::move(ixtalBase) + "/rewards") {}

    std::string FetchNextRewardTime(std::int64_t userId) const;
    std::string GrantReward(std::int64_t userId) const;
    std::string FetchQuests(std::int64_t userId) const;
    std::string FetchNextMissionTime(std::int64_t userId) const;
    std::string UpdateNextMissionTime(std::int64_t userId) const;
    std::string CheckNewFreeContinues() const { return baseUri_ + "/free-continue"; }

private:
    std::string baseUri_;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure
