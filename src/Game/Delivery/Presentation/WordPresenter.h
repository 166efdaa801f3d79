#pragma once

#include <memory>

#include "Common/Game/SoundEffects.h"
#include "Game/Delivery/Engine/Word.h"
#include "Game/Domain/WordSubmitted.h"
#include "Game/Domain/WordUpdated.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {

// The word being traced and the verdict on a submitted word.
class WordPresenter {
public:
    WordPresenter(std::shared_ptr<Engine::Word> word, std::shared_ptr<Engine::SoundEffects> soundEffects);

    // Empties the word and its score.
    void Reset();
    // The traced word and its score; an emptied word goes half a second later.
    void UpdateWord(const Domain::WordUpdated& wordUpdated);
    // The verdict's cue (none for a valid word, whose cue is the score feedback's) and colour.
    void SubmitFeedback(Domain::WordSubmitted wordSubmitted);
    // Hides the double-score badge, the suggestion badge and the suggested word.
    void HidePowerUpsFeedback();

private:
    std::shared_ptr<Engine::Word> word_;
    std::shared_ptr<Engine::SoundEffects> soundEffects_;
};

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
