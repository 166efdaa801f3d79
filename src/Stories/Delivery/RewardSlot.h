#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Graphic.h"
#include "Stories/Dtos/Quest.h"

namespace Korvane::Tallorin::Stories::Delivery {

using GameObjectPtr = std::shared_ptr<Korvane::Engine::GameObject>;
using TextPtr = std::shared_ptr<Ui::Text>;
using ImagePtr = std::shared_ptr<Ui::Image>;
using Rewards = std::map<Dtos::ResourceType, std::int32_t>;

// One reward kind on a screen: its container and the text of its amount.
struct RewardSlot {
    GameObjectPtr Container;
    TextPtr Amount;

    // On exactly when the table holds the kind; the amount in decimal, 0 when absent.
    void ShowFrom(const Rewards& rewards, Dtos::ResourceType kind) const;
};

// Sets an object on or off; a missing object is left alone.
void SetActive(const GameObjectPtr& object, bool on);
// The translation of an id, or the id itself while no translator is loaded.
std::string Translate(const std::string& id);

}  // namespace Korvane::Tallorin::Stories::Delivery
