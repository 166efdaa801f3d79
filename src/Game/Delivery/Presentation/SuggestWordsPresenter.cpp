/*
 * Drives the suggest-words power-up for one round: a press changes the screen at once and then
 * asks the core for a word, and the core's streams update the text, the cooldown and the end. The
 * handlers hold shared copies of the views rather than the presenter, so they stay valid for as
 * long as their subscriptions do.
 */
#include "Game/Delivery/Presentation/SuggestWordsPresenter.h"

#include "Game/Delivery/Presentation/PowerUpButton.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {

SuggestWordsPresenter::SuggestWordsPresenter(std::shared_ptr<Engine::Word> wordView,
                                             std::shared_ptr<Engine::PowerUpsView> powerUpsView,
                                             std::shared_ptr<Engine::SoundEffects> soundEffects, float timeLimit)
    : wordView_(std::move(wordView)),
      powerUpsView_(std::move(powerUpsView)),
      soundEffects_(std::move(soundEffects)),
      timeLimit_(timeLimit) {}

std::vector<Rx::Disposable> SuggestWordsPresenter::DoSubscriptions(const Domain::Core& core) {
    auto powerUps = powerUpsView_;
    auto word = wordView_;
    auto sounds = soundEffects_;
    // The badge and the cue come at the press, before the core answers.
    auto start = [powerUps, word, sounds] {
        word->ShowSuggestedWordFeedback();
        word->ShowSuggestedWord();
        if (sounds) sounds->PlayPowerupSfx(sounds->SuggestWordActivateClip);
        powerUps->DeactivateSuggestWordInput();
    };
    return {
        PowerUpButton::Presses(*powerUps, PowerUpButton::PowerUp::SuggestWords)
            .Subscribe([start, suggest = core.SuggestWord()] {
                // The screen changes before the request goes out. If the core answered during
                // OnNext, its text or finish would come after these calls and not be undone by
                // them.
                start();
                suggest.OnNext(Rx::unit);
            }),
        core.OnWordUpdated().Subscribe([word](const Domain::WordUpdated&) { word->HideSuggestedWord(); }),
        core.OnSuggestWordCooldown().Subscribe([powerUps, limit = timeLimit_](float elapsed) {
            // The limit was copied when the round was wired, and each elapsed value is turned into
            // a button fill against it.
            powerUps->UpdateSuggestWordCooldown(PowerUpButton::Fill(elapsed, limit));
        }),
        core.OnSuggestedWord().Subscribe([word](const std::string& text) { word->UpdateSuggestedWord(text); }),
        core.OnSubmittedWord().Subscribe([word](Domain::WordSubmitted) { word->ShowSuggestedWordWithDelay(); }),
        core.OnSuggestWordsFinished().Subscribe([powerUps, word] {
            // Undoes what the press did: the input comes back, and the badge and word go. The text
            // is cleared as well as hidden, because a submit shows the suggested word again
            // without asking whether the power-up still runs.
            powerUps->ActivateSuggestWordInput();
            word->HideSuggestedWordFeedback();
            word->HideSuggestedWord();
            word->ClearSuggestedWord();
        }),
    };
}

// Uses a different view call from the press, whose deactivation is undone when the power-up
// finishes.
void SuggestWordsPresenter::DisableInput() {
    powerUpsView_->DisableSuggestWordButton();
}

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
