#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "Foundation/Json/Serializer.h"

namespace Korvane::Tallorin::Metagame::Domain::Services::Dto {

// An amount of one resource, by the resources endpoint's id ("mark word", ..., "coins").
struct ResourceWithAmount {
    std::string id;
    std::int32_t quantity = 0;
    friend bool operator==(const ResourceWithAmount&, const ResourceWithAmount&) = default;
};

// The report of spent resources: power-ups used in a game, or the coins a quest costs.
struct ConsumedPowerUps {
    std::vector<ResourceWithAmount> powerUps;
    friend bool operator==(const ConsumedPowerUps&, const ConsumedPowerUps&) = default;
};

}  // namespace Korvane::Tallorin::Metagame::Domain::Services::Dto

template <>
struct Korvane::Json::Describe<Korvane::Tallorin::Metagame::Domain::Services::Dto::ResourceWithAmount> {
    using R = Korvane::Tallorin::Metagame::Domain::Services::Dto::ResourceWithAmount;
    static constexpr auto Members = std::make_tuple(Json::Field("id", &R::id), Json::Field("quantity", &R::quantity));
};
template <>
struct Korvane::Json::Describe<Korvane::Tallorin::Metagame::Domain::Services::Dto::ConsumedPowerUps> {
    using R = Korvane::Tallorin::Metagame::Domain::Services::Dto::ConsumedPowerUps;
    static constexpr auto Members = std::make_tuple(Json::Field("powerUps", &R::powerUps));
};
