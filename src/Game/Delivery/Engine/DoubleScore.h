/*
 * Groups the animator and the two skeleton graphics of the double-score look behind one pair of
 * calls, Show and Hide.
 */
#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/SkeletonGraphic.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {

// The double-score look above the word.
class DoubleScore final : public Korvane::Engine::Component {
public:
    static constexpr const char* reset = "ResetAnimator";

    // Scene settings.
    std::shared_ptr<Ui::Animator> Animator;
    // The screen's builder sets both graphics and the animator before its first call of Hide.
    std::shared_ptr<Ui::SkeletonGraphic> DoubleScoreIntro;
    std::shared_ptr<Ui::SkeletonGraphic> DoubleScoreLoop;

    void Show();
    void Hide();
};

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
