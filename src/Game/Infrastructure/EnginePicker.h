#pragma once

#include <string>
#include <vector>

#include "Game/Domain/Services/Picker.h"

namespace Korvane::Tallorin::Game::Infrastructure {

// Picks uniformly from the process's one random source.
class EnginePicker final : public Domain::Services::Picker {
public:
    std::string GetAWordFrom(const std::vector<std::string>& words) override;
};

}  // namespace Korvane::Tallorin::Game::Infrastructure
