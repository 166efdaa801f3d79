#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Common/Game/SoundEffects.h"
#include "Game/Delivery/Engine/FeedbackScore.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {

// The praise after an accepted word and its tiered cue, chosen by the value received.
class FeedbackScore {
public:
    enum class ScoreRange : std::int32_t { None = 0, Ok = 1, Nice = 2, VeryGood = 3, Perfect = 4, Excellent = 5 };

    static constexpr const char* FeedbackOkLocalizationKey = "TID_kv3_ok";
    static constexpr const char* FeedbackNiceLocalizationKey = "TID_kv3_good";
    static constexpr const char* FeedbackVeryGoodLocalizationKey = "TID_kv3_good_very";
    static constexpr const char* FeedbackPerfectLocalizationKey = "TID_kv3_perfect";
    static constexpr const char* FeedbackExcellentLocalizationKey = "TID_kv3_excellent";

    FeedbackScore(std::shared_ptr<Engine::FeedbackScore> view, std::shared_ptr<Engine::SoundEffects> soundEffects);

    // The round total after an accepted traced word: its praise and cue. 0 shows and plays nothing.
    void SubmitScoreFeedback(int score);
    // A granted word's own score: its praise only.
    void SubmitGrantWordScoreFeedback(int score);

    static ScoreRange GetScoreRange(int score);
    void SetWordFeedbackText(ScoreRange range);
    static std::string Localize(const std::string& key);

private:
    using Cue = void (Engine::SoundEffects::*)();

    std::shared_ptr<Engine::FeedbackScore> view_;
    std::shared_ptr<Engine::SoundEffects> soundEffects_;
    std::map<ScoreRange, Cue> scoreRangeSfx_;
};

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
