#pragma once

#include <memory>
#include <vector>

#include "Common/Game/SoundEffects.h"
#include "Game/Delivery/Engine/PowerUpsView.h"
#include "Game/Delivery/Engine/Word.h"
#include "Game/Domain/Core.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {

// The double-score power-up: its badge by the word, its cues and its button's cooldown.
class DoubleScorePresenter {
public:
    DoubleScorePresenter(std::shared_ptr<Engine::PowerUpsView> powerUpsView, std::shared_ptr<Engine::Word> wordView,
                         std::shared_ptr<Engine::SoundEffects> soundEffects, float doubleScoreTimeLimit);

    // Wires the presenter to one round's core; the caller disposes what it returns.
    std::vector<Rx::Disposable> DoSubscriptions(const Domain::Core& core);

private:
    std::shared_ptr<Engine::PowerUpsView> powerUpsView_;
    std::shared_ptr<Engine::Word> wordView_;
    std::shared_ptr<Engine::SoundEffects> soundEffects_;
    float doubleScoreTimeLimit_;
};

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
