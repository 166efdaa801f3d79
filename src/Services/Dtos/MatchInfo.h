#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Korvane::Tallorin::Services::Dtos {

// Who a new match is against; id 0 or the random flag asks for a random opponent.
struct Opponent {
    std::int64_t Id = 0;
    bool IsRandom = false;

    static Opponent Create(std::int64_t id) { return {id, false}; }
    static Opponent CreateRandom() { return {0, true}; }
    friend bool operator==(const Opponent&, const Opponent&) = default;
};

// A match to start: its board language and its opponent.
struct MatchInfo {
    std::string Language;
    Dtos::Opponent Opponent;

    static MatchInfo Create(std::string language, Dtos::Opponent opponent) { return {std::move(language), opponent}; }
    friend bool operator==(const MatchInfo&, const MatchInfo&) = default;
};

}  // namespace Korvane::Tallorin::Services::Dtos
