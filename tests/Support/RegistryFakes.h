#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Ads/AdsMetrics.h"
#include "Ads/AdsServices.h"
#include "Analytics/MetricsService.h"
#include "Common/Metagame/PowerUp.h"
#include "Game/Domain/Services/AdsDisabler.h"
#include "Game/Domain/Services/FreeContinueService.h"
#include "Platform/Engine/Host.h"
#include "Platform/Rx/Rx.h"
#include "Services/AccountService.h"
#include "Services/TutorialService.h"
#include "Shell/Registry/Provider/ServicesProvider.h"
#include "Stories/Infrastructure/StoryMetrics.h"

// Stand-ins for what the screens take from the service registry, each keeping what was asked of it.
namespace Korvane::Tallorin::Testing {

using PowerUp = Metagame::Domain::Services::Dto::PowerUp;

// Keeps published events in order, with their properties, for whichever metrics classes are built
// over it.
class RecordingMetricsService final : public Generic::Metrics::MetricsService {
public:
    struct Event {
        std::string name;
        Analytics::Data::Properties properties;
    };
    void PublishMetric(const std::string& name, const Analytics::Data::Properties& properties) override {
        events.push_back({name, properties});
    }
    // Matches the whole name, so "nav_story" does not count "nav_story_completed"; a name not
    // published gives 0.
    int Count(const std::string& name) const {
        int count = 0;
        for (const auto& event : events) count += event.name == name ? 1 : 0;
        return count;
    }
    std::vector<Event> events;
};

// Every call by name and ad space; the rewarded video's answers come when a test gives them.
class FakeAdsServices final : public Tallorin::Services::Infrastructure::AdsServices {
public:
    void HideBanner() override { calls.push_back("HideBanner"); }
    // Logged when called, whether or not anyone subscribes, and answered true at once.
    // ShowInterstitial works the same way; ShowVideoReward logs on subscription instead.
    Rx::Observable<bool> ShowBanner(const std::string& space) override {
        calls.push_back("ShowBanner " + space);
        return Rx::Observable<bool>::Return(true);
    }
    Rx::Observable<bool> ShowInterstitial(const std::string& space) override {
        calls.push_back("ShowInterstitial " + space);
        return Rx::Observable<bool>::Return(true);
    }
    // Loading is logged and nothing more: no outcome follows, and showing does not require an
    // earlier load.
    void LoadVideoReward(const std::string& space) override { calls.push_back("LoadVideoReward " + space); }
    void LoadInterstitial(const std::string& space) override { calls.push_back("LoadInterstitial " + space); }
    Rx::Observable<bool> ShowVideoReward(const std::string& space) override {
        // Deferred, so the show is logged on subscription: an observable nobody subscribes to
        // leaves no entry, and two subscriptions leave two. The lambda holds this, so the fake
        // must outlive the observable.
        return Rx::Observable<bool>::Defer([this, space] {
            calls.push_back("ShowVideoReward " + space);
            // Read at subscription, so a test may set it after the observable was made. While it
            // is set, the space's subjects play no part in the show's answer.
            if (videoAnswer) return Rx::Observable<bool>::Return(*videoAnswer);
            // As the ad library answers: the first outcome the space reports after the show.
            const auto is = [](bool completed) { return [completed](Rx::Unit) { return completed; }; };
            // CompleteVideo answers true; CancelVideo and FailVideoShow answer false. The first to
            // fire ends the stream, so a cancel after a grant is ignored. The subjects do not
            // replay, so an outcome given before the subscription is missed and the show keeps
            // waiting.
            return granted[space]
                .AsObservable()
                .Select(is(true))
                .Merge(canceled[space].AsObservable().Select(is(false)), failedShow[space].AsObservable().Select(is(false)))
                .Take(1);
        });
    }
    // The same subject ShowVideoReward listens to, so one CompleteVideo reaches both a waiting
    // show and these subscribers.
    Rx::Observable<Rx::Unit> OnVideoRewardGranted(const std::string& space) override {
        return granted[space].AsObservable();
    }
    Rx::Observable<Rx::Unit> OnVideoRewardCanceled(const std::string& space) override {
        return canceled[space].AsObservable();
    }
    Rx::Observable<Rx::Unit> OnStoryInterstitialClosed() override { return storyInterstitialClosed.AsObservable(); }
    Rx::Observable<Rx::Unit> OnStoryInterstitialFailed() override { return storyInterstitialFailed.AsObservable(); }

