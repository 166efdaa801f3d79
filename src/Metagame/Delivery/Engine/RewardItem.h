/*
 * Presents one reward card, with its button and reveal animation. SetChosen and SetNotChosen both
 * go through Set and differ only in the trigger, so picked and unpicked cards get their icon and
 * amount the same way. The button is switched separately, so a reveal does not itself block
 * further presses.
 */
#pragma once

#include <memory>

#include "Metagame/Domain/Services/Dto/Reward.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Graphic.h"

namespace Korvane::Tallorin::Metagame::Delivery::Engine {

// One card of the daily reward: its reveal shows the reward it stands for.
class RewardItem final : public Korvane::Engine::Component {
public:
    // Both strings go to the animator as trigger names, so they must match the names it defines.
    static constexpr const char* SelectedRewardTrigger = "SelectedReward";
    static constexpr const char* NotSelectedRewardTrigger = "NotSelectedReward";

    // Scene settings.
    std::shared_ptr<Korvane::Engine::GameObject> Reward;
    std::shared_ptr<Ui::Image> Icon;
    std::shared_ptr<Ui::Text> Amount;
    std::shared_ptr<Ui::Button> Button;
    std::shared_ptr<Ui::Animator> Animator;

    void SetChosen(const Domain::Services::Dto::Reward& reward, const Ui::Sprite& sprite) {
        Set(reward, sprite, SelectedRewardTrigger);
    }
    void SetNotChosen(const Domain::Services::Dto::Reward& reward, const Ui::Sprite& sprite) {
        Set(reward, sprite, NotSelectedRewardTrigger);
    }
    void EnableButton() { SetInteractable(true); }
    void DisableButton() { SetInteractable(false); }

protected:
    // Hides the reward object whenever the component is enabled, so a card that comes back does
    // not start with its old reward showing.
    void OnEnable() override {
        if (Reward) Reward->SetActive(false);
    }

private:
    void Set(const Domain::Services::Dto::Reward& reward, const Ui::Sprite& sprite, const char* trigger);
    void SetInteractable(bool on) {
        if (Button) Button->SetInteractable(on);
    }
};

}  // namespace Korvane::Tallorin::Metagame::Delivery::Engine
