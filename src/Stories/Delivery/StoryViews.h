#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Ui/ScrollRect.h"
#include "Stories/Delivery/QuestView.h"

// The small views of the story screens: the quest list's look per story, the completion rewards, the story medal
// and the quest list's scroll.
namespace Korvane::Tallorin::Stories::Delivery {

// A story's backgrounds and colours on the quest list.
struct QuestBackground {
    GameObjectPtr Background, TopBarBackground, SubTopBarBackground;
    Ui::Sprite LanguageSelector, CoinsBackground;
    Ui::Color StoryColor;
};

class StoryQuestsView final : public Korvane::Engine::Component {
public:
    // Scene settings.
    ImagePtr LanguageSelector, CoinsBackground;
    std::vector<std::shared_ptr<QuestView>> QuestCards;
    QuestBackground Pirate, King, Queen, Ninja, Wizard;

    void Initialize();
    // A tag outside the five only hides every background.
    void Populate(const std::string& story);

private:
    std::map<std::string, const QuestBackground*> backgrounds_;
};

// The rewards of a story's completion quest, badges as medals.
class StoryRewardsView final : public Korvane::Engine::Component {
public:
    // Scene settings.
    RewardSlot MarkWord, DoubleScore, SuggestWords, TimeFreeze, GrantWords, Coins;
    GameObjectPtr PirateMedal, KingMedal, QueenMedal, NinjaMedal, WizardMedal;

    void Initialize();
    void ShowReward(const Rewards& rewards);

private:
    std::vector<std::pair<Dtos::ResourceType, const RewardSlot*>> rewards_;
    std::vector<std::pair<Dtos::ResourceType, GameObjectPtr>> medals_;
};

struct Medal {
    std::string Key;
    Ui::Sprite Sprite;
};

class StoryMedalView final : public Korvane::Engine::Component {
public:
    // Scene settings.
    ImagePtr MedalImage;
    std::vector<Medal> Medals;

    // A key without a medal leaves the picture as it was.
    void ShowMedal(const std::string& key);
};

class QuestScrollView final : public Korvane::Engine::Component {
public:
    std::shared_ptr<Ui::ScrollRect> Scroll;
    void ResetScroll() {
        if (Scroll) Scroll->SetVerticalNormalizedPosition(1.0f);
    }
};

}  // namespace Korvane::Tallorin::Stories::Delivery
