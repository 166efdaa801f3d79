#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Domain/GuessSummary.h"
#include "Game/Domain/PowerUpsError.h"
#include "Game/Domain/Services/Picker.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Game::Domain::Actions {

// The suggest-words power-up: shows a random word not found yet, of the suggest length range, and a new one
// each time the player finds the one shown, until `suggestWordTimeLimit` seconds of game time have passed.
class SuggestWord {
public:
    SuggestWord(Rx::Observable<Rx::Unit> suggestWords, Rx::Observable<std::vector<GuessSummary>> guessedSummary,
                Rx::Observable<float> timeline, Rx::Observer<PowerUpsError> onError,
                std::vector<GuessSummary> initiallyGuesses, std::vector<std::string> wordsDictionary,
                std::shared_ptr<Services::Picker> picker, float suggestWordTimeLimit, int suggestWordMinimumLength,
                int suggestWordMaximumLength);

    // Shared: every suggestion. With no word left to suggest, PowerUpsError::SuggestWords goes to the error
    // observer once and that use suggests nothing more.
    const Rx::Observable<std::string>& OnWordSuggested() const { return onWordSuggested_; }
    // Shared: a unit each time the game time since the latest use passes another `suggestWordTimeLimit` seconds.
    // It must have a listener before a use, or it does not count from that use.
    const Rx::Observable<Rx::Unit>& OnFinished() const { return onFinished_; }
    // Shared: each use's whole countdown run, final value included.
    const Rx::Observable<float>& OnCooldown() const { return onCooldown_; }

private:
    Rx::Observable<std::string> onWordSuggested_;
    Rx::Observable<Rx::Unit> onFinished_;
    Rx::Observable<float> onCooldown_;
};

}  // namespace Korvane::Tallorin::Game::Domain::Actions