    // What the ad space reports.
    void CompleteVideo(const std::string& space) { granted[space].OnNext(Rx::unit); }
    // Reaches a waiting show as false and also the OnVideoRewardCanceled subscribers.
    void CancelVideo(const std::string& space) { canceled[space].OnNext(Rx::unit); }
    // Reaches a waiting show as false, but not the OnVideoRewardCanceled subscribers, which is how
    // a test tells a failed show from a cancelled one.
    void FailVideoShow(const std::string& space) { failedShow[space].OnNext(Rx::unit); }
    // Compares whole entries, ad space included: "HideBanner" is complete by itself, while
    // "ShowBanner" without its space matches nothing.
    int Count(const std::string& call) const {
        int count = 0;
        for (const auto& each : calls) count += each == call ? 1 : 0;
        return count;
    }

    // In the order made, so a test can also check that one call came before another.
    std::vector<std::string> calls;
    // What a video show answers at once (an unknown space answers false); unset, the space's outcome answers.
    std::optional<bool> videoAnswer;
    // Looking a space up creates its subject on first use, so either side may name it first.
    // Reporting an outcome for a space nobody listens to has no effect.
    std::map<std::string, Rx::Subject<Rx::Unit>> granted;
    std::map<std::string, Rx::Subject<Rx::Unit>> canceled;
    std::map<std::string, Rx::Subject<Rx::Unit>> failedShow;
    // These two have no helper methods; a test pushes into them directly to end a story
    // interstitial.
    Rx::Subject<Rx::Unit> storyInterstitialClosed;
    Rx::Subject<Rx::Unit> storyInterstitialFailed;
};

// Turns the placement calls into text through Record, so that a test can compare them with plain
// strings.
class FakeAdsMetrics final : public Tallorin::Services::AdsMetrics {
public:
    using AdPlacement = Tallorin::Services::AdPlacement;
    void RequestInterstitialError(AdPlacement placement) override { Record("RequestInterstitialError", placement); }
    void RequestInterstitialSuccess(AdPlacement placement) override { Record("RequestInterstitialSuccess", placement); }
    void BannerImpression(AdPlacement placement) override { Record("BannerImpression", placement); }
    void InterstitialImpression(AdPlacement placement) override { Record("InterstitialImpression", placement); }
    void QuestVideoReward(const std::string& questName) override { calls.push_back("QuestVideoReward " + questName); }
    // Counted apart and left out of calls, so it does not disturb a comparison of the whole list.
    void ClassicVideoReward() override { ++classicVideoRewards; }
    int classicVideoRewards = 0;
    // The other calls, as "BannerImpression 1" (the placement's value).
    std::vector<std::string> calls;

private:
    // The placement is an enum, so it is cast to its number before it can be made into text;
    // renumbering the enum would change the entries tests expect.
    void Record(const char* call, AdPlacement placement) {
        calls.push_back(std::string(call) + " " + std::to_string(static_cast<int>(placement)));
    }
};

// An account service of which nothing is asked but what a fake below overrides: counters read "0", flags false.
class InertAccountService : public Tallorin::Services::AccountService {
public:
    void SaveShowingFacebookName(bool) override {}
    void SaveShowingFacebookAvatar(bool) override {}
    bool GetTutorialFinished() override { return false; }
    bool GetIsShowingFacebookName() override { return false; }
    bool GetIsShowingFacebookAvatar() override { return false; }
    // The amounts are read as text though the setters take integers. The setters drop what they
    // are given, so every amount still reads "0" after one is set.
    std::string GetMarkPowerUpAmount() override { return "0"; }
    std::string GetDoubleScoreAmount() override { return "0"; }
    std::string GetSuggestWordsAmount() override { return "0"; }
    std::string GetTimeFreezeAmount() override { return "0"; }
    std::string GetGrantWordsAmount() override { return "0"; }
    std::string GetCoinsAmount() override { return "0"; }
    void SetMarkWordPowerUpAmount(std::int32_t) override {}
    void SetDoubleScoreAmount(std::int32_t) override {}
    void SetSuggestWordsAmount(std::int32_t) override {}
    void SetTimeFreezeAmount(std::int32_t) override {}
    void SetGrantWordsAmount(std::int32_t) override {}
    void SetCoinsAmount(std::int32_t) override {}
    Rx::Observable<bool> IsQuestTutorialSeen() override { return Rx::Observable<bool>::Return(false); }
    void SeeTutorial(PowerUp) override {}
    // An empty map rather than entries set to false, so a reader must cope with power-ups that are
    // missing from it.
    Rx::Observable<std::map<PowerUp, bool>> FetchPowerupsTutorial() override {
        return Rx::Observable<std::map<PowerUp, bool>>::Return({});
    }
    void SetQuestTutorialSeen() override {}
    void SetUserIsBuyer() override {}
    bool GetIsUserBuyer() override { return false; }
    void SetHasRated() override {}
    Rx::Observable<bool> GetHasRated() override { return Rx::Observable<bool>::Return(false); }
    // Reads true, unlike the other flags here, and toggling it changes nothing.
    bool IsAvailableForPublicMatching() override { return true; }
    void ToggleAvailableForPublicMatching(bool) override {}
    void SetUserBuyAdsFree() override {}
    bool GetUserHasAdsFree() override { return false; }
};

// The power-up tutorials seen by the account; the fetch answers at once, or fails when told to.
class FakeAccountService final : public InertAccountService {
public:
    // Counted and decided when called, not on subscription: failFetch must be set before the call,
    // and a failed fetch counts in fetches too.
    Rx::Observable<std::map<PowerUp, bool>> FetchPowerupsTutorial() override {
        ++fetches;
        if (failFetch) return Rx::Observable<std::map<PowerUp, bool>>::Throw(std::runtime_error("500: no settings"));
        return Rx::Observable<std::map<PowerUp, bool>>::Return(tutorials);
    }
    // Noted in seen and nowhere else: tutorials is not updated, so a later fetch still answers
    // what the test put there.
    void SeeTutorial(PowerUp powerUp) override { seen.push_back(powerUp); }

