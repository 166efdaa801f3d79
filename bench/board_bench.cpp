// Path finding and scoring over a board's whole word list, as the power-ups and the round do.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "Game/Domain/BoardBuilder.h"
#include "Game/Domain/BoardPathFinder.h"
#include "Game/Domain/LanguageDistributions.h"
#include "Game/Domain/TileValidations.h"
#include "Game/Domain/Word.h"

namespace {

using namespace Korvane::Tallorin::Game::Domain;

// MakeWordList splits this in half: 250 walks, then random strings until the list holds 500.
constexpr std::size_t kWords = 500;

Dtos::Board MakeBoard() {
    BoardData data;
    data.board = "s,t,a,r,e,qu:DL,i,n,g,o:TW,l,d,e,a:TL,c,h";
    data.board_words = "";
    return BoardBuilder::CreateBoard(data, LanguageDistributions::GetForLanguage("en"), 4);
}

// Half of the list are random walks on the board (traceable, 3 to 9 tiles), half random letter strings of
// the same lengths, most of which cannot be traced: a board's list holds both kinds for the finder.
std::vector<std::string> MakeWordList(const Dtos::Board& board) {
    // The fixed seed gives both benchmarks the same list on each run, so their figures can be
    // compared. Both halves draw from this one generator, so a change to the walks also changes
    // the random strings.
    std::mt19937 random(20240501);
    const auto& cells = board.BoardLetters().Cells();
    std::vector<std::string> words;
    while (words.size() < kWords / 2) {
        // The remainder is 0 to 6, so the length is 3 to 9.
        const std::size_t length = 3 + random() % 7;
        std::vector<std::size_t> path = {random() % cells.size()};
        while (path.size() < length) {
            std::vector<std::size_t> next;
            for (std::size_t j = 0; j < cells.size(); ++j) {
                bool used = false;
                for (std::size_t p : path) used = used || p == j;
                if (!used && TileValidations::IsAdjacent(cells[path.back()].Tile, cells[j].Tile)) next.push_back(j);
            }
            // A walk with no free neighbour left keeps the tiles it has, so it can end shorter
            // than the length drawn.
            if (next.empty()) break;
            path.push_back(next[random() % next.size()]);
        }
        std::string word;
        // A cell's text is appended whole, so a cell such as qu makes the word longer than its
        // path.
        for (std::size_t p : path) word += cells[p].Character;
        words.push_back(word);
    }
    while (words.size() < kWords) {
        const std::size_t length = 3 + random() % 7;
        std::string word;
        for (std::size_t i = 0; i < length; ++i) word += static_cast<char>('A' + random() % 26);
        words.push_back(word);
    }
    return words;
}

// Called after the timed loop, when the iteration count is final. The inverted rate is seconds a
// word: 1000 passes over 500 words in 0.5 s are 500000 words, so per_word is 0.000001 s.
void PerWord(benchmark::State& state, std::size_t words) {
    const auto processed = static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(words);
    state.SetItemsProcessed(processed);
    state.counters["per_word"] =
        benchmark::Counter(static_cast<double>(processed), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FindWordLettersOfEveryWord(benchmark::State& state) {
    const Dtos::Board board = MakeBoard();
    const std::vector<std::string> words = MakeWordList(board);
    const BoardPathFinder finder(board);
    std::size_t found = 0;
    for (auto _ : state) {
        for (const auto& word : words) {
            auto letters = finder.FindWordLetters(word);
            found += letters.empty() ? 0 : 1;
            benchmark::DoNotOptimize(letters);
        }
    }
    // The sum over the passes is brought back to one pass: 2600 paths in 10 passes report 260.
    state.counters["found"] = static_cast<double>(found / static_cast<std::size_t>(state.iterations()));
    PerWord(state, words.size());
}
BENCHMARK(BM_FindWordLettersOfEveryWord);

// Builds the word of each traced path, which fixes its text and score.
void BM_ScoreEveryTracedWord(benchmark::State& state) {
    const Dtos::Board board = MakeBoard();
    const std::vector<std::string> words = MakeWordList(board);
    const BoardPathFinder finder(board);
    // Paths are found before the timed loop and words without one are dropped, so the loop times
    // building and scoring alone.
    std::vector<std::vector<Letter>> traced;
    for (const auto& word : words) {
        auto letters = finder.FindWordLetters(word);
        if (!letters.empty()) traced.push_back(std::move(letters));
    }
    for (auto _ : state) {
        for (const auto& letters : traced) {
            Word word(letters);
            benchmark::DoNotOptimize(word.Score());
        }
    }
    PerWord(state, traced.size());
}
BENCHMARK(BM_ScoreEveryTracedWord);

}  // namespace
