/*
 * Turns a quest score into a share of the goal and hands it to the score bar together with the
 * time service's timeline.
 */
#include "Game/Delivery/Presentation/SinglePlayerScorePresenter.h"

#include "Game/Delivery/Presentation/GameScorePresenter.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {

SinglePlayerScorePresenter::SinglePlayerScorePresenter(std::shared_ptr<Engine::ScoreBar> scoreBarView,
                                                       std::shared_ptr<Engine::HeaderView> headerView,
                                                       std::shared_ptr<Shell::Registry::TimeService> timeService)
    : scoreBarView_(std::move(scoreBarView)),
      headerView_(std::move(headerView)),
      timeService_(std::move(timeService)) {}

void SinglePlayerScorePresenter::Show() {
    scoreBarView_->Show();
    headerView_->Show();
}

// Reads the goal at the time of the call: changing it through SetQuestGoal does not move the bar
// until the next score arrives.
void SinglePlayerScorePresenter::UpdateScore(int score) {
    scoreBarView_->UpdateBar(timeService_->Timeline(), CalculateBarPercentage(score, questGoal_));
}

// Delegates to GameScorePresenter so that both presenters fill their bars by one formula.
float SinglePlayerScorePresenter::CalculateBarPercentage(int score, int goal) {
    return GameScorePresenter::CalculateBarPercentage(score, goal);
}

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
