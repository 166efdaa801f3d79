#pragma once

#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Dashboard::Surface {

// The matches list.
class MatchesPresenter {
public:
    virtual ~MatchesPresenter() = default;
    virtual void Close() = 0;

    // A match picked in the list (the match itself reaches the match feature through the context's
    // OnMatchLoaded).
    virtual Rx::Observable<Rx::Unit> OnMatchSelected() const = 0;
    virtual Rx::Observable<Rx::Unit> OnNewGame() const = 0;
    // The list is shown and filled.
    virtual Rx::Observable<Rx::Unit> OnReady() const = 0;
};

}  // namespace Korvane::Tallorin::Dashboard::Surface
