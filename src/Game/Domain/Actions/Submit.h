#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Domain/Dtos/Tile.h"
#include "Game/Domain/GuessSummary.h"
#include "Game/Domain/Score.h"
#include "Game/Domain/Word.h"
#include "Game/Domain/WordSubmitted.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Game::Domain::Actions {

// Judges every submitted word against the board's word list and the words found so far, and keeps the score.
class Submit {
public:
    // Each element of `submit` is the list of words accepted at the moment of the gesture; it is paired with the
    // latest word of `currentWord` (the empty word before any). The caller must deliver a submit here before the
    // same submit restarts the traced word.
    Submit(Rx::Observable<std::vector<GuessSummary>> submit, Rx::Observable<Word> currentWord,
           std::vector<GuessSummary> initialGuesses, const std::vector<std::string>& dictionary,
           std::shared_ptr<Domain::Score> score);

    // The empty selection, once per submit.
    const Rx::Observable<std::vector<Dtos::Tile>>& OnTilesReset() const { return onTilesReset_; }
    // The verdict of every submit.
    const Rx::Observable<WordSubmitted>& OnGuessResult() const { return onGuessResult_; }
    // The initial words, then the accepted words after every valid submit.
    const Rx::Observable<std::vector<GuessSummary>>& OnGuessSummaryUpdated() const { return onGuessSummaryUpdated_; }
    // Shared: each accepted word.
    const Rx::Observable<Word>& OnWordGuessed() const { return onWordGuessed_; }
    // Shared: the round total after each accepted word, doubled amounts included.
    const Rx::Observable<int>& OnScoreUpdated() const { return onScoreUpdated_; }

private:
    Rx::Observable<std::vector<Dtos::Tile>> onTilesReset_;
    Rx::Observable<WordSubmitted> onGuessResult_;
    Rx::Observable<std::vector<GuessSummary>> onGuessSummaryUpdated_;
    Rx::Observable<Word> onWordGuessed_;
    Rx::Observable<int> onScoreUpdated_;
};

}  // namespace Korvane::Tallorin::Game::Domain::Actions