    // Starts with these tutorials seen, so that a test of something else meets no tutorial; one
    // that wants a tutorial sets its entry to false.
    std::map<PowerUp, bool> tutorials{{PowerUp::MarkWord, true},
                                      {PowerUp::DoubleScore, true},
                                      {PowerUp::SuggestWords, true},
                                      {PowerUp::TimeFreeze, true},
                                      {PowerUp::GrantWords, true}};
    bool failFetch = false;
    int fetches = 0;
    std::vector<PowerUp> seen;
};

// The round tutorials' flags; recording one sets it, as the backend's answer does.
class FakeTutorialService final : public Tallorin::Services::TutorialService {
public:
    Rx::Observable<Rx::Unit> Fetch() override { return Rx::Observable<Rx::Unit>::Return(Rx::unit); }
    // Whether the account's settings have arrived. Nothing in this fake changes it, Fetch
    // included; a test sets received to false to act as if they had not.
    bool HasAccountSettings() const override { return received; }
    bool IsGameplayTutorialSeen() const override { return gameplaySeen; }
    bool IsDoubleBonusTutorialSeen() const override { return doubleBonusSeen; }
    bool IsTripleBonusTutorialSeen() const override { return tripleBonusSeen; }
    bool IsRewardsTutorialSeen() const override { return rewardsSeen; }
    bool IsQuestTutorialSeen() const override { return questSeen; }
    // Each setter hands Record its own flag by reference, along with the short name that appears
    // in recorded.
    Rx::Observable<Rx::Unit> SetGameplayTutorialSeen() override { return Record("gameplay", gameplaySeen); }
    Rx::Observable<Rx::Unit> SetDoubleBonusTutorialSeen() override { return Record("double", doubleBonusSeen); }
    Rx::Observable<Rx::Unit> SetTripleBonusTutorialSeen() override { return Record("triple", tripleBonusSeen); }
    Rx::Observable<Rx::Unit> SetQuestTutorialSeen() override { return Record("quest", questSeen); }
    Rx::Observable<Rx::Unit> SetRewardsTutorialSeen() override { return Record("rewards", rewardsSeen); }

