/*
 * Pairs the traced text with its score as one value that can be compared; a default one has empty
 * text and score 0.
 */
#pragma once

#include <string>

namespace Korvane::Tallorin::Game::Domain {

// The word being traced and its current score.
class WordUpdated {
public:
    WordUpdated() = default;
    WordUpdated(std::string word, int score) : read_(std::move(word)), scoreValue_(score) {}

    const std::string& Read() const { return read_; }
    int ScoreValue() const { return scoreValue_; }

    // Compares both fields, so the same text with another score is a different update.
    friend bool operator==(const WordUpdated&, const WordUpdated&) = default;

private:
    std::string read_;
    int scoreValue_ = 0;
};

}  // namespace Korvane::Tallorin::Game::Domain
