#pragma once

#include <memory>

#include "Game/Delivery/Engine/HeaderView.h"
#include "Game/Delivery/Engine/ScoreBar.h"
#include "Shell/Registry/TimeService.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {

// The bar toward a quest's goal score.
class SinglePlayerScorePresenter {
public:
    SinglePlayerScorePresenter(std::shared_ptr<Engine::ScoreBar> scoreBarView,
                               std::shared_ptr<Engine::HeaderView> headerView,
                               std::shared_ptr<Shell::Registry::TimeService> timeService);

    // Shows the bar and the header.
    void Show();
    // Set before the first score of a quest.
    void SetQuestGoal(int goal) { questGoal_ = goal; }
    void UpdateScore(int score);

    static float CalculateBarPercentage(int score, int goal);

private:
    std::shared_ptr<Engine::ScoreBar> scoreBarView_;
    std::shared_ptr<Engine::HeaderView> headerView_;
    std::shared_ptr<Shell::Registry::TimeService> timeService_;
    int questGoal_ = 0;
};

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
