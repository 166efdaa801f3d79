/*
 * Builds board letters, gives the factor by which a bonus multiplies a letter's points, and
 * formats letters as text.
 */
#include "Game/Domain/Letter.h"

#include <fmt/format.h>

#include "Platform/Text/Case.h"

namespace Korvane::Tallorin::Game::Domain {

Letter::Letter(Dtos::Tile tile, std::string_view character, int scoreValue, Domain::Bonus bonus)
    : Character(Text::ToUpper(character)), BaseScoreValue(scoreValue), Bonus(bonus), Tile(tile) {}

int Letter::GetMultiplier(Domain::Bonus bonus) {
    switch (bonus) {
        case Domain::Bonus::TripleLetter:
            return 3;
        case Domain::Bonus::DoubleLetter:
            return 2;
        // Every other bonus leaves the points alone: a letter worth 4 stays at 4, against 8 on
        // DoubleLetter and 12 on TripleLetter.
        default:
            return 1;
    }
}

std::string ToString(const Letter& letter) {
    return fmt::format("Tile: ({0}, {1}) Character: {2}", letter.Tile.X, letter.Tile.Y, letter.Character);
}

}  // namespace Korvane::Tallorin::Game::Domain
