/*
 * Sorts a score into a range that picks the praise text and, for a traced word, the cue as well. A
 * granted word takes the same path without the sound.
 */
#include "Game/Delivery/Presentation/FeedbackScore.h"

#include "Game/Delivery/Engine/Translation.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {

using Engine::SoundEffects;

// The cue table needs an entry for every range, because at() throws on a missing key.
FeedbackScore::FeedbackScore(std::shared_ptr<Engine::FeedbackScore> view,
                             std::shared_ptr<Engine::SoundEffects> soundEffects)
    : view_(std::move(view)),
      soundEffects_(std::move(soundEffects)),
      scoreRangeSfx_{
          {ScoreRange::None, &SoundEffects::PlayTier1Word},    {ScoreRange::Ok, &SoundEffects::PlayTier1Word},
          {ScoreRange::Nice, &SoundEffects::PlayTier2Word},    {ScoreRange::VeryGood, &SoundEffects::PlayTier3Word},
          {ScoreRange::Perfect, &SoundEffects::PlayTier4Word}, {ScoreRange::Excellent, &SoundEffects::PlayTier5Word}} {}

void FeedbackScore::SubmitScoreFeedback(int score) {
    // None has a cue in the table, so without this return a 0 would play the first tier with no
    // text.
    if (score == 0) return;
    const auto range = GetScoreRange(score);
    SetWordFeedbackText(range);
    if (soundEffects_) ((*soundEffects_).*scoreRangeSfx_.at(range))();
}

void FeedbackScore::SubmitGrantWordScoreFeedback(int score) {
    SetWordFeedbackText(GetScoreRange(score));
}

// Upper bounds are inclusive and tested from the lowest up: 5 is Ok, 6 and 13 are Nice, 14 is
// VeryGood, and 30 or more is Excellent.
FeedbackScore::ScoreRange FeedbackScore::GetScoreRange(int score) {
    if (score <= 0) return ScoreRange::None;
    if (score <= 5) return ScoreRange::Ok;
    if (score <= 13) return ScoreRange::Nice;
    if (score <= 21) return ScoreRange::VeryGood;
    if (score <= 29) return ScoreRange::Perfect;
    return ScoreRange::Excellent;
}

void FeedbackScore::SetWordFeedbackText(ScoreRange range) {
    const char* key = nullptr;
    switch (range) {
        case ScoreRange::None:
            return;
        case ScoreRange::Ok:
            key = FeedbackOkLocalizationKey;
            break;
        case ScoreRange::Nice:
            key = FeedbackNiceLocalizationKey;
            break;
        case ScoreRange::VeryGood:
            key = FeedbackVeryGoodLocalizationKey;
            break;
        case ScoreRange::Perfect:
            key = FeedbackPerfectLocalizationKey;
            break;
        case ScoreRange::Excellent:
            key = FeedbackExcellentLocalizationKey;
            break;
    }
    // Still null only for a value outside the enumerators, which no case catches.
    if (key == nullptr) return;
    // The text is set before the feedback is enabled, so it does not appear with the previous
    // praise.
    view_->SetText(Localize(key));
    view_->EnableScoreFeedback();
}

std::string FeedbackScore::Localize(const std::string& key) {
    return Engine::Translate(key);
}

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