    // Starts with the settings received and no tutorial seen, the state of a new player.
    bool received = true;
    bool gameplaySeen = false;
    bool doubleBonusSeen = false;
    bool tripleBonusSeen = false;
    bool rewardsSeen = false;
    bool questSeen = false;
    bool failRecords = false;
    std::vector<std::string> recorded;
    // Called as each record is sent.
    std::function<void(const std::string&)> onRecord;

private:
    // The flag is held by reference and written on subscription, so the fake must outlive the
    // observable. Making the observable without subscribing records nothing and sets nothing.
    Rx::Observable<Rx::Unit> Record(const char* flag, bool& seen) {
        return Rx::Observable<Rx::Unit>::Defer([this, flag, &seen] {
            recorded.emplace_back(flag);
            // Runs after the entry is noted and before failRecords is read, so the callback can
            // check the order of events or make this very record fail.
            if (onRecord) onRecord(flag);
            // Leaves the flag unset, so after a failure the tutorial still reads as unseen, though
            // the attempt stays in recorded.
            if (failRecords) return Rx::Observable<Rx::Unit>::Throw(std::runtime_error("500"));
            // Set before the answer is returned, so a subscriber that reads the flag on receiving
            // the answer finds it true.
            seen = true;
            return Rx::Observable<Rx::Unit>::Return(Rx::unit);
        });
    }
};

// Records the mission events; the daily missions' other calls answer nothing of interest.
class FakeMissionService final : public Stories::Services::MissionService {
public:
    using MissionList = std::vector<Stories::Dtos::MissionData>;
    Rx::Observable<MissionList> CreateMissions() override { return Rx::Observable<MissionList>::Return({}); }
    Rx::Observable<MissionList> FetchMissions(const std::string&) override {
        return Rx::Observable<MissionList>::Return({});
    }
    Rx::Observable<Rx::Unit> ClaimReward(const std::string&) override { return Rx::Observable<Rx::Unit>::Return({}); }
    // Neither answers nor ends, so code waiting for the next missions simply goes on waiting.
    Rx::Observable<std::chrono::duration<double>> FetchNextMissionsTime() override {
        return Rx::Observable<std::chrono::duration<double>>::Never();
    }
    Rx::Observable<Rx::Unit> SendMissionsWereCreated() override { return Rx::Observable<Rx::Unit>::Return({}); }
    Rx::Observable<Rx::Unit> UpdateMission(const Dashboard::Missions::MissionTask& task) override {
        // The task is copied into the lambda, since the caller's reference may be gone by the time
        // someone subscribes. The lambda also holds this, so the fake must still exist then.
        return Rx::Observable<Rx::Unit>::Defer([this, task] {
            // Added before the refusal is decided, so updates lists attempts, including those that
            // fail.
            updates.push_back(task);
            if (failUpdates) return Rx::Observable<Rx::Unit>::Throw(std::runtime_error("mission update refused"));
            return Rx::Observable<Rx::Unit>::Return(Rx::unit);
        });
    }
    std::vector<Dashboard::Missions::MissionTask> updates;
    bool failUpdates = false;
};

// One popup open at a time, as the shell's popup service keeps it.
class FakePopupPresenter final : public Shell::Navigation::PopupPresenterService {
public:
    // Hides the open popup before showing the new one. The popup must not be null, as Show is
    // called on it without a check.
    void PresentPopup(std::shared_ptr<Shell::Navigation::Popup> popup) override {
        if (current) current->Hide();
        current = std::move(popup);
        current->Show();
        ++presented;
    }
    // Replaces the current popup without calling Hide on it, and counts in presented like any
    // other.
    void PresentNoConnectionPopup(std::shared_ptr<Shell::Navigation::Popup> popup) override {
        current = std::move(popup);
        current->Show();
        ++presented;
    }
    // Counts each request, even when no popup is open; hidden can therefore exceed presented.
    void HidePopup() override {
        if (current) current->Hide();
        current.reset();
        ++hidden;
    }
    // With nothing open it answers at once, leaving the back press to the caller. With a popup
    // open the press is used up by closing it: the stream stays silent, so the caller's own step
    // back does not follow.
    Rx::Observable<Rx::Unit> ProcessBack() override {
        if (!current) return Rx::Observable<Rx::Unit>::Return(Rx::unit);
        HidePopup();
        return Rx::Observable<Rx::Unit>::Never();
    }
    // Empty while nothing is open. It shares ownership, so a popup lives at least until it is
    // replaced or hidden.
    std::shared_ptr<Shell::Navigation::Popup> current;
    int presented = 0;
    int hidden = 0;
};

// Reads the field on each call, so a test may change adsFree at any point.
class FakeAdsDisabler final : public Game::Domain::Services::AdsDisabler {
public:
    bool UserHasAdsFree() const override { return adsFree; }
    bool adsFree = false;
};

// Free continues left, and the spending: taken at once, or refused with the backend's error.
class FakeFreeContinueService final : public Game::Domain::Services::FreeContinueService {
public:
    // Spending happens on subscription, once for each. A refused attempt counts in consumed too.
    Rx::Observable<Rx::Unit> Consume() override {
        return Rx::Observable<Rx::Unit>::Defer([this] {
            ++consumed;
            if (refuse) return Rx::Observable<Rx::Unit>::Throw(std::runtime_error("free continue refused"));
            return Rx::Observable<Rx::Unit>::Return(Rx::unit);
        });
    }
    // Consume does not lower this; a test that needs fewer continues left after spending sets
    // amount itself.
    int Amount() const override { return amount; }
    int amount = 0;
    int consumed = 0;
    bool refuse = false;
};

// Accepts the time left and stays silent, so no countdown reaches the screen.
class NoMissionsTime final : public Dashboard::Missions::MissionsTimeService {
public:
    Rx::Observable<TimeSpan> Update(TimeSpan) override { return Rx::Observable<TimeSpan>::Never(); }
};
// Drops the claims; a test that needs to see them has to look elsewhere, such as the mission
// service.
class NoMissionMetrics final : public Dashboard::Missions::MissionMetrics {
public:
    void MissionClaimed(const std::string&) override {}
};
// Takes each schedule request and lets it go, so tests raise no notification on the machine.
class NoNotifications final : public Metagame::Domain::Services::LocalNotificationService {
public:
    void Schedule(const std::string&, const std::string&, std::chrono::duration<double>) override {}
};
// Every id is its own text.
class NoLocalization final : public Shell::Registry::LocalizationService {
public:
    std::string Translate(const std::string& key) override { return key; }
    // The key comes back even here and the default is ignored, in line with KeyExist, which says
    // yes to any key. Tests can thus expect keys on screen in place of translated text.
    std::string TranslateWithDefault(const std::string& key, const std::string&) override { return key; }
    bool KeyExist(const std::string&) override { return true; }
};

// The registry over one engine host: its frame timeline, its back key, and the stand-ins above.
class FakeServicesProvider final : public Shell::Registry::ServicesProvider {
public:
    // The back service is built from *timeService, so timeService must be declared before
    // deviceBackService: members are initialised in the order of declaration, not in the order
    // written here.
    explicit FakeServicesProvider(Korvane::Engine::Host& host)
        : timeService(std::make_shared<Shell::Registry::TimeService>(host.Timeline())),
          deviceBackService(std::make_shared<Shell::Registry::RxDeviceBackService>(*timeService, host.Input())) {}

