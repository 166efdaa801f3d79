#pragma once

#include <cstdint>

#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Dashboard::Surface {

// The opponent selector, opened from the home or the matches tab.
class OpponentSelectorPresenter {
public:
    virtual ~OpponentSelectorPresenter() = default;
    virtual void PresentFromDashboard() = 0;
    virtual void PresentFromMatches() = 0;
    virtual void Close() = 0;
    // Empties the opponent grid.
    virtual void ClearOpponentSelector() = 0;

    // The chosen opponent's id, 0 for a random one.
    virtual Rx::Observable<std::int64_t> OnNewGame() const = 0;
    virtual Rx::Observable<Rx::Unit> OnStories() const = 0;
    virtual Rx::Observable<Rx::Unit> OnBackToMatches() const = 0;
    virtual Rx::Observable<Rx::Unit> OnBackToDashboard() const = 0;
};

}  // namespace Korvane::Tallorin::Dashboard::Surface
