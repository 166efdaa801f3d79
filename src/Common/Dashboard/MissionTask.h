#pragma once

#include <string>

#include "Platform/Maybe.h"

namespace Korvane::Tallorin::Dashboard {

// The game events that the daily missions count; the backend reads each by its name.
enum class MissionEvents { RoundsPlayed = 0, FriendlyGameCreated = 1, PowerupUsed = 2, MissionScoreReached = 3 };

std::string ToString(MissionEvents event);

}  // namespace Korvane::Tallorin::Dashboard

namespace Korvane::Tallorin::Dashboard::Missions {

struct TaskParameters {
    std::string amount;
    friend bool operator==(const TaskParameters&, const TaskParameters&) = default;
};

// One mission event reported to the backend.
struct MissionTask {
    MissionEvents EventId = MissionEvents::RoundsPlayed;
    Maybe<TaskParameters> Parameters;
    friend bool operator==(const MissionTask&, const MissionTask&) = default;
};

}  // namespace Korvane::Tallorin::Dashboard::Missions