    std::shared_ptr<Tallorin::Services::Infrastructure::AdsServices> AdsServices() const override { return ads; }
    std::shared_ptr<Shell::Navigation::NavigationMetrics> NavigationMetrics() const override {
        return navigationMetrics;
    }
    std::shared_ptr<Tallorin::Services::AdsMetrics> AdsMetrics() const override { return adsMetrics; }
    std::shared_ptr<Shell::Registry::TimeService> TimeService() const override { return timeService; }
    std::shared_ptr<Metagame::Domain::Services::LocalNotificationService> LocalNotificationService() const override {
        return notifications;
    }
    std::shared_ptr<Shell::Registry::LocalizationService> LocalizationService() const override { return localization; }
    std::shared_ptr<Stories::Services::MissionService> MissionService() const override { return missions; }
    std::shared_ptr<Dashboard::Missions::MissionsTimeService> MissionsTimeService() const override {
        return missionsTime;
    }
    // The bus the test holds as errorBus; ignorable errors have a separate one, so a test can tell
    // the two apart.
    Rx::Subject<std::exception_ptr> ErrorBus() const override { return errorBus; }
    std::shared_ptr<Tallorin::Services::AccountService> AccountService() const override { return account; }
    // Built over the host's input in the constructor, so a back press comes from the host rather
    // than from a fake's subject.
    std::shared_ptr<Shell::Registry::DeviceBackService> DeviceBackService() const override { return deviceBackService; }
    std::shared_ptr<Shell::Navigation::PopupPresenterService> PopupPresenterService() const override { return popups; }
    std::shared_ptr<Tallorin::Services::TutorialService> TutorialService() const override { return tutorials; }
    std::shared_ptr<Dashboard::Missions::MissionMetrics> MissionMetrics() const override { return missionMetrics; }
    std::shared_ptr<Game::Domain::Services::AdsDisabler> GameAdsDisabler() const override { return adsDisabler; }
    std::shared_ptr<Game::Domain::Services::FreeContinueService> GameFreeContinueService() const override {
        return freeContinues;
    }

