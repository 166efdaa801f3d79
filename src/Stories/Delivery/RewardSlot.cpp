/*
 * Holds the small helpers the story views share for reward slots, object switching and
 * translation.
 */
#include "Stories/Delivery/RewardSlot.h"

#include "Foundation/Localization/TranslatorProvider.h"

namespace Korvane::Tallorin::Stories::Delivery {

void RewardSlot::ShowFrom(const Rewards& rewards, Dtos::ResourceType kind) const {
    // Presence decides visibility, not the amount: a kind stored with 0 still shows its container
    // with the text 0.
    const auto found = rewards.find(kind);
    SetActive(Container, found != rewards.end());
    if (Amount) Amount->SetText(std::to_string(found == rewards.end() ? 0 : found->second));
}

void SetActive(const GameObjectPtr& object, bool on) {
    if (object) object->SetActive(on);
}

std::string Translate(const std::string& id) {
    // Asked anew on each call, so a translator loaded later takes effect from the next call.
    const auto translator = EngineTranslationClient::TranslatorProvider::GetTranslator();
    return translator ? translator->Translate(id) : id;
}

}  // namespace Korvane::Tallorin::Stories::Delivery
