/*
 * Finds the longest word that is still unfound and traceable, and publishes its tiles at each use.
 * The same search, run on each new list of found words, tells when nothing is left to mark. The
 * latest marked word is also compared with the newest found word to tell when the player has got
 * it.
 */
#include "Game/Domain/Actions/MarkWord.h"

#include <string>

#include "Foundation/Reactive/PlindraxLanguage/ObservableExtensions.h"
#include "Game/Domain/NoWordLeftError.h"
#include "Platform/Maybe.h"

namespace Korvane::Tallorin::Game::Domain::Actions {

namespace {

using Letters = std::vector<Letter>;

// The letters of the longest word not found yet that can be traced on the board.
Maybe<Letters> LongestUnfoundPath(const Dtos::Board& board, const BoardPathFinder& pathFinder,
                                  std::vector<GuessSummary> passedOver) {
    // Each turn either returns a path or adds an untraceable word to the local copy of the list,
    // so that the next query moves on to another word. If the longest word has no path and the
    // second longest has one, the second turn returns it.
    while (true) {
        std::string word;
        try {
            word = board.FindNotGuessedLongestWord(passedOver);
        } catch (const NoWordLeftError&) {
            // Running out of words is an ordinary result here, so the exception becomes an empty
            // value and does not reach the streams.
            return {};
        }
        Letters letters = pathFinder.FindWordLetters(word);
        if (!letters.empty()) return letters;
        // The entry only serves to exclude the word from the next query; the list is a by-value
        // parameter, so the caller's found words stay unchanged.
        passedOver.emplace_back(std::move(word), 0);
    }
}

std::string Read(const Letters& letters) {
    std::string text;
    for (const auto& letter : letters) text += letter.Character;
    return text;
}

}  // namespace

MarkWord::MarkWord(Rx::Observable<Rx::Unit> markWord, Rx::Observable<std::vector<GuessSummary>> guessedSummary,
                   std::vector<GuessSummary> initiallyGuesses, const Dtos::Board& board,
                   std::shared_ptr<const BoardPathFinder> pathFinder) {
    // The streams run after the constructor has returned, when the referenced board may be gone,
    // so they share a copy.
    auto sharedBoard = std::make_shared<const Dtos::Board>(board);
    // The initial words are copied here because the next stream moves them away; swapping the two
    // statements would leave this one with a moved-from list.
    onNoWordLeft_ = guessedSummary.StartWith(initiallyGuesses)
                        .Where([sharedBoard, pathFinder](const std::vector<GuessSummary>& found) {
                            return !LongestUnfoundPath(*sharedBoard, *pathFinder, found).IsPresent();
                        })
                        .Take(1)
                        .AsUnit()
                        .Share();
    // Sharing lets the tiles and the comparison below use the same search result for each use.
    auto marked = Generic::PlindraxLanguage::ObservableExtensions::SelectMany(
                      markWord.WithLatestFrom(guessedSummary.StartWith(std::move(initiallyGuesses)),
                                              [](Rx::Unit, const std::vector<GuessSummary>& found) { return found; }),
                      [sharedBoard, pathFinder](const std::vector<GuessSummary>& found) {
                          return LongestUnfoundPath(*sharedBoard, *pathFinder, found);
                      })
                      .Share();
    onMarkedTiles_ = marked
                         .Select([](const Letters& letters) {
                             std::vector<Dtos::Tile> tiles;
                             tiles.reserve(letters.size());
                             for (const auto& letter : letters) tiles.push_back(letter.Tile);
                             return tiles;
                         })
                         .Share();
    // The emptiness test must come first because back() on an empty vector is undefined. Only the
    // last entry counts: after a mark, a list that has the marked word further up does not match.
    onMarkWordGuessed_ =
        guessedSummary.Where([](const std::vector<GuessSummary>& found) { return !found.empty(); })
            .WithLatestFrom(marked.Select(Read), [](const std::vector<GuessSummary>& found,
                                                    const std::string& word) { return found.back().Word() == word; })
            .Where([](bool guessed) { return guessed; })
            .AsUnit()
            .Share();
}

}  // namespace Korvane::Tallorin::Game::Domain::Actions
