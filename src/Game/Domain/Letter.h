#pragma once

#include <string>
#include <string_view>

#include "Game/Domain/Bonus.h"
#include "Game/Domain/Dtos/Tile.h"

namespace Korvane::Tallorin::Game::Domain {

// One board cell: its letter text (one tile may carry several characters, such as "QU"), the letter's
// points in the board's language, the cell's bonus and its coordinates.
struct Letter {
    std::string Character;
    int BaseScoreValue = 0;
    Domain::Bonus Bonus = Domain::Bonus::None;
    Dtos::Tile Tile;

    Letter() = default;
    // The character is upper-cased by the one rule that also upper-cases the board's words.
    Letter(Dtos::Tile tile, std::string_view character, int scoreValue, Domain::Bonus bonus = Domain::Bonus::None);

    // The letter's points on its cell; word bonuses do not change it.
    int ScoreValue() const { return CalculateScore(*this); }
    bool MatchesWith(std::string_view text) const { return Character == text; }

    static int CalculateScore(const Letter& letter) { return letter.BaseScoreValue * GetMultiplier(letter.Bonus); }
    static int GetMultiplier(Domain::Bonus bonus);

    // The same tile with the same character is the same letter, whatever its score and bonus.
    friend bool operator==(const Letter& a, const Letter& b) { return a.Tile == b.Tile && a.Character == b.Character; }
};

std::string ToString(const Letter& letter);

}  // namespace Korvane::Tallorin::Game::Domain
