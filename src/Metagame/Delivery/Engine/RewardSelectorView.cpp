/*
 * Drives the reward cards as a group. Button presses merge into one stream of places, and a place
 * passed back to ShowAwarded or ShowNotAwarded selects the card to fill, with a sprite chosen by
 * the kind of reward. DisableAnimations switches the animators off until EnableButtons switches
 * them on again, while ResetAnimations leaves that state alone.
 */
#include "Metagame/Delivery/Engine/RewardSelectorView.h"

#include <vector>

namespace Korvane::Tallorin::Metagame::Delivery::Engine {

Rx::Observable<Buttons> RewardSelectorView::OnDailyRewardPressed() const {
    std::vector<Rx::Observable<Buttons>> presses;
    for (std::size_t i = 0; i < RewardItems.size(); ++i) {
        const auto& card = RewardItems[i];
        // Skipping a card does not shift the others: with the first one unset, the second still
        // reports Middle, because the place comes from the array index.
        if (!card || !card->Button) continue;
        presses.push_back(
            card->Button->OnClickAsObservable().Select([button = static_cast<Buttons>(i)](Rx::Unit) { return button; }));
    }
    return Rx::Observable<Buttons>::Merge(std::move(presses));
}

void RewardSelectorView::EnableButtons() {
    for (const auto& card : RewardItems) {
        if (!card) continue;
        // DisableAnimations may have switched the animator off. DisableButtons has no counterpart
        // to this line, so a reveal can still play while presses are blocked.
        if (card->Animator) card->Animator->SetEnabled(true);
        card->EnableButton();
    }
}

void RewardSelectorView::DisableButtons() {
    for (const auto& card : RewardItems) {
        if (card) card->DisableButton();
    }
}

void RewardSelectorView::DisableAnimations() {
    for (const auto& card : RewardItems) {
        if (!card || !card->Animator) continue;
        // The reset is sent while the animator is still enabled; the other order would hand the
        // trigger to one that is already off.
        card->Animator->SetTrigger(ResetTrigger);
        card->Animator->SetEnabled(false);
    }
}

void RewardSelectorView::ResetAnimations() {
    for (const auto& card : RewardItems) {
        if (card && card->Animator) card->Animator->SetTrigger(ResetTrigger);
    }
}

void RewardSelectorView::RaiseCanvas(bool raised, int order) {
    if (!RewardCanvas) return;
    RewardCanvas->SetOverrideSorting(raised);
    RewardCanvas->SetSortingOrder(order);
}

void RewardSelectorView::ShowAwarded(const Domain::Services::Dto::Reward& reward, Buttons button) {
    if (auto* card = Card(button)) card->SetChosen(reward, SetImageReward(reward.ResourceType()));
}

void RewardSelectorView::ShowNotAwarded(const Domain::Services::Dto::Reward& reward, Buttons button) {
    if (auto* card = Card(button)) card->SetNotChosen(reward, SetImageReward(reward.ResourceType()));
}

const Ui::Sprite& RewardSelectorView::SetImageReward(Domain::Services::Dto::ResourceType type) const {
    using Type = Domain::Services::Dto::ResourceType;
    // There is no default, so a compiler can warn about a kind without a case. Coins, and a value
    // outside the enumeration, end at the return below.
    switch (type) {
        case Type::MarkWord: return markWord;
        case Type::DoubleScore: return doubleScore;
        case Type::SuggestWords: return suggestWords;
        case Type::TimeFreeze: return timeFreeze;
        case Type::GrantWords: return grantWords;
        case Type::Coins: break;
    }
    return coins;
}

}  // namespace Korvane::Tallorin::Metagame::Delivery::Engine
