/*
 * Builds the story screens on an engine host from the shipped settings and gathers the services
 * their presenter needs. The constructor works in order: canvas, settings, scene, audio, then the
 * services, which take their music and sounds from that audio. Tests keep the concrete fakes as
 * members and hand the same objects on through shared pointers, so a flag set on a member later
 * still reaches the code under test. StoryQuest makes quest data whose names and amounts follow
 * from the story and its number.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Host.h"
#include "Platform/Storage/InMemoryPreferences.h"
#include "Platform/Storage/Resources.h"
#include "Shell/Delivery/Engine/ShellScene.h"
#include "Stories/Delivery/StoriesScene.h"
#include "Support/RegistryFakes.h"
#include "Support/RecordingBusyOverlay.h"

// The story screens as the scene holds them, with the shell's music and sounds and recording stand-ins for the
// registry's services.
namespace Korvane::Tallorin::Stories::Testing {

// The back key under the test's control: a value pushed into presses reaches whoever is subscribed
// to OnBack.
class FakeDeviceBack final : public Shell::Registry::DeviceBackService {
public:
    Rx::Observable<Rx::Unit> OnBack() const override { return presses.AsObservable(); }
    Rx::Subject<Rx::Unit> presses;
};

// Logs "Show" and "Hide" in the order asked, without any animation to wait for.
class RecordingEffects final : public Delivery::StorySelectorEffects {
public:
    void ShowStorySelector() override { calls.push_back("Show"); }
    void HideStorySelector() override { calls.push_back("Hide"); }
    std::vector<std::string> calls;
};

using RecordingBusy = Tallorin::Testing::RecordingBusyOverlay;

struct StoriesScreensFixture {
    StoriesScreensFixture() {
        root = host.CreateObject("Canvas");
        root->Transform().Stretch();
        settings = Delivery::StoriesSettings::Load(shipped);
        screens = Delivery::BuildStoriesScene(*root, settings, preferences);
        // Swaps the recording overlay into the screens before anything is created from them, so
        // that shows and hides can be counted.
        screens.BusyScreen = busy;
        audio = Shell::Delivery::Engine::BuildAudio(*root, Shell::Delivery::Engine::AudioSettings::Load(shipped));
        // Story and navigation metrics wrap the same recorder, so one Count on metrics sees the
        // events of both.
        services = {std::make_shared<Infrastructure::StoryMetrics>(metrics),
                    std::make_shared<Shell::Navigation::NavigationMetrics>(metrics),
                    ads,
                    back,
                    popups,
                    adsDisabler,
                    audio.Music,
                    audio.SoundEffects,
                    effects};
        // The stored board language the tests start from; a game played without picking another
        // language asks for an "ES" board.
        preferences->SetString("BoardLanguage", "ES");
        host.RunFrame(0.0f);
    }
    // Runs whole steps of 0.05 seconds until the time is covered, so it can overshoot: 0.12 takes
    // three frames, 0.15 seconds in all. Zero or a negative time runs none. The steps are summed
    // as floats, so over a long run rounding can shift the count by a frame.
    void Frames(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.05f) host.RunFrame(0.05f);
    }

    Korvane::Engine::Host host;
    Storage::FileResources shipped{Storage::FileResources::DefaultRoot()};
    // Held in memory, so a language picked in one test does not reach the next.
    std::shared_ptr<Storage::InMemoryPreferences> preferences = std::make_shared<Storage::InMemoryPreferences>();
    std::shared_ptr<Korvane::Engine::GameObject> root;
    Delivery::StoriesSettings settings;
    Delivery::Presentation::StoriesScreens screens;
    Shell::Delivery::Engine::ShellAudio audio;
    std::shared_ptr<Tallorin::Testing::RecordingMetricsService> metrics =
        std::make_shared<Tallorin::Testing::RecordingMetricsService>();
    std::shared_ptr<Tallorin::Testing::FakeAdsServices> ads = std::make_shared<Tallorin::Testing::FakeAdsServices>();
    std::shared_ptr<FakeDeviceBack> back = std::make_shared<FakeDeviceBack>();
    std::shared_ptr<Tallorin::Testing::FakePopupPresenter> popups =
        std::make_shared<Tallorin::Testing::FakePopupPresenter>();
    std::shared_ptr<Tallorin::Testing::FakeAdsDisabler> adsDisabler =
        std::make_shared<Tallorin::Testing::FakeAdsDisabler>();
    std::shared_ptr<RecordingEffects> effects = std::make_shared<RecordingEffects>();
    std::shared_ptr<RecordingBusy> busy = std::make_shared<RecordingBusy>();
    Delivery::Presentation::StoriesPresenterServices services;
};

// A story quest as the local backend names them.
inline Dtos::Quest StoryQuest(const std::string& story, int n, const std::string& collectable,
                              Dtos::QuestStatus status = Dtos::QuestStatus::Active, bool bought = false,
                              bool canBeBought = false) {
    // StoryQuest("Pirate", 2, "PirateHat") gives id "Pirate2", event id
    // "PirateQuest2_PirateHatBronze", tag "StoryPirateBronze", goal 1000 and rewards of 50 coins
    // and one MarkWord. The tier is fixed to Bronze.
    return Dtos::Quest{.Id = story + std::to_string(n),
                       .DefinitionId = story + "Quest" + std::to_string(n),
                       .EventId = story + "Quest" + std::to_string(n) + "_" + collectable + "Bronze",
                       .Tag = "Story" + story + "Bronze",
                       .Goal = 500 * n,
                       .Status = status,
                       .Title = "kv3_quest_" + collectable,
                       .Description = "kv3_quest_goal_" + std::to_string(n),
                       .IsBought = bought,
                       .CanBeBought = canBeBought,
                       .Rewards = {{Dtos::ResourceType::Coins, 25 * n}, {Dtos::ResourceType::MarkWord, 1}}};
}

}  // namespace Korvane::Tallorin::Stories::Testing
