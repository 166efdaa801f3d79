/*
 * Connects one round's core to the double-score button, badge and cues. A press goes straight into
 * the core, and the badge and cue follow only from the core's answer. The start takes the button's
 * input away and the finish gives it back, while the cooldown values drive its fill.
 */
#include "Game/Delivery/Presentation/DoubleScorePresenter.h"

#include "Game/Delivery/Presentation/PowerUpButton.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {

DoubleScorePresenter::DoubleScorePresenter(std::shared_ptr<Engine::PowerUpsView> powerUpsView,
                                           std::shared_ptr<Engine::Word> wordView,
                                           std::shared_ptr<Engine::SoundEffects> soundEffects,
                                           float doubleScoreTimeLimit)
    : powerUpsView_(std::move(powerUpsView)),
      wordView_(std::move(wordView)),
      soundEffects_(std::move(soundEffects)),
      doubleScoreTimeLimit_(doubleScoreTimeLimit) {}

std::vector<Rx::Disposable> DoubleScorePresenter::DoSubscriptions(const Domain::Core& core) {
    // Local copies let the handlers own what they use, so they do not rely on this presenter
    // staying alive.
    auto powerUps = powerUpsView_;
    auto word = wordView_;
    auto sounds = soundEffects_;
    return {
        PowerUpButton::Presses(*powerUps, PowerUpButton::PowerUp::DoubleScore).Subscribe(core.DoubleScore()),
        core.OnDoubleScore().Subscribe([powerUps, word, sounds] {
            word->ShowDoubleScoreFeedback();
            if (sounds) sounds->PlayDoubleScore();
            powerUps->DeactivateDoubleScoreInput();
        }),
        core.OnDoubleScoreFinished().Subscribe([powerUps, word, sounds] {
            word->HideDoubleScoreFeedback();
            if (sounds) sounds->PlayDoubleScoreEnds();
            powerUps->ActivateDoubleScoreInput();
        }),
        core.OnDoubleScoreCooldown().Subscribe([powerUps, limit = doubleScoreTimeLimit_](float elapsed) {
            // Elapsed and limit go in together, so the limit given to the constructor must be in
            // the core's unit.
            powerUps->UpdateDoubleScoreCooldown(PowerUpButton::Fill(elapsed, limit));
        }),
    };
}

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
