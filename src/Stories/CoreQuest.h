/*
 * Offers the quest actions as two facades with observers to push into and observables to read,
 * hiding the subjects in between. In CoreQuest a selection, a completion and a claim act on the
 * same latest quest, so callers select before they complete. CoreStory does the same for the
 * completion quest, with the fetched quest in place of a selected one. Its trigger is the stream
 * of completed stories, which the context takes from CoreQuest.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Stories/Actions/FetchQuest.h"
#include "Stories/Actions/QuestProgress.h"

namespace Korvane::Tallorin::Stories {

// The quests of the story on screen: fetching the list, buying, selecting, the board, completing and claiming, and
// the free-continue refresh. Outputs are shared, except OnFreeContinueFetched, which runs once per reader.
class CoreQuest {
public:
    CoreQuest(Actions::ErrorBus errorBus, std::shared_ptr<Services::QuestService> questService,
              std::shared_ptr<Services::QuestAvailabilityService> questAvailabilityService,
              std::shared_ptr<Metagame::Domain::Services::ResourcesService> resourcesService,
              std::shared_ptr<Services::BoardService> boardService,
              std::shared_ptr<Dashboard::Domain::Services::FreeContinueService> freeContinueService,
              std::int32_t questPrice);

    // Inputs.
    Rx::Observer<std::string> Fetch() const { return fetch_.AsObserver(); }
    // Sets the quest that later completions and their claims act on, until the next one is pushed.
    Rx::Observer<Dtos::Quest> SelectQuest() const { return selectQuest_.AsObserver(); }
    // Takes a quest id, as the presenter's OnBuyQuest sends it, not a story tag.
    Rx::Observer<std::string> UnlockQuest() const { return unlockQuest_.AsObserver(); }
    // The string is ignored; its arrival completes the latest selected quest.
    Rx::Observer<std::string> CompleteQuest() const { return completeQuest_.AsObserver(); }
    Rx::Observer<std::string> FetchBoard() const { return fetchBoard_.AsObserver(); }
    Rx::Observer<Rx::Unit> FetchFreeContinues() const { return fetchFreeContinues_.AsObserver(); }

    // Outputs.
    Rx::Observable<Actions::QuestList> OnFetchedQuests() const { return onFetchedQuests_; }
    // The second half of the pair whose first half is OnFetchedQuests, so the list and the coins
    // come from the same fetch.
    Rx::Observable<std::int32_t> OnFetchedCoins() const { return onFetchedCoins_; }
    Rx::Observable<Dtos::Quest> OnQuestSelected() const { return onQuestSelected_; }
    Rx::Observable<std::string> OnQuestUnlocked() const { return unlock_.OnQuestUnlocked(); }
    Rx::Observable<Rx::Unit> OnQuestCompleted() const { return complete_.OnQuestCompleted(); }
    Rx::Observable<Dtos::Quest> OnStoryCompleted() const { return complete_.OnLastQuestCompleted(); }
    Rx::Observable<Rx::Unit> OnQuestRewardClaimed() const { return claim_.OnQuestRewardClaimed(); }
    Rx::Observable<Game::Domain::Dtos::Board> OnBoardFetched() const { return board_.OnBoardFetched(); }
    Rx::Observable<Rx::Unit> OnFreeContinueFetched() const { return freeContinues_.OnFetched(); }

private:
    // The subjects come before the actions because members are initialised in declaration order
    // and the actions' constructors read them.
    Rx::Subject<std::string> fetch_;
    Rx::Subject<Dtos::Quest> selectQuest_;
    Rx::Subject<std::string> unlockQuest_;
    Rx::Subject<std::string> completeQuest_;
    Rx::Subject<std::string> fetchBoard_;
    Rx::Subject<Rx::Unit> fetchFreeContinues_;
    // Must stay above fetchQuest_, which takes its OnQuestUnlocked stream; complete_ and claim_
    // below depend on their order in the same way.
    Actions::UnlockQuest unlock_;
    Actions::FetchQuest fetchQuest_;
    Rx::Observable<Actions::QuestList> onFetchedQuests_;
    Rx::Observable<std::int32_t> onFetchedCoins_;
    Actions::CompleteQuest complete_;
    Actions::ClaimQuestReward claim_;
    Actions::FetchBoard board_;
    Rx::Observable<Dtos::Quest> onQuestSelected_;
    Actions::FreeContinueAmount freeContinues_;
};

// A story's completion quest: fetched on request, completed when the story's last quest is, and claimed after its
// completion or at once when it is found completed.
class CoreStory {
public:
    CoreStory(Rx::Observable<std::string> storyCompleted, Actions::ErrorBus errorBus,
              std::shared_ptr<Services::QuestService> questService);
    ~CoreStory();
    // Not copyable: own_ holds a subscription that belongs to this object's streams alone.
    CoreStory(const CoreStory&) = delete;
    CoreStory& operator=(const CoreStory&) = delete;

    Rx::Observer<std::string> FetchStory() const { return fetchStory_.AsObserver(); }
    // Claims the pushed quest without a completion first, for a quest that is found already
    // completed when fetched.
    Rx::Observer<Dtos::Quest> ForceClaim() const { return forceClaim_.AsObserver(); }
    Rx::Observable<Dtos::Quest> OnStoryQuestFetched() const { return fetchStoryQuest_.OnFetched(); }

private:
    Rx::Subject<std::string> fetchStory_;
    Rx::Subject<Dtos::Quest> forceClaim_;
    // Feeds both complete_ and claim_ with the quest they act on, so it is declared before them.
    Actions::FetchStoryQuest fetchStoryQuest_;
    Actions::CompleteQuest complete_;
    Actions::ClaimQuestReward claim_;
    // Holds the subscription that keeps claim_ running. As the last member it is also the first to
    // be destroyed.
    Rx::CompositeDisposable own_;
};

}  // namespace Korvane::Tallorin::Stories
