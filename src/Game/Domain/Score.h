#pragma once

#include "Game/Domain/Word.h"

namespace Korvane::Tallorin::Game::Domain {

// The running total of one round, shared by everything that adds words to it; while the double-score
// power-up runs, every word added counts twice.
class Score {
public:
    // Returns the new total.
    int Add(const Word& word) {
        total_ += Word::ScoreValue(word, doubleScoreIsActive_);
        return total_;
    }
    void ActivateDoubleScore() { doubleScoreIsActive_ = true; }
    void DeactivateDoubleScore() { doubleScoreIsActive_ = false; }

    int Total() const { return total_; }
    bool DoubleScoreIsActive() const { return doubleScoreIsActive_; }
    int ScoreMultiplier() const { return Word::PowerUpMultiplier(doubleScoreIsActive_); }
    int DoubleScoreMultiplier() const { return ScoreMultiplier(); }

private:
    int total_ = 0;
    bool doubleScoreIsActive_ = false;
};

}  // namespace Korvane::Tallorin::Game::Domain
