#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/AnimationClip.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Graphic.h"

namespace Korvane::Tallorin::Metagame::Delivery::Engine {

// One resource's "+N" animation on the shop's resources panel. Every show schedules its own hide after the clip
// and none is cancelled, so an earlier show's hide can cut a later one short.
class ShopFeedbackAnimations final : public Korvane::Engine::Component {
public:
    static constexpr const char* Bought = "Bought";
    static constexpr const char* Reward = "Reward";

    // Scene settings.
    std::shared_ptr<Korvane::Engine::GameObject> FeedbackAnimation;
    std::shared_ptr<Ui::Animator> Animator;
    Ui::AnimationClipPtr BoughtClip;
    Ui::AnimationClipPtr RewardClip;
    std::shared_ptr<Ui::Text> Amount;

    void ShowAnimation(std::int32_t amount, const char* trigger, float seconds);
    void ShowBoughtAnimation(std::int32_t amount);
    void ShowRewardAnimation(std::int32_t amount);
    // Only the text: the coins of a pack are known at the press, the confirmation comes later.
    void SetCoinsBought(std::int32_t amount);
    void ShowBoughtCoins();
    void Hide();

private:
    void Play(const char* trigger, float seconds);
};

}  // namespace Korvane::Tallorin::Metagame::Delivery::Engine
