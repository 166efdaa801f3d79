#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Foundation/Json/Serializer.h"

namespace Korvane::Tallorin::Match::Domain::Services::Dtos {

// The body of a played round, its members written in this order: the ids as decimal texts, the score as a number,
// the words text of the turn builder, the player's board language and whether the player may be matched with
// strangers.
struct PlayTurnRequest {
    std::string user_id;
    std::string match_id;
    std::string turn_type;
    std::int32_t points = 0;
    std::string words;
    std::string language;
    bool publicMatching = true;
};

}  // namespace Korvane::Tallorin::Match::Domain::Services::Dtos

template <>
struct Korvane::Json::Describe<Korvane::Tallorin::Match::Domain::Services::Dtos::PlayTurnRequest> {
    using R = Korvane::Tallorin::Match::Domain::Services::Dtos::PlayTurnRequest;
    static constexpr auto Members = std::make_tuple(
        Json::Field("user_id", &R::user_id), Json::Field("match_id", &R::match_id),
        Json::Field("turn_type", &R::turn_type), Json::Field("points", &R::points), Json::Field("words", &R::words),
        Json::Field("language", &R::language), Json::Field("publicMatching", &R::publicMatching));
};
