/*
 * Builds the two quest pipelines by handing the output stream of one action to the next as its
 * input. The constructors only connect streams; work starts when a value is pushed into one of the
 * subjects. All actions of a facade report their failures to the same error bus.
 */
#include "Stories/CoreQuest.h"

namespace Korvane::Tallorin::Stories {

// A purchase feeds its story tag into fetchQuest_, and a completion triggers the claim of the same
// selected quest. Never fills the place of the forced claims, which only CoreStory takes.
CoreQuest::CoreQuest(Actions::ErrorBus errorBus, std::shared_ptr<Services::QuestService> questService,
                     std::shared_ptr<Services::QuestAvailabilityService> questAvailabilityService,
                     std::shared_ptr<Metagame::Domain::Services::ResourcesService> resourcesService,
                     std::shared_ptr<Services::BoardService> boardService,
                     std::shared_ptr<Dashboard::Domain::Services::FreeContinueService> freeContinueService,
                     std::int32_t questPrice)
    : unlock_(fetch_, unlockQuest_, errorBus, questAvailabilityService, questPrice),
      fetchQuest_(fetch_, unlock_.OnQuestUnlocked(), errorBus, questService, questAvailabilityService,
                  std::move(resourcesService), questPrice),
      onFetchedQuests_(fetchQuest_.OnFetched().Select([](const auto& fetched) { return fetched.first; })),
      onFetchedCoins_(fetchQuest_.OnFetched().Select([](const auto& fetched) { return fetched.second; })),
      complete_(completeQuest_.AsObservable().AsUnit(), selectQuest_, errorBus, questService),
      claim_(complete_.OnQuestCompleted(), Rx::Observable<Dtos::Quest>::Never(), selectQuest_, errorBus,
             questService),
      board_(fetchBoard_, std::move(boardService), errorBus),
      onQuestSelected_(selectQuest_.AsObservable().Share()),
      freeContinues_(fetchFreeContinues_, errorBus, std::move(freeContinueService)) {}

// The quest fetched last takes the role of the selected quest, so it must have arrived before
// storyCompleted fires. The tag in storyCompleted is dropped; only its arrival counts.
CoreStory::CoreStory(Rx::Observable<std::string> storyCompleted, Actions::ErrorBus errorBus,
                     std::shared_ptr<Services::QuestService> questService)
    : fetchStoryQuest_(fetchStory_, errorBus, questService),
      complete_(storyCompleted.AsUnit(), fetchStoryQuest_.OnFetched(), errorBus, questService),
      claim_(complete_.OnQuestCompleted(), forceClaim_, fetchStoryQuest_.OnFetched(), errorBus, questService) {
    // Keeps the completion quest's claim running; its claims are not published.
    own_.Add(claim_.OnQuestRewardClaimed().Subscribe());
}

// Stops the claim pipeline before the subjects and actions it runs through are destroyed.
CoreStory::~CoreStory() {
    own_.Dispose();
}

}  // namespace Korvane::Tallorin::Stories
