/*
 * Dresses the quest list in the chosen story's backgrounds, sprites and color, and shows the
 * rewards and medals won. Each Initialize fills the maps that Populate and ShowReward go through,
 * so it has to run first; with empty maps Populate only switches backgrounds off and ShowReward
 * does nothing.
 */
#include "Stories/Delivery/StoryViews.h"

#include "Stories/Dtos/StoryTags.h"

namespace Korvane::Tallorin::Stories::Delivery {

using Dtos::ResourceType;

void StoryQuestsView::Initialize() {
    // The map points at this view's own members, so it holds only while the view stays where it is
    // in memory.
    backgrounds_ = {{StoryTags::StoryPirate, &Pirate},
                    {StoryTags::StoryKing, &King},
                    {StoryTags::StoryQueen, &Queen},
                    {StoryTags::StoryNinja, &Ninja},
                    {StoryTags::StoryWizard, &Wizard}};
}

void StoryQuestsView::Populate(const std::string& story) {
    // Every story's objects go off before the chosen ones go on, so an object shared by two
    // stories still ends up on.
    for (const auto* background : {&Pirate, &King, &Queen, &Ninja, &Wizard}) {
        for (const auto& object :
             {background->Background, background->TopBarBackground, background->SubTopBarBackground})
            SetActive(object, false);
    }
    const auto found = backgrounds_.find(story);
    // An unknown tag leaves all backgrounds off, while the sprites and card color stay as they
    // were.
    if (found == backgrounds_.end()) return;
    const auto& chosen = *found->second;
    for (const auto& object : {chosen.Background, chosen.TopBarBackground, chosen.SubTopBarBackground})
        SetActive(object, true);
    if (LanguageSelector) LanguageSelector->SetSprite(chosen.LanguageSelector);
    if (CoinsBackground) CoinsBackground->SetSprite(chosen.CoinsBackground);
    for (const auto& card : QuestCards) card->SetCompletedBackgroundColor(chosen.StoryColor);
}

void StoryRewardsView::Initialize() {
    rewards_ = {{ResourceType::MarkWord, &MarkWord},         {ResourceType::DoubleScore, &DoubleScore},
                {ResourceType::SuggestWords, &SuggestWords}, {ResourceType::TimeFreeze, &TimeFreeze},
                {ResourceType::GrantWords, &GrantWords},     {ResourceType::Coins, &Coins}};
    medals_ = {{ResourceType::PirateBronzeBadge, PirateMedal},
               {ResourceType::KingBronzeBadge, KingMedal},
               {ResourceType::QueenBronzeBadge, QueenMedal},
               {ResourceType::NinjaBronzeBadge, NinjaMedal},
               {ResourceType::WizardBronzeBadge, WizardMedal}};
}

void StoryRewardsView::ShowReward(const Rewards& rewards) {
    for (const auto& [kind, slot] : rewards_) slot->ShowFrom(rewards, kind);
    // Medals without an entry are switched off, so none lingers from an earlier reward: with only
    // KingBronzeBadge present, KingMedal is on and the other four are off.
    for (const auto& [kind, medal] : medals_) SetActive(medal, rewards.contains(kind));
}

// The first medal with the key wins; an unknown key keeps the picture already shown.
void StoryMedalView::ShowMedal(const std::string& key) {
    for (const auto& medal : Medals) {
        if (medal.Key != key) continue;
        if (MedalImage) MedalImage->SetSprite(medal.Sprite);
        return;
    }
}

}  // namespace Korvane::Tallorin::Stories::Delivery