    // The entries the game screen does not read.
    template <class T>
    using Ptr = std::shared_ptr<T>;
    Ptr<Tallorin::Services::InstallationIdProvider> InstallationIdProvider() const override { return nullptr; }
    // The same object as AccountService, so fetches and seen tutorials from either entry add up in
    // one place.
    Ptr<Tallorin::Services::AccountService> InMemoryAccountService() const override { return account; }
    Ptr<Tallorin::Services::CredentialsService> CredentialsService() const override { return nullptr; }
    Ptr<Tallorin::Services::UserService> UserService() const override { return nullptr; }
    Ptr<Tallorin::Services::LoginService> LoginService() const override { return nullptr; }
    Ptr<Tallorin::Services::SocialService> SocialService() const override { return nullptr; }
    Ptr<Tallorin::Services::PushNotifications> PushNotifications() const override { return nullptr; }
    Ptr<Shell::Navigation::UserMetrics> UserMetrics() const override { return nullptr; }
    Ptr<Match::Domain::Services::MatchMetrics> MatchMetrics() const override { return nullptr; }
    Ptr<Game::Infrastructure::GameplayMetrics> GameplayMetrics() const override { return nullptr; }
    Ptr<Metagame::Domain::Services::ShopMetricsService> ShopMetrics() const override { return nullptr; }
    Ptr<Shell::Navigation::ErrorMetrics> ErrorMetrics() const override { return nullptr; }
    // Not null, unlike its neighbours: it writes story events into the shared metrics recorder.
    Ptr<Stories::Infrastructure::StoryMetrics> StoryMetrics() const override { return storyMetrics; }
    Ptr<Tallorin::Services::MatchService> MatchService() const override { return nullptr; }
    Ptr<Match::Domain::Services::TurnService> TurnService() const override { return nullptr; }
    Ptr<Shell::Registry::SupportService> SupportService() const override { return nullptr; }
    Ptr<Tallorin::Services::DashboardService> DashboardService() const override { return nullptr; }
    Ptr<Tallorin::Services::Friends::FriendLinkService> FriendLinkService() const override { return nullptr; }
    // The given service is dropped, so the getter goes on returning null after a set. The friend
    // request pair behaves the same way.
    void SetFriendLinkService(Ptr<Tallorin::Services::Friends::FriendLinkService>) override {}
    Ptr<Tallorin::Services::Friends::FriendRequestService> FriendRequestService() const override { return nullptr; }
    void SetFriendRequestService(Ptr<Tallorin::Services::Friends::FriendRequestService>) override {}
    Ptr<Tallorin::Services::FriendsService> FriendsService() const override { return nullptr; }
    Ptr<Metagame::Domain::Services::ShopService> ShopService() const override { return nullptr; }
    Ptr<Shell::Registry::RateApp> AppRater() const override { return nullptr; }
    Ptr<Metagame::Domain::Services::ResourcesService> ResourcesService() const override { return nullptr; }
    Ptr<Metagame::Domain::Services::RewardService> RewardService() const override { return nullptr; }
    Ptr<Metagame::Domain::Services::ShopIAPService> ShopIAPService() const override { return nullptr; }
    Ptr<Stories::Services::QuestAvailabilityService> QuestAvailability() const override { return nullptr; }
    Ptr<Game::Infrastructure::HttpBoardService> BoardService() const override { return nullptr; }
    Ptr<Stories::Services::QuestService> QuestService() const override { return nullptr; }
    Ptr<Stories::Services::BadgeService> BadgeService() const override { return nullptr; }
    Ptr<Credentials::SharedCredentials> SharedCredentials() const override { return nullptr; }
    Rx::Subject<std::exception_ptr> IgnorableErrorBus() const override { return ignorableErrorBus; }
    Ptr<Tallorin::Services::AppleLoginService> AppleLoginService() const override { return nullptr; }
    Ptr<Metagame::Domain::Services::FetchImageService> FetchImageService() const override { return nullptr; }
    Ptr<Metagame::Domain::Services::RewardTimeService> RewardTimeService() const override { return nullptr; }
    // A different interface from the one GameAdsDisabler returns; setting adsFree on the fake does
    // not make this entry available.
    Ptr<Metagame::Domain::Services::AdsDisabler> AdsDisabler() const override { return nullptr; }
    // Null, although the game's own free continue service has a fake; the two entries have
    // separate interfaces.
    Ptr<Dashboard::Domain::Services::FreeContinueService> DashboardFreeContinueService() const override {
        return nullptr;
    }

