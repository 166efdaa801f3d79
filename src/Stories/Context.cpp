/*
 * Joins the long-lived presenter to quest facades that are rebuilt at every set-up. SetUp ends the
 * old wiring, builds CoreQuest and then CoreStory on top of it, and subscribes the facades'
 * outputs to the presenter and the presenter's streams to the facades' inputs. The handlers read
 * currentStory_ when they run, so SwapStory sets it before it requests anything.
 */
#include "Stories/Context.h"

#include "Foundation/Utilities/FeatureToggles.h"
#include "Stories/Dtos/StoryTags.h"

namespace Korvane::Tallorin::Stories {

using Dtos::Quest;
using Rx::Unit;

StoriesContext::StoriesContext(Delivery::Presentation::StoriesScreens screens, StoriesServices services,
                               std::int32_t questPrice)
    : screens_(std::move(screens)), services_(std::move(services)), questPrice_(questPrice) {
    presenter_ = std::make_unique<Delivery::Presentation::StoriesPresenter>(screens_, services_.Presenter);
}

// Ends the handlers first, since they capture this and reach the presenter and both facades
// through it.
StoriesContext::~StoriesContext() {
    subscriptions_.Dispose();
}

void StoriesContext::SetUp() {
    // Clear keeps the container usable for the subscriptions added below; after Dispose, Rx would
    // dispose each of them on arrival.
    subscriptions_.Clear();
    // CoreStory listens to the old CoreQuest's OnStoryCompleted, so it goes before that facade is
    // replaced.
    coreStory_.reset();
    coreQuest_ = std::make_unique<CoreQuest>(services_.ErrorBus, services_.QuestService, services_.QuestAvailability,
                                             services_.ResourcesService, services_.BoardService,
                                             services_.FreeContinueService, questPrice_);
    coreStory_ = std::make_unique<CoreStory>(
        coreQuest_->OnStoryCompleted().Select([](const Quest& quest) { return quest.Tag.Or(std::string()); }),
        services_.ErrorBus, services_.QuestService);
    screens_.QuestEnd->Initialize();
    // The selector shows the story the set-up starts on.
    screens_.Navigation->ReturnToFirst();
    // The presenter outlives the set-up, so the previous user's selection and completed story are
    // reset by hand.
    selectedQuest_ = {};
    presenter_->ForgetCompletedStory();

    auto& core = *coreQuest_;
    auto& story = *coreStory_;
    auto& presenter = *presenter_;
    const auto& add = [this](Rx::Disposable d) { subscriptions_.Add(std::move(d)); };

    // 1. Paging between stories, starting on the Pirate story.
    add(screens_.Navigation->OnLeft()
            .Merge(screens_.Navigation->OnRight())
            .StartWith(std::string(StoryTags::StoryPirate))
            .Subscribe([this](const std::string& tag) {
                presenter_->ShowBusyScreen();
                SwapStory(tag);
            }));
    // 2. A board with the quest it was fetched for.
    add(core.OnBoardFetched()
            .WithLatestFrom(core.OnQuestSelected(),
                            [](const Game::Domain::Dtos::Board& board, const Quest& quest) {
                                return std::pair{board, quest};
                            })
            .Subscribe([this](const auto& game) { onStartGame_.OnNext(game); }));
    // 3 and 4. The completion quest: its medal and rewards, and a claim when it was completed but not claimed.
    add(story.OnStoryQuestFetched().Subscribe([this](const Quest& quest) {
        screens_.Medal->ShowMedal(currentStory_);
        presenter_->LoadStoryReward(currentStory_, quest.Rewards);
    }));
    add(story.OnStoryQuestFetched()
            .Where([](const Quest& quest) { return quest.IsCompleted(); })
            .Subscribe(story.ForceClaim()));
    // 5 to 9. What the quest facade publishes.
    add(core.OnFetchedQuests().Subscribe([this](const Actions::QuestList& quests) {
        presenter_->HideBusyScreen();
        presenter_->Populate(quests, questPrice_);
    }));
    add(core.OnFetchedCoins().Subscribe([this](std::int32_t coins) { presenter_->LoadCoins(coins); }));
    // The refetch brings the new quest states and, through OnFetchedQuests, takes down the overlay
    // shown when the goal was reached.
    add(core.OnQuestCompleted().Subscribe([this](Unit) { coreQuest_->Fetch().OnNext(currentStory_); }));
    add(core.OnQuestRewardClaimed().Subscribe([this](Unit) { onQuestRewardClaimed_.OnNext({}); }));
    add(core.OnStoryCompleted().Subscribe([this](const Quest& quest) {
        // The presenter keeps this tag and compares it with the story on screen when the player
        // leaves the quest end screen.
        presenter_->StoryCompleted().OnNext(currentStory_);
        services_.Presenter.StoryMetrics->OnStoryCompleted(quest.Tag.Or(std::string()));
    }));
    // 10 to 12. The presenter's streams into the facade.
    add(presenter.OnBuyQuest().Subscribe(core.UnlockQuest()));
    // Subscribed ahead of OnLanguageSelected, which derives from the same shared stream, so that
    // the quest is pushed before the board request it is paired with.
    add(presenter.OnQuestSelected().Subscribe([this](const Quest& quest) {
        selectedQuest_ = quest;
        coreQuest_->SelectQuest().OnNext(quest);
    }));
    add(presenter.OnShowQuests().Subscribe([this](Unit) {
        screens_.QuestEnd->UpdateStory(currentStory_);
        if (screens_.QuestScroll) screens_.QuestScroll->ResetScroll();
    }));
    // 13. A goal reached; no completion is sent for a quest already done, so the overlay goes at once.
    add(questCompleted_.Subscribe([this](Unit) {
        presenter_->ShowBusyScreen();
        // The tag serves only as a trigger: CoreQuest drops it and completes the quest selected
        // last.
        coreQuest_->CompleteQuest().OnNext(currentStory_);
        if (!selectedQuest_ || selectedQuest_->IsCompletedOrClaimed()) presenter_->HideBusyScreen();
    }));
    // 14 to 16.
    add(presenter.OnLanguageSelected().Subscribe([this](const std::string& language) {
        coreQuest_->FetchBoard().OnNext(language);
        onLanguageSelected_.OnNext(language);
    }));
    add(presenter.OnBackToQuests().Subscribe([this](Unit) { coreQuest_->FetchFreeContinues().OnNext({}); }));
    // The stream is not shared and does nothing until subscribed, so this one empty subscription
    // makes the refresh run, once per trigger.
    add(core.OnFreeContinueFetched().Subscribe());

    // StartWith already made a request above, during its own Subscribe and before the later
    // handlers existed; this one is sent with all of them in place.
    FetchQuests();
}

void StoriesContext::SwapStory(const std::string& tag) {
    currentStory_ = tag;
    screens_.Stories->UpdateCurrentStory(tag);
    FetchQuests();
}

void StoriesContext::FetchQuests() {
    // Before the first SetUp there is no facade to ask.
    if (!coreQuest_) return;
    coreQuest_->Fetch().OnNext(Generic::FeatureToggles::Choose(Generic::Features::AllStories, currentStory_,
                                                               std::string(StoryTags::StoryPirate)));
    // The completion quest has a tag of its own, so it is requested apart from the list and
    // answers through OnStoryQuestFetched.
    coreStory_->FetchStory().OnNext(screens_.Navigation->CompleteStoryTag());
}

}  // namespace Korvane::Tallorin::Stories
