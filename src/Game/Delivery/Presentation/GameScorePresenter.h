#pragma once

#include <memory>

#include "Game/Delivery/Engine/HeaderView.h"
#include "Game/Delivery/Engine/Score.h"
#include "Game/Delivery/Engine/ScoreBar.h"
#include "Game/Domain/GameConfiguration.h"
#include "Game/Domain/GameMode.h"
#include "Platform/Maybe.h"
#include "Shell/Registry/TimeService.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {

// The round's score: a counter in a match, a bar toward the objective in a round with a goal score.
class GameScorePresenter {
public:
    GameScorePresenter(std::shared_ptr<Engine::Score> scoreView, std::shared_ptr<Engine::ScoreBar> scoreBarView,
                       std::shared_ptr<Engine::HeaderView> headerViewView,
                       std::shared_ptr<Engine::HeaderView> scoreHeaderViewView,
                       std::shared_ptr<Shell::Registry::TimeService> timeService);

    // Keeps the round's settings and shows the score views of its mode.
    void LoadGameConfiguration(const Domain::GameConfiguration& configuration);
    void SwitchScoreViews(Domain::GameMode mode);
    void ShowTopBarForTimeMode();
    void ShowTopBarForScoreMode();
    // The round total, shown as the mode of the kept settings says; nothing before any settings were loaded.
    void UpdateScore(int score);

    static float CalculateBarPercentage(int score, int objective);

private:
    std::shared_ptr<Engine::Score> scoreView_;
    std::shared_ptr<Engine::ScoreBar> scoreBarView_;
    std::shared_ptr<Engine::HeaderView> headerViewView_;
    std::shared_ptr<Engine::HeaderView> scoreHeaderViewView_;
    std::shared_ptr<Shell::Registry::TimeService> timeService_;
    Maybe<Domain::GameConfiguration> gameConfiguration_;
};

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
