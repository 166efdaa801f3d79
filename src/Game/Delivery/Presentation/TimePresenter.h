#pragma once

#include <memory>

#include "Game/Delivery/Engine/TimerView.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {

// The round clock's view, fed by the round; one presenter serves one round.
class TimePresenter {
public:
    // Sets the view's limit and clears its warning.
    TimePresenter(std::shared_ptr<Engine::TimerView> view, float timeLimit) : view_(std::move(view)) {
        view_->Initialize(timeLimit);
    }

    // `elapsed`: the round's elapsed seconds.
    void UpdateTimer(float elapsed) { view_->UpdateTimer(elapsed); }
    void Reset() { view_->Reset(); }
    // Pauses (true) or resumes (false) the clock's warning sound.
    void Pause(bool state) { view_->Pause(state); }
    // Adds whole seconds to the view's limit.
    void SetTimeLimit(int seconds) { view_->ExtendTimeLimit(static_cast<float>(seconds)); }

private:
    std::shared_ptr<Engine::TimerView> view_;
};

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
