/*
 * Fills the card's icon and amount before firing the trigger, so the animation starts with the
 * reward in place.
 */
#include "Metagame/Delivery/Engine/RewardItem.h"

#include <fmt/format.h>

namespace Korvane::Tallorin::Metagame::Delivery::Engine {

void RewardItem::Set(const Domain::Services::Dto::Reward& reward, const Ui::Sprite& sprite, const char* trigger) {
    if (Icon) Icon->SetSprite(sprite);
    if (Amount) Amount->SetText(fmt::format("x{}", reward.amount));
    if (Animator) Animator->SetTrigger(trigger);
}

}  // namespace Korvane::Tallorin::Metagame::Delivery::Engine
