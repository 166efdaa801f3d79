#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Button.h"
#include "Stories/Delivery/RewardSlot.h"

namespace Korvane::Tallorin::Stories::Delivery {

// A story's look on the quest end screen.
struct EndScreen {
    GameObjectPtr Character;
    Ui::Sprite Background;
    Ui::Color LoseColor;
    Ui::Color WinColor;
};

// The picture a quest wins, keyed by the quest's title.
struct Collectable {
    std::string Key;
    Ui::Sprite Sprite;
};

// The end screen of a quest round: a win and a lose panel, the story's character and colours, the quest's
// collectable and the power-up rewards.
class QuestEndView final : public Korvane::Engine::Component {
public:
    // Scene settings.
    GameObjectPtr WinPanel, LosePanel;
    std::shared_ptr<Ui::Button> BackFromWin, BackFromLose;
    ImagePtr WinImage, LoseBackground, WinBackground, LoseContainer, WinContainer;
    std::array<RewardSlot, 5> PowerUpRewards;  // mark word, double score, suggest words, time freeze, grant words
    EndScreen Pirate, King, Queen, Ninja, Wizard;
    std::vector<Collectable> PirateCollectables, KingCollectables, QueenCollectables, NinjaCollectables,
        WizardCollectables;

    // A click of the panel's back button, or the device's back key on it (PressBack).
    Rx::Observable<Rx::Unit> OnBackWin() const { return BackFromWin->OnClickAsObservable().Merge(backKeyWin_); }
    Rx::Observable<Rx::Unit> OnBackLose() const { return BackFromLose->OnClickAsObservable().Merge(backKeyLose_); }
    Rx::Observable<Rx::Unit> Back() const { return OnBackWin().Merge(OnBackLose()); }
    // A panel is shown.
    bool IsShown() const;
    // The device's back key on the shown panel: as its back button. Nothing when no panel is shown.
    void PressBack();

    void Initialize();
    void UpdateStory(const std::string& story) { currentStory_ = story; }
    const std::string& CurrentStory() const { return currentStory_; }
    // A key without a collectable of the current story leaves the picture empty.
    void PopulateEndQuestScreen(const std::string& key);
    void ShowWin() { SetActive(WinPanel, true); }
    void ShowLose() { SetActive(LosePanel, true); }
    void Reset();
    void MarkWordReward(int amount) { ShowAmount(0, amount); }
    void DoubleScoreReward(int amount) { ShowAmount(1, amount); }
    void SuggestWordsRewards(int amount) { ShowAmount(2, amount); }
    void TimeFreezeReward(int amount) { ShowAmount(3, amount); }
    void GrantWordsReward(int amount) { ShowAmount(4, amount); }

private:
    void ShowAmount(int kind, int amount);

    std::string currentStory_;
    Rx::Subject<Rx::Unit> backKeyWin_, backKeyLose_;
    std::map<std::string, const std::vector<Collectable>*> collectables_;
    std::map<std::string, const EndScreen*> loseItems_;
};

}  // namespace Korvane::Tallorin::Stories::Delivery
