/*
 * Turns traced letters into their text and final score, and exports the result as a summary
 * without the double-score power-up.
 */
#include "Game/Domain/Word.h"

#include <stdexcept>

namespace Korvane::Tallorin::Game::Domain {

namespace {

int WordFactor(const std::vector<Letter>& letters) {
    bool doubleWord = false;
    for (const auto& letter : letters) {
        // A triple wins at once, even after a double was seen; several doubles still give only 2.
        if (letter.Bonus == Bonus::TripleWord) return 3;
        if (letter.Bonus == Bonus::DoubleWord) doubleWord = true;
    }
    return doubleWord ? 2 : 1;
}

}  // namespace

Word::Word(std::vector<Letter> letters) : letters_(std::move(letters)) {
    // LengthBonus has 17 entries, indices 0 to 16, so this check keeps the later lookup in range.
    if (letters_.size() >= LengthBonus.size()) throw std::length_error("A word has at most 16 tiles");
    int points = 0;
    for (const auto& letter : letters_) {
        read_ += letter.Character;
        points += letter.ScoreValue();
    }
    // Four letters worth 7 points with one double-word tile give 7 * 2 + 2 = 16.
    score_ = points * WordFactor(letters_) + LengthBonus[letters_.size()];
}

GuessSummary Word::ToGuessSummary() const {
    std::vector<Dtos::Tile> tiles;
    tiles.reserve(letters_.size());
    for (const auto& letter : letters_) tiles.push_back(letter.Tile);
    return GuessSummary(read_, std::move(tiles), ScoreValue(*this, false));
}

}  // namespace Korvane::Tallorin::Game::Domain
