#pragma once

#include <string>
#include <string_view>

#include "Platform/Error.h"

namespace Korvane::Tallorin::Game::Domain {

// A board language without a letter-score table: no board can be built in it.
class UnknownLanguageError final : public Korvane::Error {
public:
    explicit UnknownLanguageError(std::string_view language)
        : Korvane::Error("No letter scores for the board language \"" + std::string(language) + "\""),
          language_(language) {}
    std::string_view TypeName() const override { return "UnknownLanguageError"; }
    const std::string& Language() const { return language_; }

private:
    std::string language_;
};

}  // namespace Korvane::Tallorin::Game::Domain
