/*
 * Builds the quest actions as streams in which a trigger starts a service call and the answer
 * becomes the action's event. ReportError passes a failed call to the error bus. Triggers that
 * carry no quest get the latest one through WithLatestFrom, so they are dropped until a quest has
 * been selected.
 */
#include "Stories/Actions/QuestProgress.h"

#include "Foundation/Utilities/ErrorReporter.h"

namespace Korvane::Tallorin::Stories::Actions {

using Generic::ErrorReporter::ReportError;
using Dtos::Quest;

UnlockQuest::UnlockQuest(Rx::Observable<std::string> fetch, Rx::Observable<std::string> unlockQuest,
                         ErrorBus errorBus, std::shared_ptr<Services::QuestAvailabilityService> questAvailabilityService,
                         std::int32_t price) {
    // The tag is joined after the unlock has answered, so listeners get the newest tag at that
    // moment, even if another story was fetched while the call was running.
    onQuestUnlocked_ = unlockQuest
                           .SelectMany([errorBus, questAvailabilityService, price](const std::string& id) {
                               return ReportError(questAvailabilityService->UnlockQuest(id, price), errorBus);
                           })
                           .WithLatestFrom(fetch, [](Rx::Unit, const std::string& tag) { return tag; })
                           .Share();
}

CompleteQuest::CompleteQuest(Rx::Observable<Rx::Unit> questCompleted, Rx::Observable<Quest> selectedQuest,
                             ErrorBus errorBus, std::shared_ptr<Services::QuestService> questService) {
    // A quest already completed or claimed is filtered out before the service call, so finishing
    // it again raises neither event.
    const auto completed =
        questCompleted.WithLatestFrom(selectedQuest, [](Rx::Unit, const Quest& quest) { return quest; })
            .Where([](const Quest& quest) { return !quest.IsCompletedOrClaimed(); })
            .SelectMany([errorBus, questService](const Quest& quest) {
                // The service answers with a bare unit, so the quest is carried along for the
                // last-quest test below.
                return ReportError(questService->CompleteQuest(quest), errorBus).Select([quest](Rx::Unit) {
                    return quest;
                });
            })
            .Share();
    // Both events come from the shared stream, so listening to both at once still completes the
    // quest only once on the service.
    onQuestCompleted_ = completed.AsUnit().Share();
    onLastQuestCompleted_ =
        completed.Where([](const Quest& quest) { return quest.CompletesStory && !quest.IsClaimed(); }).Share();
}

ClaimQuestReward::ClaimQuestReward(Rx::Observable<Rx::Unit> claimQuestReward, Rx::Observable<Quest> forceClaim,
                                   Rx::Observable<Quest> lastQuestSelected, ErrorBus errorBus,
                                   std::shared_ptr<Services::QuestService> questService) {
    // Serves both routes: a normal claim uses the last selected quest, while a forced one brings
    // its own and needs no selection.
    auto claim = [errorBus, questService](const Quest& quest) {
        return ReportError(questService->ClaimReward(quest), errorBus);
    };
    onQuestRewardClaimed_ =
        claimQuestReward.WithLatestFrom(lastQuestSelected, [](Rx::Unit, const Quest& quest) { return quest; })
            .SelectMany(claim)
            .Merge(forceClaim.SelectMany(claim))
            .Share();
}

FetchBoard::FetchBoard(Rx::Observable<std::string> fetchBoardLanguage,
                       std::shared_ptr<Services::BoardService> boardService, ErrorBus errorBus) {
    onBoardFetched_ = fetchBoardLanguage
                          .SelectMany([boardService, errorBus](const std::string& language) {
                              return ReportError(boardService->GetBoard(language), errorBus);
                          })
                          .Share();
}

FreeContinueAmount::FreeContinueAmount(Rx::Observable<Rx::Unit> trigger, ErrorBus errorBus,
                                       std::shared_ptr<Dashboard::Domain::Services::FreeContinueService> service) {
    // The fetch waits for the check and reset, so it reads the amount left after them. The stream
    // is not shared: each subscriber runs its own calls per trigger.
    onFetched_ = trigger.SelectMany([errorBus, service](Rx::Unit) {
        return ReportError(service->CheckAndResetFreeContinue(), errorBus).SelectMany([errorBus, service](Rx::Unit) {
            return ReportError(service->Fetch(), errorBus);
        });
    });
}

}  // namespace Korvane::Tallorin::Stories::Actions
