#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Layout.h"
#include "Stories/Delivery/QuestView.h"
#include "Stories/Delivery/Story/Story.h"

namespace Korvane::Tallorin::Stories::Delivery {

// The two screens of the story mode: the story selector and the quest list of the story on screen.
class StoriesView final : public Korvane::Engine::Component {
public:
    // Scene settings.
    GameObjectPtr QuestsPanel, StorySelectorPanel, StoryReward;
    std::shared_ptr<Ui::LayoutGroup> CardsLayout;
    std::shared_ptr<Ui::Animator> ChestAnimator;
    ImagePtr ProgressBar, StoryProgressBar;
    std::shared_ptr<Ui::Button> Shop, Back, ShowQuests, HideQuests, ShowFinalReward, Next;
    TextPtr Coins, Progress, StoryProgress;
    std::vector<std::shared_ptr<QuestView>> QuestViews;
    std::shared_ptr<Story::Story> PirateStory, KingStory, QueenStory, NinjaStory, WizardStory;

    void Initialize();
    void UpdateCurrentStory(const std::string& tag);
    // A list longer than the cards fills the cards there are; an empty list changes nothing.
    void LoadQuests(const std::vector<Dtos::Quest>& quests, std::int32_t price);
    void SetCoins(std::int32_t coins);
    void SwapChest(bool storyCompleted);
    void SubscribeButtons();
    void ShowStorySelector();
    void ShowQuestsPanel();
    void HideStorySelector() { SetActive(StorySelectorPanel, false); }
    void HideQuestsPanel() { SetActive(QuestsPanel, false); }
    void HideFinalRewardPopup() { SetActive(StoryReward, false); }
    void Hide();

    const std::string& StoryName() const { return storyName_; }
    const std::vector<Dtos::Quest>& QuestsArray() const { return quests_; }
    std::shared_ptr<Story::Story> CurrentStory() const { return currentStory_; }

    // The show-quests clicks, each as the listed story's tag.
    Rx::Observable<std::string> OnShowQuests() const;
    Rx::Observable<Dtos::Quest> OnPlayQuest() const { return onPlayQuest_; }
    Rx::Observable<Dtos::Quest> OnBuyQuest() const { return onBuyQuest_; }
    Rx::Observable<Rx::Unit> OnBack() const { return Back->OnClickAsObservable(); }
    Rx::Observable<Rx::Unit> OnShop() const { return Shop->OnClickAsObservable(); }
    Rx::Observable<Rx::Unit> OnHideQuests() const { return HideQuests->OnClickAsObservable(); }

    // The button state of a card from its quest and the one before it.
    static QuestButton ButtonState(const Dtos::Quest& quest, const Dtos::Quest& previous);

private:
    std::string storyName_ = "StoryPirateBronze";
    std::vector<Dtos::Quest> quests_;
    std::map<std::string, std::shared_ptr<Story::Story>> stories_;
    std::shared_ptr<Story::Story> currentStory_;
    Rx::Subject<Dtos::Quest> onPlayQuest_;
    Rx::Subject<Dtos::Quest> onBuyQuest_;
    Rx::CompositeDisposable buttons_;
};

}  // namespace Korvane::Tallorin::Stories::Delivery
