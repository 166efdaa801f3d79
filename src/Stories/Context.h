#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "Stories/CoreQuest.h"
#include "Stories/Delivery/Presentation/StoriesPresenter.h"

namespace Korvane::Tallorin::Stories {

// What the story mode takes from the service registry.
struct StoriesServices {
    Rx::Observer<std::exception_ptr> ErrorBus;
    std::shared_ptr<Services::QuestService> QuestService;
    std::shared_ptr<Services::QuestAvailabilityService> QuestAvailability;
    std::shared_ptr<Metagame::Domain::Services::ResourcesService> ResourcesService;
    std::shared_ptr<Services::BoardService> BoardService;
    std::shared_ptr<Dashboard::Domain::Services::FreeContinueService> FreeContinueService;
    Delivery::Presentation::StoriesPresenterServices Presenter;
};

// The story mode's composition root: the long-lived presenter over the story screens, and per signed-in user the
// quest facades wired to it and to the four streams through which the story mode meets the rest of the game.
class StoriesContext {
public:
    static constexpr std::int32_t DefaultQuestPrice = 50;

    // Builds the presenter; the services are kept for the set-ups.
    StoriesContext(Delivery::Presentation::StoriesScreens screens, StoriesServices services,
                   std::int32_t questPrice = DefaultQuestPrice);
    ~StoriesContext();
    StoriesContext(const StoriesContext&) = delete;
    StoriesContext& operator=(const StoriesContext&) = delete;

    // After every authentication: ends the previous user's wiring and starts on the Pirate story.
    void SetUp();
    // The quests and the completion quest of the story on screen.
    void FetchQuests();

    // The goal of the quest being played was reached.
    Rx::Observer<Rx::Unit> QuestCompleted() const { return questCompleted_.AsObserver(); }
    Rx::Observable<std::pair<Game::Domain::Dtos::Board, Dtos::Quest>> OnStartGame() const { return onStartGame_; }
    // Replays every language published so far to each new subscriber.
    Rx::Observable<std::string> OnLanguageSelected() const { return onLanguageSelected_; }
    Rx::Observable<Rx::Unit> OnQuestRewardClaimed() const { return onQuestRewardClaimed_; }

    Delivery::Presentation::StoriesPresenter& StoriesPresenter() const { return *presenter_; }
    const std::string& CurrentStory() const { return currentStory_; }
    std::int32_t QuestPrice() const { return questPrice_; }

private:
    void SwapStory(const std::string& tag);

    Delivery::Presentation::StoriesScreens screens_;
    StoriesServices services_;
    std::int32_t questPrice_;
    std::unique_ptr<Delivery::Presentation::StoriesPresenter> presenter_;
    Rx::Subject<Rx::Unit> questCompleted_;
    Rx::Subject<std::pair<Game::Domain::Dtos::Board, Dtos::Quest>> onStartGame_;
    Rx::ReplaySubject<std::string> onLanguageSelected_;
    Rx::Subject<Rx::Unit> onQuestRewardClaimed_;

    std::string currentStory_;
    Maybe<Dtos::Quest> selectedQuest_;
    std::unique_ptr<CoreQuest> coreQuest_;
    std::unique_ptr<CoreStory> coreStory_;
    Rx::CompositeDisposable subscriptions_;
};

}  // namespace Korvane::Tallorin::Stories
