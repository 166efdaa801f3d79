/*
 * Sets the praise text and fires the animator trigger that pops it up, as two separate calls. The
 * trigger leaves the text alone, so set the text first or the previous one pops up again.
 */
#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Graphic.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {

// The praise text that pops up after a scored word.
class FeedbackScore final : public Korvane::Engine::Component {
public:
    static constexpr const char* ScoreFeedbackTrigger = "WordFeedback";

    // Scene settings.
    std::shared_ptr<Ui::Text> ScoreFeedbackText;
    std::shared_ptr<Ui::Animator> ScoreFeedbackAnimator;

    void SetText(const std::string& text) {
        // Without a text component the call does nothing.
        if (ScoreFeedbackText) ScoreFeedbackText->SetText(text);
    }
    void EnableScoreFeedback() {
        if (ScoreFeedbackAnimator) ScoreFeedbackAnimator->SetTrigger(ScoreFeedbackTrigger);
    }
};

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
