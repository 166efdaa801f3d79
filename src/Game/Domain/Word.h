#pragma once

#include <array>
#include <string>
#include <vector>

#include "Game/Domain/GuessSummary.h"
#include "Game/Domain/Letter.h"

namespace Korvane::Tallorin::Game::Domain {

// A word traced on the board: its letters, first tile first, the text they read and its score, both fixed
// when the word is built.
class Word {
public:
    // Points added for the number of tiles of a word (a "QU" tile counts once), not multiplied by word bonuses.
    static constexpr std::array<int, 17> LengthBonus = {0, 0, 0, 0, 2, 4, 8, 12, 18, 25, 30, 40, 50, 60, 70, 80, 90};

    Word() = default;
    explicit Word(std::vector<Letter> letters);
    static Word Empty() { return Word(); }

    const std::vector<Letter>& Letters() const { return letters_; }
    const std::string& Read() const { return read_; }
    int Score() const { return score_; }

    static int ScoreValue(const Word& word, bool isDoubleScore) {
        return word.Score() * PowerUpMultiplier(isDoubleScore);
    }
    static int PowerUpMultiplier(bool isDoubleScore) { return isDoubleScore ? 2 : 1; }

    // The summary always carries the undoubled score.
    GuessSummary ToGuessSummary() const;

private:
    std::vector<Letter> letters_;
    std::string read_;
    int score_ = 0;
};

}  // namespace Korvane::Tallorin::Game::Domain
