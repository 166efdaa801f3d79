/*
 * Holds one round's letters and word list and answers questions about them: which letters carry a
 * text, which lie next to a given letter, and which unguessed word is longest. The constructor
 * normalises the list once, and FindNotGuessedLongestWord then compares guesses with it by exact
 * text, so both sides must keep the same case rule. The queries return copies and leave the board
 * unchanged.
 */
#include "Game/Domain/Dtos/Board.h"

#include <algorithm>

#include "Game/Domain/NoWordLeftError.h"
#include "Game/Domain/TileValidations.h"
#include "Platform/Text/Case.h"
#include "Platform/Text/Utf8.h"

namespace Korvane::Tallorin::Game::Domain::Dtos {

Board::Board(LetterGrid boardLetters, const std::vector<std::string>& words) : boardLetters_(std::move(boardLetters)) {
    wordDictionary_.reserve(words.size());
    // An empty entry (a trailing or doubled comma in the list) is no word: kept, it would accept an empty
    // submission as valid.
    for (const auto& word : words) {
        if (!word.empty()) wordDictionary_.push_back(Text::ToUpper(word));
    }
}

std::vector<Letter> Board::Find(std::string_view character) const {
    std::vector<Letter> found;
    for (const auto& letter : boardLetters_) {
        if (letter.MatchesWith(character)) found.push_back(letter);
    }
    return found;
}

std::vector<Letter> Board::Adjacents(const Letter& letter) const {
    std::vector<Letter> adjacents;
    for (const auto& other : boardLetters_) {
        if (TileValidations::IsAdjacent(letter.Tile, other.Tile)) adjacents.push_back(other);
    }
    return adjacents;
}

std::string Board::FindNotGuessedLongestWord(const std::vector<GuessSummary>& guessedWords) const {
    // Sorting pointers leaves the words themselves unmoved, so WordDictionary keeps its order.
    // They point into the member and must not outlive this call.
    std::vector<const std::string*> byLength;
    byLength.reserve(wordDictionary_.size());
    for (const auto& word : wordDictionary_) byLength.push_back(&word);
    // Lengths as the player's platform counts characters, in UTF-16 units.
    std::stable_sort(byLength.begin(), byLength.end(), [](const std::string* a, const std::string* b) {
        // The comparison is strict, so equal lengths are ties and keep their list order: lengths
        // 3, 5, 5 become the first 5, the second 5, then 3.
        return Text::Utf16Length(*a) > Text::Utf16Length(*b);
    });
    for (const std::string* word : byLength) {
        const bool guessed = std::any_of(guessedWords.begin(), guessedWords.end(),
                                         [word](const GuessSummary& summary) { return summary.Word() == *word; });
        if (!guessed) return *word;
    }
    // An empty dictionary also ends here.
    throw NoWordLeftError();
}

}  // namespace Korvane::Tallorin::Game::Domain::Dtos
