#pragma once

#include <string>

#include "Platform/Error.h"

namespace Korvane::Tallorin::Game::Domain {

// A board text that cannot be read into a board: not a board record, too few cells, or a letter that the
// board language does not have.
class BoardFormatError final : public Korvane::Error {
public:
    explicit BoardFormatError(const std::string& message) : Korvane::Error(message) {}
    std::string_view TypeName() const override { return "BoardFormatError"; }
};

}  // namespace Korvane::Tallorin::Game::Domain
