#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Domain/BoardPathFinder.h"
#include "Game/Domain/GrantedWordWithState.h"
#include "Game/Domain/GuessSummary.h"
#include "Game/Domain/Letter.h"
#include "Game/Domain/PowerUpsError.h"
#include "Game/Domain/Score.h"
#include "Game/Domain/Services/Picker.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Game::Domain::Actions {

// The grant-words power-up: for `timeLimit` seconds of game time from a use it offers random words not found
// yet, of the grant length range, one at a time; a word the player takes counts as found and the next one is
// offered. Only words that can be traced on the board are offered.
class GrantWord {
public:
    // Each element of `grantWords` is a use, carrying the words accepted at that moment.
    GrantWord(Rx::Observable<std::vector<GuessSummary>> grantWords,
              Rx::Observable<GrantedWordWithState> submitGrantedWord, Rx::Observable<float> timeLine,
              Rx::Observer<PowerUpsError> onError, std::vector<std::string> words,
              std::shared_ptr<Services::Picker> picker, std::shared_ptr<const BoardPathFinder> boardPathFinder,
              float timeLimit, std::shared_ptr<Domain::Score> score, int minimumLength, int maximumLength);

    // Shared: the letters of every word offered. With no word left, PowerUpsError::GrantWords goes to the error
    // observer once and nothing more is offered until the next use.
    const Rx::Observable<std::vector<Letter>>& OnWordGranted() const { return onWordGranted_; }
    // Shared: for every word taken while the power-up runs, the accepted words with that word appended. A word
    // that is already among the accepted words is not taken again.
    const Rx::Observable<std::vector<GuessSummary>>& OnSubmittedGrantedWord() const { return onSubmittedGrantedWord_; }
    // Shared: the end of each use's countdown. It must have a listener before a use, or it does not end that use.
    const Rx::Observable<Rx::Unit>& OnFinish() const { return onFinish_; }
    // Shared: each use's elapsed game time, cut at the next end.
    const Rx::Observable<float>& OnCoolDown() const { return onCoolDown_; }
    // Shared: the round total after every word taken, doubled while double score runs.
    const Rx::Observable<int>& OnScoreUpdated() const { return onScoreUpdated_; }
    // Shared: the own score of every word taken, never doubled.
    const Rx::Observable<int>& OnLastWordScore() const { return onLastWordScore_; }

private:
    Rx::Observable<std::vector<Letter>> onWordGranted_;
    Rx::Observable<std::vector<GuessSummary>> onSubmittedGrantedWord_;
    Rx::Observable<Rx::Unit> onFinish_;
    Rx::Observable<float> onCoolDown_;
    Rx::Observable<int> onScoreUpdated_;
    Rx::Observable<int> onLastWordScore_;
};

}  // namespace Korvane::Tallorin::Game::Domain::Actions
