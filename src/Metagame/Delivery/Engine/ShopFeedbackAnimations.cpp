/*
 * Writes the "+N" text, switches the feedback object on, fires an animator trigger and schedules
 * the switch-off for the clip's length later. A coin purchase splits the work: SetCoinsBought
 * writes the text first, and ShowBoughtCoins plays it later with whatever text is there.
 */
#include "Metagame/Delivery/Engine/ShopFeedbackAnimations.h"

#include <string>

namespace Korvane::Tallorin::Metagame::Delivery::Engine {
namespace {

// A missing clip counts as 0 seconds, so Play still fires its trigger but schedules Hide with no
// delay.
float LengthOf(const Ui::AnimationClipPtr& clip) {
    return clip ? clip->Length() : 0.0f;
}

}  // namespace

void ShopFeedbackAnimations::ShowAnimation(std::int32_t amount, const char* trigger, float seconds) {
    SetCoinsBought(amount);
    Play(trigger, seconds);
}

void ShopFeedbackAnimations::ShowBoughtAnimation(std::int32_t amount) {
    ShowAnimation(amount, Bought, LengthOf(BoughtClip));
}

void ShopFeedbackAnimations::ShowRewardAnimation(std::int32_t amount) {
    ShowAnimation(amount, Reward, LengthOf(RewardClip));
}

void ShopFeedbackAnimations::SetCoinsBought(std::int32_t amount) {
    if (Amount) Amount->SetText("+" + std::to_string(amount));
}

void ShopFeedbackAnimations::ShowBoughtCoins() {
    Play(Bought, LengthOf(BoughtClip));
}

void ShopFeedbackAnimations::Hide() {
    if (FeedbackAnimation) FeedbackAnimation->SetActive(false);
}

void ShopFeedbackAnimations::Play(const char* trigger, float seconds) {
    if (FeedbackAnimation) FeedbackAnimation->SetActive(true);
    if (Animator) Animator->SetTrigger(trigger);
    Invoke(seconds, [this] { Hide(); });
}

}  // namespace Korvane::Tallorin::Metagame::Delivery::Engine
