#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Game/Domain/GuessSummary.h"
#include "Game/Domain/PowerUpsError.h"
#include "Game/Domain/Services/Picker.h"
#include "Platform/Maybe.h"
#include "Platform/Rx/Rx.h"

// The choice of a word that the suggest-words and grant-words power-ups offer.
namespace Korvane::Tallorin::Game::Domain::Actions::Candidates {

// The board's words, in list order, that are not among the found words (exact text) and whose length in
// characters, as the player's platform counts them, is within [minimumLength, maximumLength].
std::vector<std::string> UnfoundWordsWithin(const std::vector<std::string>& words,
                                            const std::vector<GuessSummary>& found, int minimumLength,
                                            int maximumLength,
                                            const std::function<bool(const std::string&)>& eligible = {});

// The picker's choice; with no candidate, `error` goes to `onError` once and nothing is chosen.
Maybe<std::string> PickOrReport(const std::vector<std::string>& candidates, Services::Picker& picker,
                                const Rx::Observer<PowerUpsError>& onError, PowerUpsError error);

}  // namespace Korvane::Tallorin::Game::Domain::Actions::Candidates
