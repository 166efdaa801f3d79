/*
 * Turns clicks on the story screens into the streams the story mode reads, adding sounds, ads,
 * metrics and panel changes on the way. These side effects sit ahead of Share, so they run once
 * per click however many readers there are, but only while a stream has a reader. screen_ records
 * which panel is up and decides what the back key does. latestCompletedStory_ and
 * hasCompletedStory_ carry a story's completion from the last quest to the way out of the end
 * screen.
 */
#include "Stories/Delivery/Presentation/StoriesPresenter.h"

#include <algorithm>

namespace Korvane::Tallorin::Stories::Delivery::Presentation {

using Dtos::Quest;
using Rx::Unit;

StoriesPresenter::StoriesPresenter(StoriesScreens screens, StoriesPresenterServices services)
    : screens_(std::move(screens)), services_(std::move(services)) {
    // Refers to the members, because the parameters have been moved from by now.
    auto& s = screens_;
    auto& sv = services_;
    // 1. The views that are set up once.
    s.Stories->Initialize();
    s.Quests->Initialize();
    s.Rewards->Initialize();
    for (const auto& [tag, popup] : s.CompletePopups) popup->Initialize();
    // Filled from outside through StoryCompleted when a story's last quest is completed, and read
    // when the end screen is left.
    own_.Add(storyCompleted_.Subscribe([this](const std::string& tag) { latestCompletedStory_ = tag; }));

    // 2. The back key goes to an open popup first.
    own_.Add(sv.DeviceBack->OnBack()
                 .Where([this](Unit) { return screens_.Stories->Object().ActiveInHierarchy(); })
                 .SelectMany([this](Unit) { return services_.Popups->ProcessBack(); })
                 .Subscribe([this](Unit) {
                     if (screen_ == StoriesScreen::Selector) {
                         // Goes through the same subject that is merged with the on-screen back
                         // button, so the key gets the same sound and the same onBackToHome_
                         // event.
                         storiesBack_.OnNext({});
                     } else {
                         HideQuests();
                     }
                 }));

    // The back key on the quest end screen leaves it as its back button does; an open popup takes it first.
    own_.Add(sv.DeviceBack->OnBack()
                 .Where([this](Unit) { return screens_.QuestEnd->IsShown(); })
                 .SelectMany([this](Unit) { return services_.Popups->ProcessBack(); })
                 .Subscribe([this](Unit) { screens_.QuestEnd->PressBack(); }));

    // 3 to 7. The screens' clicks as the presenter's streams.
    onShowQuests_ = s.Stories->OnShowQuests()
                        .Do([this](const std::string& story) {
                            // The panel is filled before PresentQuests shows it. All of this
                            // depends on a subscriber to onShowQuests_, which the context's SetUp
                            // provides.
                            screens_.Quests->Populate(story);
                            services_.SoundEffects->PlayStandard();
                            HideParticles();
                            PresentQuests();
                        })
                        .AsUnit()
                        .Share();
    onBackToHome_ = storiesBack_.AsObservable()
                        .Merge(s.Stories->OnBack())
                        .Do([this](Unit) {
                            services_.SoundEffects->PlayBack();
                            HideParticles();
                        })
                        .Share();
    onShop_ = s.Stories->OnShop().Do([this](Unit) { services_.SoundEffects->PlayStandard(); }).Share();
    onBuyQuest_ = s.Stories->OnBuyQuest()
                      .Do([this](const Quest& quest) {
                          // Stays up while the purchase runs; the context takes it down when the
                          // next quest list arrives.
                          ShowBusyScreen();
                          services_.SoundEffects->PlayPurchase();
                          // Metrics are given the EventId, while the stream passes on the Id that
                          // the purchase needs.
                          services_.StoryMetrics->OnQuestUnlock(screens_.Stories->StoryName(), quest.EventId);
                      })
                      .Select([](const Quest& quest) { return quest.Id; })
                      .Share();
    onQuestSelected_ = s.Stories->OnPlayQuest()
                           .Do([this](const Quest& quest) {
                               services_.SoundEffects->PlayNewGame();
                               services_.Ads->HideBanner();
                               // Loaded at the start of the game so that it can be shown when the
                               // player leaves the end screen.
                               services_.Ads->LoadInterstitial(StoryInterstitial);
                               screens_.QuestEnd->Reset();
                               services_.StoryMetrics->OnQuestStart(quest.Tag.Or(std::string()), quest.EventId);
                           })
                           .Share();

    // 8. Leaving the end screen: after the story's last quest, the story-completion path.
    storyCompletion_ = s.QuestEnd->Back()
                           .Do([this](Unit) {
                               // Subscribed without a handler, since the popup step below learns
                               // the outcome from the closed and failed streams.
                               services_.Ads->ShowInterstitial(StoryInterstitial).Subscribe();
                               HideParticles();
                           })
                           .Where([this](Unit) {
                               // Passes only when the story completed last is the one on screen.
                               // With no completion yet the tag is empty, and the first test stops
                               // the event whatever StoryName returns.
                               return !latestCompletedStory_.empty() &&
                                      latestCompletedStory_ == screens_.Stories->StoryName();
                           })
                           .Select([this](Unit) {
                               // Marks this exit as taken by the completion path, so that the win
                               // or lose button does not lead to the quest list as well.
                               hasCompletedStory_ = true;
                               services_.Bgm->FadeInHome();
                               HideParticles();
                               return latestCompletedStory_;
                           })
                           .Share();
    onBackToStory_ = storyCompletion_.AsUnit();
    own_.Add(onBackToStory_.Subscribe());

    // 9. The completion popup, after the story interstitial unless the player has no ads.
    own_.Add(storyCompletion_
                 .SelectMany([this](const std::string& tag) {
                     // Return fires at once for a player without ads. Otherwise the first of
                     // closed or failed releases the popup: a failed ad must count too, or the
                     // popup would wait for a close that never comes, and Take(1) keeps a later
                     // event from presenting it again.
                     auto wait = services_.AdsDisabler->UserHasAdsFree()
                                     ? Rx::Observable<Unit>::Return({})
                                     : services_.Ads->OnStoryInterstitialClosed()
                                           .Merge(services_.Ads->OnStoryInterstitialFailed())
                                           .Take(1);
                     return wait.Select([tag](Unit) { return tag; });
                 })
                 .Subscribe([this](const std::string& tag) {
                     // A story without a registered popup ends here with nothing presented.
                     if (auto popup = PopupOf(tag)) services_.Popups->PresentPopup(popup);
                 }));

    // 10. Accepting a completion popup, or the rewards popup's background.
    std::vector<Rx::Observable<Unit>> closes{s.RewardsPopup->OnHide()};
    // One stream for the rewards popup plus one per completion popup: with two of these, three are
    // merged into the one handler below.
    for (const auto& [tag, popup] : s.CompletePopups) closes.push_back(popup->OnAccept());
    own_.Add(Rx::Observable<Unit>::Merge(std::move(closes)).Subscribe([this](Unit) {
        ShowParticles();
        services_.Popups->HidePopup();
    }));

    // 11. Back to the quest list from any other quest; the flag is cleared by either button.
    onBackToQuests_ = s.QuestEnd->OnBackWin()
                          .Merge(s.QuestEnd->OnBackLose())
                          .Where([this](Unit) {
                              // Reads and clears the flag in one step. After a story completion
                              // the first click finds true and is dropped, and the next finds
                              // false and passes. Share matters here: without it, each subscriber
                              // would run this test and the second would see a flag already
                              // cleared.
                              const bool pass = !hasCompletedStory_;
                              hasCompletedStory_ = false;
                              return pass;
                          })
                          .Do([this](Unit) { services_.Bgm->FadeInHome(); })
                          .Share();

    // 12. One board language per selected quest: the chooser's current choice.
    onLanguageSelected_ =
        onQuestSelected_
            .SelectMany([this](const Quest&) { return screens_.LanguageSelector->OnLanguageSelected().Take(1); })
            .Share();

    // 13 and 14.
    own_.Add(s.Stories->OnHideQuests().Subscribe([this](Unit) {
        ShowParticles();
        services_.SoundEffects->PlayBack();
        HideQuests();
    }));
    // Reads the screen's own stream rather than onShowQuests_, so the visit is recorded even when
    // that one has no subscriber.
    own_.Add(s.Stories->OnShowQuests().Subscribe(
        [this](const std::string& story) { services_.NavigationMetrics->NavigateToQuests(story); }));

    // 15 and 16.
    s.Stories->SubscribeButtons();
    own_.Add(s.RewardsPopup->OnChest().Subscribe([this](Unit) {
        // The particles come back through the close handler above when the popup reports OnHide.
        HideParticles();
        services_.Popups->PresentPopup(screens_.RewardsPopup);
    }));

    // 17. The chooser's sounds; its first value is the stored choice, not a click.
    own_.Add(s.LanguageSelector->OnLanguageSelected()
                 .Skip(1)
                 .AsUnit()
                 .Merge(s.LanguageSelector->OnHeader())
                 .Subscribe([this](Unit) { services_.SoundEffects->PlayStandard(); }));

    onReady_ = onReadySubject_.AsObservable().Share();
}

StoriesPresenter::~StoriesPresenter() {
    // The handlers capture this, so they are ended before any member is destroyed.
    own_.Dispose();
}

// Called at each set-up, because the presenter is kept from one user to the next. A tag left over
// could send the new user down the completion path, and a flag left over would swallow the first
// click back to the quests.
void StoriesPresenter::ForgetCompletedStory() {
    latestCompletedStory_.clear();
    hasCompletedStory_ = false;
}

void StoriesPresenter::ShowParticles() const {
    if (services_.ParticleSystem) services_.ParticleSystem->ShowStorySelector();
}

void StoriesPresenter::HideParticles() const {
    if (services_.ParticleSystem) services_.ParticleSystem->HideStorySelector();
}

// Returns null for a story without a popup, so callers test the result before using it.
std::shared_ptr<CompleteStoryPopup> StoriesPresenter::PopupOf(const std::string& story) const {
    const auto found = screens_.CompletePopups.find(story);
    return found == screens_.CompletePopups.end() ? nullptr : found->second;
}

void StoriesPresenter::Present() {
    services_.Ads->HideBanner();
    screens_.Stories->ShowStorySelector();
    ShowParticles();
    services_.NavigationMetrics->LandedOnStories();
    screens_.Navigation->PageIn();
    // Uses the result of the last Populate, which computes the flag but does not touch the chest
    // itself.
    screens_.Stories->SwapChest(isStoryCompleted_);
    screen_ = StoriesScreen::Selector;
}

void StoriesPresenter::PresentQuests() {
    screens_.Stories->ShowQuestsPanel();
    HideParticles();
    screens_.Stories->HideStorySelector();
    services_.Ads->HideBanner();
    // From here the back key closes the quests panel instead of leaving the story mode.
    screen_ = StoriesScreen::Quests;
}

void StoriesPresenter::Hide() {
    screens_.Stories->Hide();
}

// Returns to the selector from the back key or the hide button. It also closes the final reward
// popup and the language dropdown, which could otherwise stay open without their panel. Sound and
// particles are left to the caller.
void StoriesPresenter::HideQuests() {
    screens_.Stories->ShowStorySelector();
    screens_.Stories->HideQuestsPanel();
    screens_.Stories->HideFinalRewardPopup();
    screens_.LanguageSelector->HideDropdown();
    screens_.Navigation->PageIn();
    screen_ = StoriesScreen::Selector;
}

void StoriesPresenter::Populate(const std::vector<Quest>& quests, std::int32_t questPrice) {
    if (!quests.empty()) {
        // The first quest's tag picks the popup for the whole list, which is therefore expected to
        // hold a single story.
        if (auto popup = PopupOf(quests.front().Tag.Or(std::string()))) popup->SelectController();
    }
    screens_.Stories->LoadQuests(quests, questPrice);
    // One claimed and one completed quest give true, and a single open quest makes it false. An
    // empty list gives true, as all_of does on an empty range.
    isStoryCompleted_ = std::all_of(quests.begin(), quests.end(), [](const Quest& q) { return q.IsCompletedOrClaimed(); });
    // Sent last, so that readers of onReady_ find the list loaded and the completion flag up to
    // date.
    onReadySubject_.OnNext({});
}

void StoriesPresenter::LoadCoins(std::int32_t coins) {
    screens_.Stories->SetCoins(coins);
}

void StoriesPresenter::LoadStoryReward(const std::string& story, const Rewards& rewards) {
    screens_.Rewards->ShowReward(rewards);
    // The popup gets its rewards when they are fetched, so it already holds them when the
    // completion path presents it.
    if (auto popup = PopupOf(story)) popup->ShowRewards(rewards);
}

void StoriesPresenter::ShowMedal(const std::string& key) {
    screens_.Medal->ShowMedal(key);
}

void StoriesPresenter::ShowBusyScreen() {
    // The overlay is optional; without one, showing and hiding do nothing.
    if (screens_.BusyScreen) screens_.BusyScreen->Show();
}

void StoriesPresenter::HideBusyScreen() {
    if (screens_.BusyScreen) screens_.BusyScreen->Hide();
}

}  // namespace Korvane::Tallorin::Stories::Delivery::Presentation
