/*
 * Ties the story screens to the services around them and keeps the state that spans the two. Views
 * and services arrive as two bundles of shared pointers; the presenter holds both, together with
 * the screen now shown and the latest completed story. Data comes in through methods such as
 * Populate and LoadCoins and through the observer from StoryCompleted, while user actions leave as
 * the observables behind the On getters. Those observables are stored members, so callers
 * subscribe to streams the presenter owns instead of touching the buttons.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Ads/AdsServices.h"
#include "Dashboard/Delivery/Engine/ChangeLanguageView.h"
#include "Game/Domain/Services/AdsDisabler.h"
#include "Platform/Rx/Rx.h"
#include "Shell/Audio/BgmManager.h"
#include "Shell/Audio/SFXManager.h"
#include "Shell/Navigation/NavigationMetrics.h"
#include "Shell/Navigation/PopupPresenterService.h"
#include "Shell/Registry/DeviceBackService.h"
#include "Stories/Delivery/QuestEndView.h"
#include "Stories/Delivery/StoriesNavigationView.h"
#include "Stories/Delivery/StoriesView.h"
#include "Stories/Delivery/StoryPopups.h"
#include "Stories/Delivery/StorySelectorEffects.h"
#include "Stories/Infrastructure/StoryMetrics.h"

namespace Korvane::Tallorin::Stories::Delivery::Presentation {

using CompletionPopups = std::map<std::string, std::shared_ptr<CompleteStoryPopup>>;

// Everything the presenter drives; built once by the stories context.
struct StoriesScreens {
    // Holds both panels, the selector and the quest list. Quests is a component on that list's
    // panel, while Navigation, Rewards and Medal sit inside the selector panel.
    std::shared_ptr<StoriesView> Stories;
    std::shared_ptr<StoryQuestsView> Quests;
    std::shared_ptr<StoriesNavigationView> Navigation;
    std::shared_ptr<StoryRewardsView> Rewards;
    std::shared_ptr<StoryMedalView> Medal;
    // Keyed by the story's tag, one popup for each story in the settings.
    CompletionPopups CompletePopups;
    std::shared_ptr<StoryRewardsPopup> RewardsPopup;
    // May hang under another parent than the other screens, so hiding the stories root does not
    // necessarily hide it.
    std::shared_ptr<QuestEndView> QuestEnd;
    std::shared_ptr<Dashboard::Delivery::Engine::ChangeLanguageView> LanguageSelector;
    std::shared_ptr<BusyOverlay> BusyScreen;
    std::shared_ptr<QuestScrollView> QuestScroll;  // the stories context's
};

// Shared pointers throughout, so holding this bundle keeps the services alive but gives no sole
// ownership of them.
struct StoriesPresenterServices {
    std::shared_ptr<Infrastructure::StoryMetrics> StoryMetrics;
    std::shared_ptr<Shell::Navigation::NavigationMetrics> NavigationMetrics;
    std::shared_ptr<Tallorin::Services::Infrastructure::AdsServices> Ads;
    std::shared_ptr<Shell::Registry::DeviceBackService> DeviceBack;
    std::shared_ptr<Shell::Navigation::PopupPresenterService> Popups;
    std::shared_ptr<Game::Domain::Services::AdsDisabler> AdsDisabler;
    std::shared_ptr<Shell::Audio::BgmManager> Bgm;
    std::shared_ptr<Shell::Audio::SFXManager> SoundEffects;
    std::shared_ptr<StorySelectorEffects> ParticleSystem;
};

// Drives the story selector and the quest list: turns their clicks into the streams the stories context and
// navigation use, and shows what the quest facades publish. Lives as long as the application.
class StoriesPresenter {
public:
    enum class StoriesScreen { Selector = 0, Quests = 1 };
    static constexpr const char* StoryInterstitial = "interstitial_story";

    // Both bundles come by value, so a caller may move them in and need not keep its own copy.
    StoriesPresenter(StoriesScreens screens, StoriesPresenterServices services);
    ~StoriesPresenter();
    // The deleted copy operations also suppress the implicit moves. The presenter therefore stays
    // at one address for its whole life, and a callback may hold a plain pointer to it while it
    // lives.
    StoriesPresenter(const StoriesPresenter&) = delete;
    StoriesPresenter& operator=(const StoriesPresenter&) = delete;

    void Present();
    void PresentQuests();
    void Hide();
    void HideQuests();
    // One price covers the whole list; a quest carries no price of its own into this call.
    void Populate(const std::vector<Dtos::Quest>& quests, std::int32_t questPrice);
    void LoadCoins(std::int32_t coins);
    void LoadStoryReward(const std::string& story, const Rewards& rewards);
    void ShowMedal(const std::string& key);
    void ShowBusyScreen();
    void HideBusyScreen();
    // Hands out only the receiving end of the subject: the caller pushes a completed story in but
    // cannot subscribe through it.
    Rx::Observer<std::string> StoryCompleted() const { return storyCompleted_.AsObserver(); }
    // A new player is set up: a story completed before is the previous player's.
    void ForgetCompletedStory();

    // This getter and the ones below copy a stored observable handle. Calling one twice gives the
    // same stream and builds no second pipeline.
    Rx::Observable<Rx::Unit> OnShowQuests() const { return onShowQuests_; }
    Rx::Observable<Rx::Unit> OnBackToHome() const { return onBackToHome_; }
    Rx::Observable<Rx::Unit> OnShop() const { return onShop_; }
    Rx::Observable<std::string> OnBuyQuest() const { return onBuyQuest_; }
    Rx::Observable<Dtos::Quest> OnQuestSelected() const { return onQuestSelected_; }
    Rx::Observable<std::string> OnLanguageSelected() const { return onLanguageSelected_; }
    Rx::Observable<Rx::Unit> OnBackToStory() const { return onBackToStory_; }
    Rx::Observable<Rx::Unit> OnBackToQuests() const { return onBackToQuests_; }
    Rx::Observable<Rx::Unit> OnReady() const { return onReady_; }

    StoriesScreen Screen() const { return screen_; }
    // The reference is valid only as long as the presenter. The bundle is const, but the views it
    // points to can still be changed through it.
    const StoriesScreens& Screens() const { return screens_; }

private:
    void ShowParticles() const;
    void HideParticles() const;
    std::shared_ptr<CompleteStoryPopup> PopupOf(const std::string& story) const;

    StoriesScreens screens_;
    StoriesPresenterServices services_;
    // Starts at the selector, matching the scene, which is built with the quest panel hidden.
    StoriesScreen screen_ = StoriesScreen::Selector;
    bool isStoryCompleted_ = false;
    bool hasCompletedStory_ = false;
    Rx::Subject<std::string> storyCompleted_;
    std::string latestCompletedStory_;  // the player's set up now
    Rx::Subject<Rx::Unit> storiesBack_;
    Rx::Subject<Rx::Unit> onReadySubject_;

    Rx::Observable<Rx::Unit> onShowQuests_, onBackToHome_, onShop_, onBackToStory_, onBackToQuests_, onReady_;
    Rx::Observable<std::string> onBuyQuest_, onLanguageSelected_, storyCompletion_;
    Rx::Observable<Dtos::Quest> onQuestSelected_;
    // Declared last and so destroyed first, before the subjects, observables and screens above
    // that its subscriptions may use.
    Rx::CompositeDisposable own_;
};

}  // namespace Korvane::Tallorin::Stories::Delivery::Presentation
