#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Korvane::Tallorin::Dashboard::Delivery::Presentation {

// A new game as the player asks for it: the opponent (0 is a random one), the board language, and the languages
// of the player's matches still waiting for an opponent. A random match cannot be asked for in a language in
// which one is already waiting; a friend can always be challenged.
struct NewGame {
    std::int64_t Id = 0;
    std::string Language;
    std::vector<std::string> MatchesWithRandomOpponentLanguages;

    static NewGame Create(std::int64_t id, std::string language, std::vector<std::string> languages) {
        return {id, std::move(language), std::move(languages)};
    }
    bool IsRandomOpponent() const { return Id == 0; }
    // Exact, case-sensitive comparison of the codes.
    bool HasMatchForLanguage() const {
        for (const auto& waiting : MatchesWithRandomOpponentLanguages) {
            if (waiting == Language) return true;
        }
        return false;
    }
    bool CanCreateMatch() const { return Id != 0 || !HasMatchForLanguage(); }

    friend bool operator==(const NewGame&, const NewGame&) = default;
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Presentation
