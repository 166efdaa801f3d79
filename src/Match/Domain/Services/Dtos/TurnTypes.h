#pragma once

#include <string_view>

// The turn types of the match calls: a played round, and the resignation and rejection of a match.
namespace Korvane::Tallorin::Match::Domain::Services::Dtos::TurnTypes {

inline constexpr std::string_view PLAY = "PLAY";
inline constexpr std::string_view REJECT = "REJECT";
inline constexpr std::string_view RESIGN = "RESIGN";

}  // namespace Korvane::Tallorin::Match::Domain::Services::Dtos::TurnTypes
