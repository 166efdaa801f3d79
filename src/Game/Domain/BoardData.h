#pragma once

#include <string>
#include <string_view>

namespace Korvane::Tallorin::Game::Domain {

// The board record as the backend sends it: the cells in one comma-separated text, each a letter text with
// an optional ":" and bonus code, and the board's valid words, comma-separated too.
struct BoardData {
    std::string board;
    std::string board_words;
    std::string bonus;  // sent, never read

    // Reads the record from a JSON text; throws BoardFormatError when the text is not a JSON object or
    // "board" or "board_words" is missing or not a string.
    static BoardData FromJson(std::string_view body);
};

}  // namespace Korvane::Tallorin::Game::Domain
