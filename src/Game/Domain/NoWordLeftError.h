#pragma once

#include "Platform/Error.h"

namespace Korvane::Tallorin::Game::Domain {

// Every word of the board's list has been found: there is none left to show.
class NoWordLeftError final : public Korvane::Error {
public:
    NoWordLeftError() : Korvane::Error("Every word of the board has been found") {}
    std::string_view TypeName() const override { return "NoWordLeftError"; }
};

}  // namespace Korvane::Tallorin::Game::Domain
