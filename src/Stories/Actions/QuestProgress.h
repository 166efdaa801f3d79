#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "Common/Dashboard/FreeContinueService.h"
#include "Game/Domain/Dtos/Board.h"
#include "Platform/Rx/Rx.h"
#include "Stories/Actions/FetchQuest.h"
#include "Stories/Services/BoardService.h"

// The use cases that carry a quest from purchase to reward. Each backend call goes onto the error bus when it fails
// and ends only its own request.
namespace Korvane::Tallorin::Stories::Actions {

// Buys a quest; on success, the story tag last pushed into `fetch` (nothing before the first).
class UnlockQuest {
public:
    UnlockQuest(Rx::Observable<std::string> fetch, Rx::Observable<std::string> unlockQuest, ErrorBus errorBus,
                std::shared_ptr<Services::QuestAvailabilityService> questAvailabilityService, std::int32_t price);
    Rx::Observable<std::string> OnQuestUnlocked() const { return onQuestUnlocked_; }

private:
    Rx::Observable<std::string> onQuestUnlocked_;
};

// Completes the latest selected quest on each trigger, unless it is already completed or claimed.
class CompleteQuest {
public:
    CompleteQuest(Rx::Observable<Rx::Unit> questCompleted, Rx::Observable<Dtos::Quest> selectedQuest,
                  ErrorBus errorBus, std::shared_ptr<Services::QuestService> questService);

    Rx::Observable<Rx::Unit> OnQuestCompleted() const { return onQuestCompleted_; }
    // The completed quests that complete their story and were not claimed.
    Rx::Observable<Dtos::Quest> OnLastQuestCompleted() const { return onLastQuestCompleted_; }

private:
    Rx::Observable<Rx::Unit> onQuestCompleted_;
    Rx::Observable<Dtos::Quest> onLastQuestCompleted_;
};

// Claims the latest selected quest's reward on each trigger, and every forced quest at once.
class ClaimQuestReward {
public:
    ClaimQuestReward(Rx::Observable<Rx::Unit> claimQuestReward, Rx::Observable<Dtos::Quest> forceClaim,
                     Rx::Observable<Dtos::Quest> lastQuestSelected, ErrorBus errorBus,
                     std::shared_ptr<Services::QuestService> questService);
    Rx::Observable<Rx::Unit> OnQuestRewardClaimed() const { return onQuestRewardClaimed_; }

private:
    Rx::Observable<Rx::Unit> onQuestRewardClaimed_;
};

// A board in each requested language.
class FetchBoard {
public:
    FetchBoard(Rx::Observable<std::string> fetchBoardLanguage, std::shared_ptr<Services::BoardService> boardService,
               ErrorBus errorBus);
    Rx::Observable<Game::Domain::Dtos::Board> OnBoardFetched() const { return onBoardFetched_; }

private:
    Rx::Observable<Game::Domain::Dtos::Board> onBoardFetched_;
};

// Per trigger: resets the free continues when due, then fetches their amount; one unit when both succeeded. Not
// shared: it runs once per subscriber.
class FreeContinueAmount {
public:
    FreeContinueAmount(Rx::Observable<Rx::Unit> trigger, ErrorBus errorBus,
                       std::shared_ptr<Dashboard::Domain::Services::FreeContinueService> service);
    Rx::Observable<Rx::Unit> OnFetched() const { return onFetched_; }

private:
    Rx::Observable<Rx::Unit> onFetched_;
};

}  // namespace Korvane::Tallorin::Stories::Actions
