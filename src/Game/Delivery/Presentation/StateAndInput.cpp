/*
 * Gives the drag states, the tile inputs and their pairs a readable text. The pair's text is built
 * from the other two overloads.
 */
#include "Game/Delivery/Presentation/StateAndInput.h"

#include <fmt/format.h>

namespace Korvane::Tallorin::Game::Delivery::Presentation {

std::string ToString(DragState state) {
    switch (state) {
        case DragState::None:
            return "None";
        case DragState::Down:
            return "Down";
        case DragState::EnteredATile:
            return "EnteredATile";
        case DragState::Completed:
            return "Completed";
    }
    // Reached only by a value outside the enumerators: a cast 7 prints "7". The explicit cast is
    // needed because a scoped enum does not convert to a number by itself.
    return std::to_string(static_cast<std::int32_t>(state));
}

std::string ToString(InputEvents input) {
    switch (input) {
        case InputEvents::Down:
            return "Down";
        case InputEvents::EnterTile:
            return "EnterTile";
        case InputEvents::Up:
            return "Up";
        case InputEvents::Any:
            return "Any";
    }
    // The same numeric fallback as for DragState, so an unknown input still gives a text.
    return std::to_string(static_cast<std::int32_t>(input));
}

std::string ToString(const StateAndInput& value) {
    return fmt::format("[state: {0}, input: {1}]", ToString(value.state), ToString(value.inputEvent));
}

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
