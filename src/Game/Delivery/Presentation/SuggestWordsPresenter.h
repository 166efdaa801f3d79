#pragma once

#include <memory>
#include <vector>

#include "Common/Game/SoundEffects.h"
#include "Game/Delivery/Engine/PowerUpsView.h"
#include "Game/Delivery/Engine/Word.h"
#include "Game/Domain/Core.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {

// The suggest-words power-up: the suggested word under the traced one, hidden while a word is traced and shown
// again after each submit, its badge, cue and cooldown.
class SuggestWordsPresenter {
public:
    SuggestWordsPresenter(std::shared_ptr<Engine::Word> wordView, std::shared_ptr<Engine::PowerUpsView> powerUpsView,
                          std::shared_ptr<Engine::SoundEffects> soundEffects, float timeLimit);

    // Wires the presenter to one round's core; the caller disposes what it returns.
    std::vector<Rx::Disposable> DoSubscriptions(const Domain::Core& core);
    // No word is left to suggest: the button stays off until the buttons are reset.
    void DisableInput();

private:
    std::shared_ptr<Engine::Word> wordView_;
    std::shared_ptr<Engine::PowerUpsView> powerUpsView_;
    std::shared_ptr<Engine::SoundEffects> soundEffects_;
    float timeLimit_;
};

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
