#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "Game/Domain/Dtos/Tile.h"
#include "Platform/Maybe.h"

namespace Korvane::Tallorin::Game::Domain {

// One word found in a round: its text as read from its tiles, the tiles it was traced on, and its own
// score, never doubled by the double-score power-up.
class GuessSummary {
public:
    GuessSummary(std::string word, std::vector<Dtos::Tile> tiles, int score);
    // A word of a past round, known only by its text and score: it has no tiles.
    GuessSummary(std::string word, int score);

    const std::string& Word() const { return word_; }
    const Maybe<std::vector<Dtos::Tile>>& Tiles() const { return tiles_; }
    int Score() const { return score_; }

    // Same text and score, and the tiles agree over the shorter of the two sequences (no tiles agree with
    // any), so that a word of a past round equals the same word traced on the board.
    friend bool operator==(const GuessSummary& a, const GuessSummary& b);

private:
    std::string word_;
    Maybe<std::vector<Dtos::Tile>> tiles_;
    int score_ = 0;
};

std::string ToString(const GuessSummary& summary);

}  // namespace Korvane::Tallorin::Game::Domain

// The tiles do not take part: summaries that are equal may differ in their tiles.
template <>
struct std::hash<Korvane::Tallorin::Game::Domain::GuessSummary> {
    std::size_t operator()(const Korvane::Tallorin::Game::Domain::GuessSummary& summary) const noexcept;
};
