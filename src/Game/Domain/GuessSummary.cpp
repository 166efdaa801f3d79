/*
 * Compares, hashes and prints words found in a round. Text and score feed both equality and hash,
 * while tiles can only narrow equality, so equal summaries hash alike.
 */
#include "Game/Domain/GuessSummary.h"

#include <algorithm>

namespace Korvane::Tallorin::Game::Domain {

GuessSummary::GuessSummary(std::string word, std::vector<Dtos::Tile> tiles, int score)
    : word_(std::move(word)), tiles_(std::move(tiles)), score_(score) {}

GuessSummary::GuessSummary(std::string word, int score) : word_(std::move(word)), score_(score) {}

bool operator==(const GuessSummary& a, const GuessSummary& b) {
    if (a.word_ != b.word_ || a.score_ != b.score_) return false;
    // One side without tiles is enough: two summaries of the same word on conflicting tiles both
    // equal a tile-less one, though not each other.
    if (a.tiles_.IsAbsent() || b.tiles_.IsAbsent()) return true;
    const auto& left = a.tiles_.Value();
    const auto& right = b.tiles_.Value();
    // The shorter length keeps the read inside both lists; an empty list agrees with any other.
    const std::size_t shorter = std::min(left.size(), right.size());
    return std::equal(left.begin(), left.begin() + static_cast<std::ptrdiff_t>(shorter), right.begin());
}

std::string ToString(const GuessSummary& summary) {
    return summary.Word();
}

}  // namespace Korvane::Tallorin::Game::Domain

std::size_t std::hash<Korvane::Tallorin::Game::Domain::GuessSummary>::operator()(
    const Korvane::Tallorin::Game::Domain::GuessSummary& summary) const noexcept {
    // The multiplication binds before the ^, so only the text hash is scaled.
    return std::hash<std::string>{}(summary.Word()) * 397 ^ std::hash<int>{}(summary.Score());
}
