/*
 * Request bodies for starting a match, ending a turn and changing the Facebook display settings.
 * Each struct is filled by its caller and reaches the JSON writer through the Describe
 * specialization below, whose tuple fixes both the key texts and their order. Renaming a C++
 * member leaves the JSON unchanged as long as the key text in the tuple stays.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Foundation/Json/Serializer.h"

namespace Korvane::Tallorin::Services::Infrastructure::Dtos {

// Bodies of the match calls, written by the web client's JSON writer with these member names in this order.
struct OpponentBody {
    // A JSON number, unlike the match id of EndTurnBody: opponent 42 goes out as 42, match 42 as
    // "42".
    std::int64_t id = 0;
};
struct MatchWithOpponentBody {
    std::string language;
    OpponentBody opponent;
};
struct MatchWithRandomOpponentBody {
    std::string language;
};
// A resignation or a rejection: the match id as a decimal text.
struct EndTurnBody {
    std::string turn_type;
    std::string match_id;
};
// The Facebook display settings: the flag as the text "true" or "false".
struct FacebookNameDisplayBody {
    // A string and not a bool, so that the value is written in quotes; the caller has to do the
    // conversion.
    std::string FB_SHOW_NAME;
};
struct FacebookPictureDisplayBody {
    std::string FB_SHOW_PICTURE;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure::Dtos

template <>
struct Korvane::Json::Describe<Korvane::Tallorin::Services::Infrastructure::Dtos::OpponentBody> {
    using R = Korvane::Tallorin::Services::Infrastructure::Dtos::OpponentBody;
    static constexpr auto Members = std::make_tuple(Json::Field("id", &R::id));
};
template <>
struct Korvane::Json::Describe<Korvane::Tallorin::Services::Infrastructure::Dtos::MatchWithOpponentBody> {
    using R = Korvane::Tallorin::Services::Infrastructure::Dtos::MatchWithOpponentBody;
    // The opponent is a nested object described by its own specialization above: language "en" and
    // opponent 42 give {"language":"en","opponent":{"id":42}}.
    static constexpr auto Members =
        std::make_tuple(Json::Field("language", &R::language), Json::Field("opponent", &R::opponent));
};
template <>
struct Korvane::Json::Describe<Korvane::Tallorin::Services::Infrastructure::Dtos::MatchWithRandomOpponentBody> {
    using R = Korvane::Tallorin::Services::Infrastructure::Dtos::MatchWithRandomOpponentBody;
    // With no opponent key at all, this body differs from the one above by more than an empty
    // value.
    static constexpr auto Members = std::make_tuple(Json::Field("language", &R::language));
};
template <>
struct Korvane::Json::Describe<Korvane::Tallorin::Services::Infrastructure::Dtos::EndTurnBody> {
    using R = Korvane::Tallorin::Services::Infrastructure::Dtos::EndTurnBody;
    static constexpr auto Members =
        std::make_tuple(Json::Field("turn_type", &R::turn_type), Json::Field("match_id", &R::match_id));
};
template <>
struct Korvane::Json::Describe<Korvane::Tallorin::Services::Infrastructure::Dtos::FacebookNameDisplayBody> {
    using R = Korvane::Tallorin::Services::Infrastructure::Dtos::FacebookNameDisplayBody;
    static constexpr auto Members = std::make_tuple(Json::Field("FB_SHOW_NAME", &R::FB_SHOW_NAME));
};
template <>
struct Korvane::Json::Describe<Korvane::Tallorin::Services::Infrastructure::Dtos::FacebookPictureDisplayBody> {
    using R = Korvane::Tallorin::Services::Infrastructure::Dtos::FacebookPictureDisplayBody;
    static constexpr auto Members = std::make_tuple(Json::Field("FB_SHOW_PICTURE", &R::FB_SHOW_PICTURE));
};
