/*
 * Fills and switches the two panels that end a quest round. Initialize must run first, because it
 * builds the tables that turn a story's tag into its collectables and its look. UpdateStory then
 * chooses the story, PopulateEndQuestScreen paints both panels for it, and ShowWin or ShowLose
 * reveals one. The device's back key goes into the same streams as the panels' own back buttons.
 */
#include "Stories/Delivery/QuestEndView.h"

#include "Stories/Dtos/StoryTags.h"

namespace Korvane::Tallorin::Stories::Delivery {

void QuestEndView::Initialize() {
    const std::array<const std::vector<Collectable>*, 5> arrays = {&PirateCollectables, &KingCollectables,
                                                                   &QueenCollectables, &NinjaCollectables,
                                                                   &WizardCollectables};
    // Both arrays must follow the order of StoryTags::All, since position alone pairs a tag with
    // its story. The maps keep pointers into this component's fields, so entries added to the
    // lists later are still found.
    const std::array<const EndScreen*, 5> looks = {&Pirate, &King, &Queen, &Ninja, &Wizard};
    collectables_.clear();
    loseItems_.clear();
    for (std::size_t i = 0; i < StoryTags::All.size(); ++i) {
        collectables_[StoryTags::All[i]] = arrays[i];
        loseItems_[StoryTags::All[i]] = looks[i];
    }
}

void QuestEndView::PopulateEndQuestScreen(const std::string& key) {
    Ui::Sprite picture;
    if (const auto found = collectables_.find(currentStory_); found != collectables_.end()) {
        for (const auto& collectable : *found->second) {
            // The first match wins. Without one the sprite stays default, which clears the picture
            // of an earlier round.
            if (collectable.Key == key) {
                picture = collectable.Sprite;
                break;
            }
        }
    }
    if (WinImage) WinImage->SetSprite(picture);
    // All five characters go off first, so the one from the previous story does not stay beside
    // the new one.
    for (const auto* look : {&Pirate, &King, &Queen, &Ninja, &Wizard}) SetActive(look->Character, false);
    const auto look = loseItems_.find(currentStory_);
    // For an unknown story the characters stay hidden, and the backgrounds and colours keep their
    // last values.
    if (look == loseItems_.end()) return;
    SetActive(look->second->Character, true);
    if (LoseBackground) LoseBackground->SetSprite(look->second->Background);
    if (WinBackground) WinBackground->SetSprite(look->second->Background);
    if (LoseContainer) LoseContainer->SetColor(look->second->LoseColor);
    if (WinContainer) WinContainer->SetColor(look->second->WinColor);
}

bool QuestEndView::IsShown() const {
    // Asks for the state in the hierarchy, so a panel that is on under a hidden parent does not
    // count as shown.
    return (WinPanel && WinPanel->ActiveInHierarchy()) || (LosePanel && LosePanel->ActiveInHierarchy());
}

void QuestEndView::PressBack() {
    // The win panel is asked first, so one key press sends at most one event.
    if (WinPanel && WinPanel->ActiveInHierarchy()) {
        backKeyWin_.OnNext(Rx::unit);
    } else if (LosePanel && LosePanel->ActiveInHierarchy()) {
        backKeyLose_.OnNext(Rx::unit);
    }
}

void QuestEndView::Reset() {
    SetActive(WinPanel, false);
    SetActive(LosePanel, false);
}

void QuestEndView::ShowAmount(int kind, int amount) {
    // The kind is an index from 0 to 4. MarkWordReward(3) switches slot 0 on with the text 3; an
    // amount of 0 hides the slot.
    const auto& slot = PowerUpRewards[kind];
    SetActive(slot.Container, amount > 0);
    if (slot.Amount) slot.Amount->SetText(std::to_string(amount));
}

}  // namespace Korvane::Tallorin::Stories::Delivery
