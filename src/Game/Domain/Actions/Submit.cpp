/*
 * Judges each submit by pairing the list it carries with the latest traced word. The verdict goes
 * out for every submit, while valid guesses alone go on to update the found words, announce the
 * word and add to the score.
 */
#include "Game/Domain/Actions/Submit.h"

#include "Game/Domain/Attempt.h"
#include "Game/Domain/AttemptValidator.h"
#include "Game/Domain/Guess.h"
#include "Game/Domain/GuessValidator.h"

namespace Korvane::Tallorin::Game::Domain::Actions {

Submit::Submit(Rx::Observable<std::vector<GuessSummary>> submit, Rx::Observable<Word> currentWord,
               std::vector<GuessSummary> initialGuesses, const std::vector<std::string>& dictionary,
               std::shared_ptr<Domain::Score> score) {
    onTilesReset_ = submit.Select([](const std::vector<GuessSummary>&) { return std::vector<Dtos::Tile>{}; });
    auto validator = std::make_shared<const AttemptValidator>(dictionary);
    // One validation per submit, whoever listens.
    auto guesses = submit
                       .WithLatestFrom(currentWord.StartWith(Word::Empty()),
                                       [validator](const std::vector<GuessSummary>& guessed, const Word& word) {
                                           return validator->ToGuess(Attempt::Create(guessed, word));
                                       })
                       .Share();
    onGuessResult_ = guesses.Select(Guess::Result);
    auto valid = guesses.Where(Guess::IsValid);
    // The initial list is put in front for each subscriber, so a late one receives it first and
    // not the current list.
    onGuessSummaryUpdated_ = valid.Select(Guess::ToGuessSummaries).StartWith(std::move(initialGuesses));
    onWordGuessed_ = GuessValidator::ProcessGuess(valid).Share();
    // The score changes inside this Select, so a word is added only while someone listens to the
    // total. Share keeps a second listener from adding the same word twice.
    onScoreUpdated_ =
        onWordGuessed_.Select([score = std::move(score)](const Word& word) { return score->Add(word); }).Share();
}

}  // namespace Korvane::Tallorin::Game::Domain::Actions
