/*
 * Turns a board answer into a BoardFetched, and a list of played words into the text sent with a
 * turn. Reading runs from ParseRoundBoard through ToBoard to CreateBoard, with the game's
 * BoardBuilder doing the letter work. Writing nests in the same way, from the word list down to
 * single tile codes.
 */
#include "Match/Domain/Services/Dtos/TurnBuilder.h"

#include "Game/Domain/BoardBuilder.h"
#include "Game/Domain/LanguageDistributions.h"

namespace Korvane::Tallorin::Match::Domain::Services::Dtos::TurnBuilder {

namespace Game = Tallorin::Game::Domain;

Domain::Dtos::BoardFetchedPtr ParseRoundBoard(std::string_view json, std::string_view language) {
    return ToBoard(BoardData::FromJson(json), language);
}

Domain::Dtos::BoardFetchedPtr ToBoard(const BoardData& boardData, std::string_view language) {
    return CreateBoard(Game::BoardBuilder::RawLetters(boardData), Game::LanguageDistributions::GetForLanguage(language),
                       Game::BoardBuilder::WordDictionary(boardData));
}

Domain::Dtos::BoardFetchedPtr CreateBoard(const std::vector<std::string>& cells,
                                          const Game::LetterScores& letterScores, std::vector<std::string> words) {
    return std::make_shared<const Domain::Dtos::BoardFetched>(
        Game::BoardBuilder::CreateLetters(cells, letterScores, BoardSize), std::move(words));
}

Game::Letter ToLetter(Game::Dtos::Tile tile, std::string_view cell, const Game::LetterScores& letterScores) {
    return Game::BoardBuilder::ToLetter(tile, cell, letterScores);
}

Game::Bonus GetLetterBonus(std::string_view code) {
    return Game::BoardBuilder::GetLetterBonus(code);
}

std::string SerializeWords(const std::vector<Game::GuessSummary>& words) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) text += ',';
        text += SerializeWord(words[i]);
    }
    return text;
}

// A word without tiles still gets its colon and score: a score of 5 gives ":5".
std::string SerializeWord(const Game::GuessSummary& word) {
    const std::string tiles = word.Tiles() ? SerializeTiles(*word.Tiles()) : std::string();
    return tiles + ":" + std::to_string(word.Score());
}

std::string SerializeTiles(const std::vector<Game::Dtos::Tile>& tiles) {
    std::string codes;
    for (const auto& tile : tiles) codes += SerializeTile(tile);
    return codes;
}

// Tile (2, 3) gives 2 * 4 + 3 + 1 = 12, so U+000C. X and Y must lie in 0 to 3: (0, 4) would give
// 5, the code of (1, 0). Within that range the codes end at 16, below those of the separators ','
// and ':'.
std::string SerializeTile(const Game::Dtos::Tile& tile) {
    return std::string(1, static_cast<char>(tile.X * BoardSize + tile.Y + 1));
}

}  // namespace Korvane::Tallorin::Match::Domain::Services::Dtos::TurnBuilder
