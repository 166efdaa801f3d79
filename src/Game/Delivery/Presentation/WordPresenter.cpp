/*
 * Passes the traced word, its score and the submit verdict to the word view, adding sounds for two
 * of the verdicts.
 */
#include "Game/Delivery/Presentation/WordPresenter.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {

WordPresenter::WordPresenter(std::shared_ptr<Engine::Word> word, std::shared_ptr<Engine::SoundEffects> soundEffects)
    : word_(std::move(word)), soundEffects_(std::move(soundEffects)) {}

void WordPresenter::Reset() {
    word_->Reset();
}

void WordPresenter::UpdateWord(const Domain::WordUpdated& wordUpdated) {
    // The score is updated in both cases, so an emptied word also brings its score up to date
    // before the delayed reset.
    word_->UpdateWordScore(wordUpdated.ScoreValue());
    if (!wordUpdated.Read().empty()) {
        word_->ShowWordAsUnSubmitted(wordUpdated);
    } else {
        word_->ResetWithDelay();
    }
}

void WordPresenter::SubmitFeedback(Domain::WordSubmitted wordSubmitted) {
    if (soundEffects_) {
        if (wordSubmitted == Domain::WordSubmitted::Repeated) soundEffects_->PlayRepeatedWord();
        if (wordSubmitted == Domain::WordSubmitted::Invalid) soundEffects_->PlayInvalidWord();
    }
    // Runs for each verdict, with or without sound effects.
    word_->SetWordColor(wordSubmitted);
}

// Covers the feedback of two power-ups, and clears the suggestion so that its old text does not
// remain behind the hidden view.
void WordPresenter::HidePowerUpsFeedback() {
    word_->HideDoubleScoreFeedback();
    word_->HideSuggestedWordFeedback();
    word_->HideSuggestedWord();
    word_->ClearSuggestedWord();
}

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
