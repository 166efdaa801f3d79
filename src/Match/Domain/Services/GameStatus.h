#pragma once

#include <string_view>

// The match status and ending values the system tests; any other value passes through as text.
namespace Korvane::Tallorin::Match::Domain::Services::GameStatus {

inline constexpr std::string_view Ended = "ENDED";
inline constexpr std::string_view Pending = "PENDING_FRIENDS_APPROVAL";
inline constexpr std::string_view PendingMine = "PENDING_MY_APPROVAL";
inline constexpr std::string_view Resigned = "RESIGNED";
inline constexpr std::string_view Rejected = "REJECTED";
inline constexpr std::string_view NoResult = "NO_RESULT";

}  // namespace Korvane::Tallorin::Match::Domain::Services::GameStatus
