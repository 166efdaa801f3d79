#pragma once

#include <memory>

#include "Game/Domain/Score.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Game::Domain::Actions {

// The double-score power-up: accepted words count twice for `timeLimit` seconds of game time from each use.
// A second use while one runs starts a second countdown, and the end of the first one already ends the effect.
class DoubleScore {
public:
    DoubleScore(Rx::Observable<Rx::Unit> doubleScore, Rx::Observable<float> timeline,
                std::shared_ptr<Domain::Score> score, float timeLimit);
    ~DoubleScore();
    DoubleScore(const DoubleScore&) = delete;
    DoubleScore& operator=(const DoubleScore&) = delete;

    // Shared: each use, after the score counts double.
    const Rx::Observable<Rx::Unit>& OnActivated() const { return onActivated_; }
    // Shared: the end of each use's countdown, after the score counts single again.
    const Rx::Observable<Rx::Unit>& OnDeactivated() const { return onDeactivated_; }
    // Shared: each use's elapsed game time, from 0, cut at the first deactivation after the use.
    const Rx::Observable<float>& OnCooldown() const { return onCooldown_; }

private:
    Rx::Observable<Rx::Unit> onActivated_;
    Rx::Observable<Rx::Unit> onDeactivated_;
    Rx::Observable<float> onCooldown_;
    // The action listens to its own switch and end, so that the score is doubled and restored whoever listens.
    Rx::CompositeDisposable own_;
};

}  // namespace Korvane::Tallorin::Game::Domain::Actions
