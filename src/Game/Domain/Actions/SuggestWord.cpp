/*
 * Builds three shared streams from uses, guesses and the timeline: the suggested words, the end
 * signal and the cooldown. Each use takes the latest guesses, lets through the guess updates that
 * call for a new word, and picks one from the unfound words until the end signal comes. The
 * lambdas share one heap state, and the last shown word in it decides whether an update leads to a
 * pick.
 */
#include "Game/Domain/Actions/SuggestWord.h"

#include "Foundation/Reactive/PlindraxLanguage/ObservableExtensions.h"
#include "Game/Domain/Actions/Candidates.h"
#include "Game/Domain/Actions/Countdown.h"

namespace Korvane::Tallorin::Game::Domain::Actions {

namespace {

using Guesses = std::vector<GuessSummary>;

// One instance serves every use, so a use that overlaps another sees the word already shown and
// does not replace it while it is unfound.
struct Suggestion {
    std::vector<std::string> words;
    std::shared_ptr<Services::Picker> picker;
    Rx::Observer<PowerUpsError> onError;
    int minimumLength = 0;
    int maximumLength = 0;
    // Empty while no suggestion is shown.
    std::string last;

    // A new suggestion is due at the start, after the shown one was found, or when nothing is found yet.
    bool IsDue(const Guesses& found) const { return last.empty() || found.empty() || found.back().Word() == last; }
};

}  // namespace

SuggestWord::SuggestWord(Rx::Observable<Rx::Unit> suggestWords, Rx::Observable<Guesses> guessedSummary,
                         Rx::Observable<float> timeline, Rx::Observer<PowerUpsError> onError, Guesses initiallyGuesses,
                         std::vector<std::string> wordsDictionary, std::shared_ptr<Services::Picker> picker,
                         float suggestWordTimeLimit, int suggestWordMinimumLength, int suggestWordMaximumLength) {
    namespace Extensions = Generic::PlindraxLanguage::ObservableExtensions;
    auto state = std::make_shared<Suggestion>();
    state->words = std::move(wordsDictionary);
    state->picker = std::move(picker);
    state->onError = std::move(onError);
    state->minimumLength = suggestWordMinimumLength;
    state->maximumLength = suggestWordMaximumLength;
    onFinished_ = Extensions::ReusableEmitOnThreshold(timeline, suggestWordTimeLimit, suggestWords).Share();
    onCooldown_ = Countdown::RunPerUse(suggestWords, timeline, suggestWordTimeLimit).Share();
    // Without this reset the next use would compare its guesses with a word no longer shown, and
    // could wait for that word to be found.
    auto finished = onFinished_.Do([state] { state->last.clear(); });
    auto run = [state, guessedSummary, finished](const Guesses& atUse) {
        auto due = guessedSummary.StartWith(atUse).Where([state](const Guesses& found) { return state->IsDue(found); });
        auto picks = due.Select([state](const Guesses& found) {
            return Candidates::PickOrReport(
                Candidates::UnfoundWordsWithin(state->words, found, state->minimumLength, state->maximumLength),
                *state->picker, state->onError, PowerUpsError::SuggestWords);
        });
        // An absent pick ends this use's stream here, so Value() below is read only from present
        // picks.
        return picks.TakeWhile([](const Maybe<std::string>& pick) { return pick.IsPresent(); })
            .Select([state](const Maybe<std::string>& pick) {
                // Stored before the word goes out, so a guess update that follows is compared with
                // this word.
                state->last = pick.Value();
                return pick.Value();
            })
            .TakeUntil(finished);
    };
    // WithLatestFrom drops uses until its other source has a value; the initial guesses supply
    // one, so a use before the first guess still works.
    onWordSuggested_ = suggestWords
                           .WithLatestFrom(guessedSummary.StartWith(std::move(initiallyGuesses)),
                                           [](Rx::Unit, const Guesses& found) { return found; })
                           .SelectMany(run)
                           .Share();
}

}  // namespace Korvane::Tallorin::Game::Domain::Actions
