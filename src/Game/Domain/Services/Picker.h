#pragma once

#include <string>
#include <vector>

namespace Korvane::Tallorin::Game::Domain::Services {

// The round's random choice among the words the power-ups may still offer.
class Picker {
public:
    virtual ~Picker() = default;
    // Fails with Korvane::Generic::EmptySequenceError when there is no word to choose from.
    virtual std::string GetAWordFrom(const std::vector<std::string>& words) = 0;
};

}  // namespace Korvane::Tallorin::Game::Domain::Services
