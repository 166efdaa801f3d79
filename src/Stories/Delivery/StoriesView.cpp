/*
 * Fills the quest list and the story selector from one story's quests, and turns card clicks into
 * streams of quests. Initialize has to run before UpdateCurrentStory, which looks tags up in the
 * map it fills. The story chosen there supplies the sprites and main view that LoadQuests uses.
 * LoadQuests also keeps a copy of the quests, and the click handlers read it at click time, so a
 * reload needs no new subscription.
 */
#include "Stories/Delivery/StoriesView.h"

#include <fmt/format.h>

#include "Stories/Dtos/StoryTags.h"

namespace Korvane::Tallorin::Stories::Delivery {

using Dtos::Quest;

void StoriesView::Initialize() {
    stories_ = {{StoryTags::StoryPirate, PirateStory},
                {StoryTags::StoryKing, KingStory},
                {StoryTags::StoryQueen, QueenStory},
                {StoryTags::StoryNinja, NinjaStory},
                {StoryTags::StoryWizard, WizardStory}};
    // A story already chosen is kept when this runs again.
    if (!currentStory_) currentStory_ = PirateStory;
}

// An unknown tag leaves the current story as it is.
void StoriesView::UpdateCurrentStory(const std::string& tag) {
    if (const auto found = stories_.find(tag); found != stories_.end()) currentStory_ = found->second;
}

// Being bought wins over the rest: a bought quest is playable even if the one before it is
// unfinished. Only for an unbought quest after a finished one does CanBeBought decide.
QuestButton StoriesView::ButtonState(const Quest& quest, const Quest& previous) {
    if (quest.IsBought) return QuestButton::Playable;
    if (previous.IsCompletedOrClaimed()) return quest.CanBeBought ? QuestButton::Buyable : QuestButton::CannotBuy;
    return QuestButton::Locked;
}

void StoriesView::LoadQuests(const std::vector<Quest>& quests, std::int32_t price) {
    if (quests.empty()) return;
    quests_ = quests;
    storyName_ = quests.front().Tag.Or(std::string());
    const auto story = currentStory_;
    if (story) story->Initialize();
    auto collectable = [&story](const Quest& quest) { return story ? story->GetCollectableOn(quest) : Ui::Sprite{}; };
    // The first quest has none before it, so its card is playable whether bought or not.
    if (!QuestViews.empty()) QuestViews[0]->LoadQuest(quests[0], price, QuestButton::Playable, collectable(quests[0]));

    int done = 0;
    const auto mainView = story ? story->GetStoryMainView() : nullptr;
    for (const auto& quest : quests) {
        if (quest.IsCompletedOrClaimed()) ++done;
        if (!mainView) continue;
        if (quest.IsCompletedOrClaimed()) {
            mainView->Show(quest.Title);
        } else {
            mainView->Hide(quest.Title);
        }
    }
    // At least 1, as an empty list has already returned, so the division below holds: 3 of 5
    // finished gives 0.6 and "3/5".
    const int count = static_cast<int>(quests.size());
    for (const auto& bar : {ProgressBar, StoryProgressBar}) {
        if (bar) bar->SetFillAmount(static_cast<float>(done) / static_cast<float>(count));
    }
    for (const auto& text : {Progress, StoryProgress}) {
        if (text) text->SetText(fmt::format("{0}/{1}", done, count));
    }
    if (mainView) mainView->ShowFace(done);

    // Stops at the shorter of quests and cards; cards past the end of the list are not touched.
    for (std::size_t i = 1; i < quests.size() && i < QuestViews.size(); ++i) {
        QuestViews[i]->LoadQuest(quests[i], price, ButtonState(quests[i], quests[i - 1]), collectable(quests[i]));
    }
    if (CardsLayout) CardsLayout->Rebuild();

    const bool storyCompleted = done == count;
    SetActive(ShowQuests->ObjectPtr(), !storyCompleted);
    SetActive(Next->ObjectPtr(), storyCompleted);
    ShowFinalReward->SetInteractable(!storyCompleted);
    SwapChest(storyCompleted);
}

void StoriesView::SetCoins(std::int32_t coins) {
    if (Coins) Coins->SetText(std::to_string(coins));
}

void StoriesView::SwapChest(bool storyCompleted) {
    if (!storyCompleted || !ChestAnimator) return;
    ChestAnimator->SetEnabled(true);
    ChestAnimator->SetTrigger("Open");
}

void StoriesView::SubscribeButtons() {
    // Drops the earlier subscriptions, or a second call would emit each click twice.
    buttons_.Clear();
    for (std::size_t i = 0; i < QuestViews.size(); ++i) {
        auto emit = [this, i](const Rx::Subject<Quest>& subject) {
            return [this, i, subject](Rx::Unit) {
                // A click on a card with no quest behind it is ignored.
                if (i < quests_.size()) subject.OnNext(quests_[i]);
            };
        };
        buttons_.Add(QuestViews[i]->OnBuyQuest().Subscribe(emit(onBuyQuest_)));
        buttons_.Add(QuestViews[i]->OnPlayQuest().Subscribe(emit(onPlayQuest_)));
    }
}

Rx::Observable<std::string> StoriesView::OnShowQuests() const {
    // The name is read at click time, so it follows the list loaded last.
    return ShowQuests->OnClickAsObservable().Select([this](Rx::Unit) { return storyName_; });
}

void StoriesView::ShowStorySelector() {
    SetActive(StorySelectorPanel, true);
    SetActive(QuestsPanel, false);
    Object().SetActive(true);
}

void StoriesView::ShowQuestsPanel() {
    // The selector stays on behind the quest list.
    SetActive(StorySelectorPanel, true);
    SetActive(QuestsPanel, true);
    Object().SetActive(true);
    if (CardsLayout) CardsLayout->Rebuild();
}

void StoriesView::Hide() {
    SetActive(StoryReward, false);
    Object().SetActive(false);
}

}  // namespace Korvane::Tallorin::Stories::Delivery
