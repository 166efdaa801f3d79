/*
 * Narrows a word list to what may still be offered, then has the picker choose one survivor or
 * reports an error when none is left. The filter tests length first and the caller's predicate
 * last, so the predicate only sees unfound words of a fitting length.
 */
#include "Game/Domain/Actions/Candidates.h"

#include <algorithm>

#include "Platform/Text/Utf8.h"

namespace Korvane::Tallorin::Game::Domain::Actions::Candidates {

std::vector<std::string> UnfoundWordsWithin(const std::vector<std::string>& words,
                                            const std::vector<GuessSummary>& found, int minimumLength,
                                            int maximumLength,
                                            const std::function<bool(const std::string&)>& eligible) {
    std::vector<std::string> candidates;
    for (const auto& word : words) {
        // The signed type keeps both comparisons signed, so a negative bound is not converted to a
        // huge unsigned value.
        const auto length = static_cast<long long>(Text::Utf16Length(word));
        if (length < minimumLength || length > maximumLength) continue;
        const bool isFound = std::any_of(found.begin(), found.end(),
                                         [&word](const GuessSummary& summary) { return summary.Word() == word; });
        // An empty predicate, the default, admits the word; calling it without this check would
        // throw std::bad_function_call.
        if (isFound || (eligible && !eligible(word))) continue;
        candidates.push_back(word);
    }
    return candidates;
}

Maybe<std::string> PickOrReport(const std::vector<std::string>& candidates, Services::Picker& picker,
                                const Rx::Observer<PowerUpsError>& onError, PowerUpsError error) {
    if (candidates.empty()) {
        onError.OnNext(error);
        return {};
    }
    return picker.GetAWordFrom(candidates);
}

}  // namespace Korvane::Tallorin::Game::Domain::Actions::Candidates