    // The fields keep their concrete fake types while the getters return interfaces, so tests can
    // set flags and read records without a cast.
    std::shared_ptr<FakeAdsServices> ads = std::make_shared<FakeAdsServices>();
    // Must stay above navigationMetrics and storyMetrics, whose initialisers read it; declared
    // after them, it would not yet be constructed.
    std::shared_ptr<RecordingMetricsService> metrics = std::make_shared<RecordingMetricsService>();
    std::shared_ptr<Shell::Navigation::NavigationMetrics> navigationMetrics =
        std::make_shared<Shell::Navigation::NavigationMetrics>(metrics);
    std::shared_ptr<FakeAdsMetrics> adsMetrics = std::make_shared<FakeAdsMetrics>();
    std::shared_ptr<Stories::Infrastructure::StoryMetrics> storyMetrics =
        std::make_shared<Stories::Infrastructure::StoryMetrics>(metrics);
    // Has no initialiser here because it needs the host; the constructor fills it in, and
    // deviceBackService after it.
    std::shared_ptr<Shell::Registry::TimeService> timeService;
    std::shared_ptr<NoNotifications> notifications = std::make_shared<NoNotifications>();
    std::shared_ptr<NoLocalization> localization = std::make_shared<NoLocalization>();
    std::shared_ptr<FakeMissionService> missions = std::make_shared<FakeMissionService>();
    std::shared_ptr<NoMissionsTime> missionsTime = std::make_shared<NoMissionsTime>();
    Rx::Subject<std::exception_ptr> errorBus;
    Rx::Subject<std::exception_ptr> ignorableErrorBus;
    std::shared_ptr<FakeAccountService> account = std::make_shared<FakeAccountService>();
    std::shared_ptr<Shell::Registry::DeviceBackService> deviceBackService;
    std::shared_ptr<FakePopupPresenter> popups = std::make_shared<FakePopupPresenter>();
    std::shared_ptr<FakeTutorialService> tutorials = std::make_shared<FakeTutorialService>();
    std::shared_ptr<NoMissionMetrics> missionMetrics = std::make_shared<NoMissionMetrics>();
    std::shared_ptr<FakeAdsDisabler> adsDisabler = std::make_shared<FakeAdsDisabler>();
    std::shared_ptr<FakeFreeContinueService> freeContinues = std::make_shared<FakeFreeContinueService>();
};

}  // namespace Korvane::Tallorin::Testing
