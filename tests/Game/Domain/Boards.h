#pragma once

#include <string>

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

}  // namespace Korvane::Tallorin::Game::Domain::Testing
