/*
 * Shows the round's score as a bar or as a counter, chosen by the mode in the stored settings.
 * LoadGameConfiguration has to come first: it stores the settings and switches the views, and
 * UpdateScore then feeds the view of that mode. The score itself is not kept here.
 */
#include "Game/Delivery/Presentation/GameScorePresenter.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {

GameScorePresenter::GameScorePresenter(std::shared_ptr<Engine::Score> scoreView,
                                       std::shared_ptr<Engine::ScoreBar> scoreBarView,
                                       std::shared_ptr<Engine::HeaderView> headerViewView,
                                       std::shared_ptr<Engine::HeaderView> scoreHeaderViewView,
                                       std::shared_ptr<Shell::Registry::TimeService> timeService)
    : scoreView_(std::move(scoreView)),
      scoreBarView_(std::move(scoreBarView)),
      headerViewView_(std::move(headerViewView)),
      scoreHeaderViewView_(std::move(scoreHeaderViewView)),
      timeService_(std::move(timeService)) {}

void GameScorePresenter::LoadGameConfiguration(const Domain::GameConfiguration& configuration) {
    gameConfiguration_ = configuration;
    SwitchScoreViews(configuration.GameMode());
}

// A mode other than these two would leave the views as they stand.
void GameScorePresenter::SwitchScoreViews(Domain::GameMode mode) {
    if (mode == Domain::GameMode::Score) ShowTopBarForScoreMode();
    if (mode == Domain::GameMode::Time) ShowTopBarForTimeMode();
}

// Each of the two layouts sets all four views, so the result does not depend on which one was up
// before.
void GameScorePresenter::ShowTopBarForTimeMode() {
    scoreBarView_->Hide();
    scoreHeaderViewView_->Hide();
    scoreView_->Show();
    headerViewView_->Show();
}

void GameScorePresenter::ShowTopBarForScoreMode() {
    scoreBarView_->Show();
    scoreHeaderViewView_->Show();
    scoreView_->Hide();
    headerViewView_->Hide();
}

void GameScorePresenter::UpdateScore(int score) {
    if (gameConfiguration_.IsAbsent()) return;
    const auto& configuration = gameConfiguration_.Value();
    if (configuration.GameMode() == Domain::GameMode::Score) {
        scoreBarView_->UpdateBar(timeService_->Timeline(),
                                 CalculateBarPercentage(score, configuration.ObjectiveScore()));
    } else if (configuration.GameMode() == Domain::GameMode::Time) {
        scoreView_->UpdateScore(score);
    }
}

// The casts come before the division, as whole-number division would give 0 for any score below
// the objective. A score of 150 toward 200 gives 0.75; nothing is clamped, so 250 gives 1.25.
float GameScorePresenter::CalculateBarPercentage(int score, int objective) {
    return static_cast<float>(score) / static_cast<float>(objective);
}

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
