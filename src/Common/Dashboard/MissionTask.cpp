/*
 * Turns a mission event into its name; a value outside the enumeration matches no case and comes
 * out as its number, so 7 gives "7".
 */
#include "Common/Dashboard/MissionTask.h"

namespace Korvane::Tallorin::Dashboard {

std::string ToString(MissionEvents event) {
    switch (event) {
        case MissionEvents::RoundsPlayed:
            return "RoundsPlayed";
        case MissionEvents::FriendlyGameCreated:
            return "FriendlyGameCreated";
        case MissionEvents::PowerupUsed:
            return "PowerupUsed";
        case MissionEvents::MissionScoreReached:
            return "MissionScoreReached";
    }
    return std::to_string(static_cast<int>(event));
}

}  // namespace Korvane::Tallorin::Dashboard
