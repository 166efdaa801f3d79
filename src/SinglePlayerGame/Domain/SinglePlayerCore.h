#pragma once

#include <memory>

#include "Game/Domain/Actions/Timer.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::SinglePlayerGame::Domain {

// The goal of a quest game: the first total at or above the target stops the clock and is reported, once. A
// later total changes nothing, since the game is already won.
class CompleteByScore {
public:
    CompleteByScore(std::shared_ptr<Game::Domain::Actions::Timer> timer, Rx::Observable<int> score, int targetScore);

    // Shared.
    const Rx::Observable<Rx::Unit>& OnScoreReached() const { return onScoreReached_; }

private:
    Rx::Observable<Rx::Unit> onScoreReached_;
};

// The extra time of a continue, added to the clock's limit for each unit.
class ExtendTime {
public:
    ExtendTime(Rx::Observable<Rx::Unit> extraTime, std::shared_ptr<Game::Domain::Actions::Timer> timer,
               int extraSeconds);
    ~ExtendTime();
    ExtendTime(const ExtendTime&) = delete;
    ExtendTime& operator=(const ExtendTime&) = delete;

private:
    Rx::Disposable subscription_;
};

// The rules a quest game adds to a round: its goal score and the extra time of a continue.
class SinglePlayerCore {
public:
    SinglePlayerCore(std::shared_ptr<Game::Domain::Actions::Timer> timer, int goal, int extraTime);

    // The round's total after each change.
    Rx::Observer<int> UpdateScore() const { return updateScore_.AsObserver(); }
    // A continue was granted.
    Rx::Observer<Rx::Unit> ExtraTime() const { return extraTime_.AsObserver(); }
    // The goal was reached, the clock is stopped.
    const Rx::Observable<Rx::Unit>& OnScoreCompleted() const { return completeByScore_.OnScoreReached(); }
    // The clock's own warning, 0.1 s before the limit.
    const Rx::Observable<Rx::Unit>& OnBeforeTimeIsUp() const { return timer_->OnBeforeTimeIsUp(); }

private:
    std::shared_ptr<Game::Domain::Actions::Timer> timer_;
    Rx::Subject<int> updateScore_;
    Rx::Subject<Rx::Unit> extraTime_;
    CompleteByScore completeByScore_;
    ExtendTime extendTime_;
};

}  // namespace Korvane::Tallorin::SinglePlayerGame::Domain
