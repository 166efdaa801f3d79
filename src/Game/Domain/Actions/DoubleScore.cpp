/*
 * Switches double scoring on at each use and off when a countdown ends, and publishes both moments
 * along with the elapsed time.
 */
#include "Game/Domain/Actions/DoubleScore.h"

#include "Game/Domain/Actions/Countdown.h"

namespace Korvane::Tallorin::Game::Domain::Actions {

DoubleScore::DoubleScore(Rx::Observable<Rx::Unit> doubleScore, Rx::Observable<float> timeline,
                         std::shared_ptr<Domain::Score> score, float timeLimit) {
    onActivated_ = doubleScore.Do([score] { score->ActivateDoubleScore(); }).Share();
    onDeactivated_ =
        Countdown::EndPerUse(doubleScore, timeline, timeLimit).Do([score] { score->DeactivateDoubleScore(); }).Share();
    own_.Add(onActivated_.Subscribe());
    own_.Add(onDeactivated_.Subscribe());
    // The cut listens to the end of any use: with a limit of 10, uses at 0 and 6 both stop
    // reporting at 10, the second after only 4.
    auto run = Countdown::Run(timeline, timeLimit).TakeUntil(onDeactivated_);
    onCooldown_ = doubleScore.SelectMany([run](Rx::Unit) { return run; }).Share();
}

DoubleScore::~DoubleScore() {
    own_.Dispose();
}

}  // namespace Korvane::Tallorin::Game::Domain::Actions
