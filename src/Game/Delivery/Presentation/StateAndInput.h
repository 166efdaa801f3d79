#pragma once

#include <cstdint>
#include <string>

namespace Korvane::Tallorin::Game::Delivery::Presentation {

// Where a touch on the board stands: pressed on a tile, moved into another tile, or released after a drag.
enum class DragState : std::int32_t { None = 0, Down = 1, EnteredATile = 2, Completed = 3 };

// A tile touch event; Any only stands in patterns, no touch produces it.
enum class InputEvents : std::int32_t { Down = 0, EnterTile = 1, Up = 2, Any = 3 };

std::string ToString(DragState state);
std::string ToString(InputEvents input);

struct StateAndInput {
    DragState state = DragState::None;
    InputEvents inputEvent = InputEvents::Down;

    StateAndInput() = default;
    StateAndInput(DragState s, InputEvents input) : state(s), inputEvent(input) {}

    // The same state, and the same input or Any on either side.
    bool Match(const StateAndInput& other) const { return MatchState(other) && MatchInput(other); }
    bool MatchState(const StateAndInput& other) const { return state == other.state; }
    bool MatchInput(const StateAndInput& other) const {
        return inputEvent == other.inputEvent || inputEvent == InputEvents::Any || other.inputEvent == InputEvents::Any;
    }

    friend bool operator==(const StateAndInput&, const StateAndInput&) = default;
};

// "[state: Down, input: EnterTile]".
std::string ToString(const StateAndInput& value);

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
