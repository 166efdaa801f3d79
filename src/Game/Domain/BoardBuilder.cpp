/*
 * Turns the two comma-separated texts of a board record into a grid of scored letters and a word
 * list. CreateBoard splits the cells and hands them to CreateLetters, which checks the side and
 * the cell count before building each tile through ToLetter. The word list is only split.
 */
#include "Game/Domain/BoardBuilder.h"

#include <fmt/format.h>

#include "Game/Domain/BoardFormatError.h"
#include "Platform/Text/Split.h"

namespace Korvane::Tallorin::Game::Domain::BoardBuilder {

Dtos::Board CreateBoard(const BoardData& boardData, const LetterScores& letterScores, int boardSize) {
    return Dtos::Board(CreateLetters(RawLetters(boardData), letterScores, boardSize), WordDictionary(boardData));
}

LetterGrid CreateLetters(const std::vector<std::string>& cells, const LetterScores& letterScores, int boardSize) {
    if (boardSize < 1) throw BoardFormatError(fmt::format("A board of side {0} has no cells", boardSize));
    // Converted before multiplying, so the product is not computed in int; a side of 4 needs 16
    // cells.
    const std::size_t needed = static_cast<std::size_t>(boardSize) * static_cast<std::size_t>(boardSize);
    if (cells.size() < needed) {
        throw BoardFormatError(fmt::format("The board has {0} cells, {1} are needed", cells.size(), needed));
    }
    std::vector<Letter> letters;
    letters.reserve(needed);
    // The outer loop runs over x, so letters are pushed in the order of the cells: with side 4, x
    // = 1 and y = 2 read cell 6.
    for (int x = 0; x < boardSize; ++x) {
        for (int y = 0; y < boardSize; ++y) {
            letters.push_back(
                ToLetter(Dtos::Tile::Create(x, y), cells[static_cast<std::size_t>(x * boardSize + y)], letterScores));
        }
    }
    return LetterGrid(boardSize, std::move(letters));
}

std::vector<std::string> RawLetters(const BoardData& boardData) {
    return Split(boardData.board, ',');
}

std::vector<std::string> WordDictionary(const BoardData& boardData) {
    return Split(boardData.board_words, ',');
}

Letter ToLetter(Dtos::Tile tile, std::string_view rawLetter, const LetterScores& letterScores) {
    const std::vector<std::string> pieces = Split(rawLetter, ':');
    // Splitting gives at least one piece even for an empty cell, so front() is defined.
    const std::string& character = pieces.front();
    // Pieces after the second are ignored, so "A:DL:TW" gets only the double letter.
    const Bonus bonus = pieces.size() >= 2 ? GetLetterBonus(pieces[1]) : Bonus::None;
    auto score = letterScores.find(character);
    if (score == letterScores.end()) {
        throw BoardFormatError(
            fmt::format("The letter \"{0}\" of {1} is not a letter of the board language", character, ToString(tile)));
    }
    return Letter(tile, character, score->second, bonus);
}

Bonus GetLetterBonus(std::string_view code) {
    if (code == "DL") return Bonus::DoubleLetter;
    if (code == "TL") return Bonus::TripleLetter;
    if (code == "DW") return Bonus::DoubleWord;
    if (code == "TW") return Bonus::TripleWord;
    // An unknown code, or one in lower case such as "dl", means no bonus and is not an error.
    return Bonus::None;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    const auto pieces = Text::Split(text, separator);
    return {pieces.begin(), pieces.end()};
}

}  // namespace Korvane::Tallorin::Game::Domain::BoardBuilder
