#pragma once

#include <string>
#include <vector>

#include "Game/Domain/BoardBuilder.h"
#include "Game/Domain/LanguageDistributions.h"

namespace Korvane::Tallorin::Game::Domain::Testing {

// A 4 by 4 board from its backend text: sixteen comma-separated cells and the comma-separated words.
inline Dtos::Board MakeBoard(const std::string& cells, const std::string& words = "",
                             const std::string& language = "en") {
    BoardData data;
    data.board = cells;
    data.board_words = words;
    return BoardBuilder::CreateBoard(data, LanguageDistributions::GetForLanguage(language), 4);
}

// A 4 by 4 board of any letter texts, each worth 1, for the rules that do not depend on a language.
inline Dtos::Board MakeFreeBoard(const std::string& cells, const std::vector<std::string>& words = {}) {
    const std::vector<std::string> texts = BoardBuilder::Split(cells, ',');
    std::vector<Letter> letters;
    for (int k = 0; k < 16; ++k)
        letters.emplace_back(Dtos::Tile::Create(k / 4, k % 4), texts.at(static_cast<std::size_t>(k)), 1);
    return Dtos::Board(LetterGrid(4, std::move(letters)), words);
}

}  // namespace Korvane::Tallorin::Game::Domain::Testing
