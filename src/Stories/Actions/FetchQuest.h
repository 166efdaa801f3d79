#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Metagame/Domain/Services/ResourcesService.h"
#include "Platform/Rx/Rx.h"
#include "Stories/Dtos/Quest.h"
#include "Stories/Services/QuestAvailabilityService.h"
#include "Stories/Services/QuestService.h"

namespace Korvane::Tallorin::Stories::Actions {

using QuestList = std::vector<Dtos::Quest>;
using ErrorBus = Rx::Observer<std::exception_ptr>;

// The ordered quests of a story with the player's coins. The first time a story is opened its quests are created on
// the backend. Each failing call goes onto the error bus and ends only its request.
class FetchQuest {
public:
    FetchQuest(Rx::Observable<std::string> fetch, Rx::Observable<std::string> unlockedQuest, ErrorBus errorBus,
               std::shared_ptr<Services::QuestService> questService,
               std::shared_ptr<Services::QuestAvailabilityService> questAvailabilityService,
               std::shared_ptr<Metagame::Domain::Services::ResourcesService> resourcesService, std::int32_t price);
    ~FetchQuest();
    FetchQuest(const FetchQuest&) = delete;
    FetchQuest& operator=(const FetchQuest&) = delete;

    // Shared: one run per request whoever listens.
    Rx::Observable<std::pair<QuestList, std::int32_t>> OnFetched() const { return onFetched_; }

    // The list as the screens show it: bought and affordable flags, the smallest id of each definition, in goal
    // order, the last one marked as completing the story. Empty quests give an empty list.
    static QuestList BuildQuestList(const QuestList& quests, const std::vector<std::string>& boughtIds,
                                    std::int32_t price, std::int32_t coins);

private:
    std::shared_ptr<std::string> requestedTag_;
    Rx::Observable<std::pair<QuestList, std::int32_t>> onFetched_;
    Rx::CompositeDisposable own_;
};

// A story's completion quest, one per request.
class FetchStoryQuest {
public:
    FetchStoryQuest(Rx::Observable<std::string> fetch, ErrorBus errorBus,
                    std::shared_ptr<Services::QuestService> questService);
    ~FetchStoryQuest();
    FetchStoryQuest(const FetchStoryQuest&) = delete;
    FetchStoryQuest& operator=(const FetchStoryQuest&) = delete;

    Rx::Observable<Dtos::Quest> OnFetched() const { return onFetched_; }

private:
    std::shared_ptr<std::string> requestedTag_;
    Rx::Observable<Dtos::Quest> onFetched_;
    Rx::CompositeDisposable own_;
};

// The quests of one tag, creating the story's quests when the user has none of it yet (with the newest requested
// tag). A creation that still gives none is reported as StoryQuestsMissing and yields nothing.
Rx::Observable<QuestList> QuestsOfStory(const std::string& tag, const std::shared_ptr<std::string>& requestedTag,
                                        const ErrorBus& errorBus,
                                        const std::shared_ptr<Services::QuestService>& questService);

}  // namespace Korvane::Tallorin::Stories::Actions
