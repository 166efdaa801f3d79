/*
 * Shows one quest on a reusable card. LoadQuest writes the texts and rewards, then lets the button
 * state choose the panels, and finally lets a completed quest override that choice. Each look
 * starts from HideAll, so nothing is left over from the quest the card showed before.
 */
#include "Stories/Delivery/QuestView.h"

namespace Korvane::Tallorin::Stories::Delivery {

using Dtos::ResourceType;

Rx::Observable<Rx::Unit> QuestView::OnPlayQuest() const {
    return PlayQuest->OnClickAsObservable();
}

Rx::Observable<Rx::Unit> QuestView::OnBuyQuest() const {
    auto button = BuyQuest;
    // Do runs before the subscriber sees the click, so the button is already grey when the
    // purchase starts. The weak pointer keeps the button's own stream from holding the button
    // alive.
    return BuyQuest->OnClickAsObservable().Do([weak = std::weak_ptr(button)](Rx::Unit) {
        if (auto b = weak.lock()) b->SetInteractable(false);
    });
}

void QuestView::HideAll() {
    // The collectable's picture is not in this list, so it stays visible on a completed card. The
    // single buttons disappear with ButtonsPanel.
    for (const auto& object :
         {TitlePanel, DescriptionPanel, RewardsPanel, Rewards, LockedRewards, ButtonsPanel, CompletedPanel, AvailableQuest})
        SetActive(object, false);
}

void QuestView::UnlockedLook() {
    HideAll();
    for (const auto& object : {TitlePanel, DescriptionPanel, AvailableQuest, RewardsPanel, Rewards, ButtonsPanel})
        SetActive(object, true);
    if (Card) Card->SetColor(UnlockedColor);
}

void QuestView::LoadQuest(const Dtos::Quest& quest, std::int32_t price, QuestButton button,
                          const Ui::Sprite& collectable) {
    if (Title) Title->SetText(Translate(quest.Title));
    if (Description) Description->SetText(Translate(quest.Description));
    // Both labels get the price, as the button state decides later which one is seen.
    if (Price) Price->SetText(std::to_string(price));
    if (CannotBuyPrice) CannotBuyPrice->SetText(std::to_string(price));
    if (Collectable) {
        Collectable->SetSprite(collectable);
        Collectable->Object().SetActive(quest.IsCompletedOrClaimed());
    }
    // The index doubles as the ResourceType value, so both slot arrays must keep the order of that
    // enum. Locked and unlocked slots are both filled, whichever set ends up visible.
    for (int kind = 0; kind < 5; ++kind) {
        Unlocked[kind].ShowFrom(quest.Rewards, static_cast<ResourceType>(kind));
        Locked[kind].ShowFrom(quest.Rewards, static_cast<ResourceType>(kind));
    }
    switch (button) {
        case QuestButton::Playable:
            UnlockedLook();
            SetActive(PlayQuest->ObjectPtr(), true);
            SetActive(BuyQuest->ObjectPtr(), false);
            SetActive(CannotBuyQuest, false);
            break;
        case QuestButton::Buyable:
            UnlockedLook();
            // Also undoes the greying from an earlier click. With IsBought true the buy button
            // goes off and the play button takes its place.
            BuyQuest->SetInteractable(quest.CanBeBought);
            SetActive(CannotBuyQuest, false);
            SetActive(BuyQuest->ObjectPtr(), !quest.IsBought);
            SetActive(PlayQuest->ObjectPtr(), quest.IsBought);
            break;
        case QuestButton::CannotBuy:
            UnlockedLook();
            SetActive(PlayQuest->ObjectPtr(), false);
            SetActive(BuyQuest->ObjectPtr(), false);
            SetActive(CannotBuyQuest, true);
            break;
        case QuestButton::Locked:
            HideAll();
            // Title and locked rewards remain; the description and the buttons stay hidden.
            for (const auto& object : {TitlePanel, RewardsPanel, LockedRewards}) SetActive(object, true);
            if (Card) Card->SetColor(LockedColor);
            break;
    }
    // Must come after the switch, which would otherwise turn the normal panels back on.
    if (quest.IsCompletedOrClaimed()) {
        HideAll();
        SetActive(CompletedPanel, true);
    }
}

void QuestView::SetCompletedBackgroundColor(Ui::Color color) {
    if (CompleteBackground) CompleteBackground->SetColor(color);
}

}  // namespace Korvane::Tallorin::Stories::Delivery
