#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Button.h"
#include "Stories/Delivery/RewardSlot.h"

namespace Korvane::Tallorin::Stories::Delivery {

// The state of a quest card's button, decided by the stories screen from the quest and the one before it.
enum class QuestButton { Playable = 0, Buyable = 1, CannotBuy = 2, Locked = 3 };

// One quest card of a story's list: title, description, rewards, the collectable it wins and the button that fits.
class QuestView final : public Korvane::Engine::Component {
public:
    // Scene settings.
    std::shared_ptr<Ui::Button> PlayQuest;
    std::shared_ptr<Ui::Button> BuyQuest;
    GameObjectPtr CannotBuyQuest;
    TextPtr Title;
    TextPtr Description;
    TextPtr Price;
    TextPtr CannotBuyPrice;
    // The five power-up kinds in their order, unlocked and locked.
    std::array<RewardSlot, 5> Unlocked;
    std::array<RewardSlot, 5> Locked;
    GameObjectPtr AvailableQuest, Rewards, LockedRewards, TitlePanel, DescriptionPanel, RewardsPanel, ButtonsPanel,
        CompletedPanel;
    ImagePtr Card;
    ImagePtr Collectable;
    ImagePtr CompleteBackground;
    Ui::Color LockedColor;
    Ui::Color UnlockedColor;

    Rx::Observable<Rx::Unit> OnPlayQuest() const;
    // A click greys the buy button out first, so one card cannot start a purchase twice.
    Rx::Observable<Rx::Unit> OnBuyQuest() const;

    void LoadQuest(const Dtos::Quest& quest, std::int32_t price, QuestButton button, const Ui::Sprite& collectable);
    void SetCompletedBackgroundColor(Ui::Color color);

private:
    void HideAll();
    void UnlockedLook();
};

}  // namespace Korvane::Tallorin::Stories::Delivery
