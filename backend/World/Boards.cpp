/*
 * Draws random letter boards and finds which words of a language's list can be traced on them.
 * Make drives the rest: DrawCells gives the cell texts, Board::Letters turns them into the game's
 * letters, and WordsOn tries the list against those. The draw with the most words wins. Every
 * random choice advances the caller's engine.
 */
#include "backend/World/Boards.h"

#include <algorithm>

#include "Game/Domain/BoardBuilder.h"
#include "Game/Domain/BoardPathFinder.h"
#include "Game/Domain/Dtos/Board.h"
#include "Game/Domain/LanguageDistributions.h"
#include "Platform/Text/Ascii.h"

namespace Korvane::Backend {

namespace {

namespace Game = Tallorin::Game::Domain;

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += ',';
        text += parts[i];
    }
    return text;
}

// A letter worth 1 point is drawn twelve times as often as one worth 10 or more.
int Weight(int points) {
    // Integer division: 1 point gives 12, 5 points give 2, and 7 or more give 1. The inner max
    // prevents a division by zero, the outer one a weight of 0, which would keep a letter worth
    // over 12 from ever being drawn.
    return std::max(1, 12 / std::max(1, points));
}

}  // namespace

nlohmann::json Board::ToJson() const {
    return {{"board", Joined(Cells)}, {"board_words", Joined(Words)}, {"bonus", ""}};
}

Game::LetterGrid Board::Letters() const {
    return Game::BoardBuilder::CreateLetters(Cells, Game::LanguageDistributions::GetForLanguage(Language), Boards::Size);
}

bool Board::HasWord(std::string_view upperWord) const {
    // The binary search relies on the byte order that WordsOn leaves; Words filled in another
    // order would give false misses.
    return std::binary_search(Words.begin(), Words.end(), upperWord, std::less<>());
}

namespace Boards {

std::vector<std::string> DrawCells(const Game::LetterScores& letterScores, std::mt19937_64& random) {
    std::vector<std::string> letters;
    std::vector<int> weights;
    for (const auto& [letter, points] : letterScores) {
        letters.push_back(letter);
        weights.push_back(Weight(points));
    }
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
    std::vector<std::string> cells;
    for (int i = 0; i < Size * Size; ++i) cells.push_back(letters[pick(random)]);

    // A few bonus codes, on cells of their own: letter bonuses more often than word bonuses, one triple word at most.
    static const char* const codes[] = {"DL", "TL", "DW", "TW"};
    // Out of ten picks on average four are DL, three TL, two DW and one TW.
    std::discrete_distribution<int> code({4, 3, 2, 1});
    std::vector<int> order(cells.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // Taking the first places of a shuffled order keeps two codes off the same cell.
    std::shuffle(order.begin(), order.end(), random);
    const int bonuses = std::uniform_int_distribution<int>(2, 4)(random);
    bool tripleWord = false;
    for (int i = 0; i < bonuses; ++i) {
        int chosen = code(random);
        // A second TW becomes DL, so the number of bonuses stays as drawn.
        if (chosen == 3 && tripleWord) chosen = 0;
        tripleWord = tripleWord || chosen == 3;
        cells[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])] += std::string(":") + codes[chosen];
    }
    return cells;
}

std::vector<std::string> WordsOn(const WordList& list, const Game::LetterGrid& letters) {
    std::string characters;
    for (const auto& letter : letters) characters += letter.Character;
    const std::uint64_t onBoard = list.LettersOf(characters);
    const Game::BoardPathFinder finder(Game::Dtos::Board(letters, {}));
    std::vector<std::string> words;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        // A cheap test before the path search: a word with a letter that the board lacks cannot be
        // traced. Passing it says nothing yet about neighbouring cells.
        if ((list.Letters(i) & ~onBoard) != 0) continue;
        const std::string_view word = list.Word(i);
        if (!finder.FindWordLetters(word).empty()) words.emplace_back(word);
    }
    std::sort(words.begin(), words.end());
    return words;
}

Board Make(std::string_view language, std::mt19937_64& random) {
    const std::string code = Text::ToLowerAscii(language);
    const auto& letterScores = Game::LanguageDistributions::GetForLanguage(code);
    const WordList& list = WordLists::ForLanguage(code);
    Board best{code, {}, {}};
    // Draws of 12, 25 and 31 words stop after the third; six draws below 30 still yield a board,
    // the best of them.
    for (int draw = 0; draw < Draws && (draw == 0 || best.Words.size() < FewestWords); ++draw) {
        Board board{code, DrawCells(letterScores, random), {}};
        board.Words = WordsOn(list, board.Letters());
        // The first draw is taken even with no words, or best would be left without cells. On a
        // tie the earlier draw stays.
        if (draw == 0 || board.Words.size() > best.Words.size()) best = std::move(board);
    }
    return best;
}

}  // namespace Boards

}  // namespace Korvane::Backend
