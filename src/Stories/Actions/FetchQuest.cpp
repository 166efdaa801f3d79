/*
 * Turns a requested story tag into that story's quests, either as a finished list with the
 * player's coins or as a single quest. Both classes get their quests from QuestsOfStory, which
 * loads them or has them created; FetchQuest then asks for the bought ids and the user's resources
 * and combines all three results. Each class keeps its newest tag in a shared string that
 * QuestsOfStory reads late, so the subscription that stores it has to come before the pipeline's.
 */
#include "Stories/Actions/FetchQuest.h"

#include <algorithm>
#include <set>

#include "Foundation/Utilities/ErrorReporter.h"
#include "Stories/Actions/StoryErrors.h"

namespace Korvane::Tallorin::Stories::Actions {

using Generic::ErrorReporter::ReportError;

namespace {

// Keeps the incoming order. A quest without a tag is skipped before Value is read.
QuestList WithTag(const QuestList& quests, const std::string& tag) {
    QuestList kept;
    for (const auto& quest : quests) {
        if (quest.Tag.IsPresent() && quest.Tag.Value() == tag) kept.push_back(quest);
    }
    return kept;
}

}  // namespace

Rx::Observable<QuestList> QuestsOfStory(const std::string& tag, const std::shared_ptr<std::string>& requestedTag,
                                        const ErrorBus& errorBus,
                                        const std::shared_ptr<Services::QuestService>& questService) {
    return ReportError(questService->FetchQuests(), errorBus)
        .SelectMany([tag, requestedTag, errorBus, questService](const QuestList& all) {
            auto ofTag = WithTag(all, tag);
            if (!ofTag.empty()) return Rx::Observable<QuestList>::Return(std::move(ofTag));
            // Read only after the fetch has answered, so a newer request counts. If A is
            // requested, then B, and A turns out to have no quests, B's quests are created and
            // returned for A's request.
            const std::string requested = *requestedTag;
            return ReportError(questService->CreateQuests(requested), errorBus)
                .SelectMany([requested, errorBus](const QuestList& created) {
                    auto kept = WithTag(created, requested);
                    if (!kept.empty()) return Rx::Observable<QuestList>::Return(std::move(kept));
                    // An empty list is never passed on: the request reports the error and
                    // completes without a value. FetchStoryQuest relies on this when it takes the
                    // first quest.
                    errorBus.OnNext(MakeError<StoryQuestsMissing>(requested));
                    return Rx::Observable<QuestList>::Empty();
                });
        });
}

FetchQuest::FetchQuest(Rx::Observable<std::string> fetch, Rx::Observable<std::string> unlockedQuest,
                       ErrorBus errorBus, std::shared_ptr<Services::QuestService> questService,
                       std::shared_ptr<Services::QuestAvailabilityService> questAvailabilityService,
                       std::shared_ptr<Metagame::Domain::Services::ResourcesService> resourcesService,
                       std::int32_t price)
    : requestedTag_(std::make_shared<std::string>()) {
    const auto requests = fetch.Merge(unlockedQuest);
    // Stored before the pipeline below sees the same tag.
    own_.Add(requests.Subscribe([tag = requestedTag_](const std::string& t) { *tag = t; }));
    onFetched_ =
        requests
            .SelectMany([requestedTag = requestedTag_, errorBus, questService, questAvailabilityService,
                         resourcesService, price](const std::string& tag) {
                // The calls run one after another, and each lambda copies the earlier results it
                // still needs. SelectMany does not cancel an older request, so overlapping ones
                // each deliver their own list, in the order they finish.
                return QuestsOfStory(tag, requestedTag, errorBus, questService)
                    .SelectMany([errorBus, questAvailabilityService, resourcesService, price](const QuestList& quests) {
                        return ReportError(questAvailabilityService->FetchQuests(), errorBus)
                            .SelectMany([quests, errorBus, resourcesService, price](const std::vector<std::string>& ids) {
                                return ReportError(resourcesService->FetchUserResources(), errorBus)
                                    .Select([quests, ids, price](const Metagame::Domain::Services::Dto::UserResources& r) {
                                        return std::pair{BuildQuestList(quests, ids, price, r.Coins), r.Coins};
                                    });
                            });
                    });
            })
            .Share();
}

FetchQuest::~FetchQuest() {
    own_.Dispose();
}

// For example, take ids "9" and "10" of definition A with goal 50, and "11" of definition B with
// goal 20. The id order is "10", "11", "9", so "9" is dropped as a repeat of A. The goal order is
// then "11", "10", and "10" is marked as completing the story.
QuestList FetchQuest::BuildQuestList(const QuestList& quests, const std::vector<std::string>& boughtIds,
                                     std::int32_t price, std::int32_t coins) {
    QuestList flagged;
    flagged.reserve(quests.size());
    for (const auto& quest : quests) flagged.push_back(quest.SetIsBought(boughtIds).SetCanBeBought(price, coins));
    // Ids compare as texts: "10" comes before "9".
    std::stable_sort(flagged.begin(), flagged.end(),
                     [](const Dtos::Quest& a, const Dtos::Quest& b) { return a.Id < b.Id; });
    QuestList kept;
    std::set<std::string> definitions;
    for (const auto& quest : flagged) {
        // insert reports false for a definition already seen, so the first one stays. This gives
        // the smallest id only because the list is sorted by id beforehand.
        if (definitions.insert(quest.DefinitionId).second) kept.push_back(quest);
    }
    // A stable sort leaves quests with equal goals in id order.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const Dtos::Quest& a, const Dtos::Quest& b) { return a.Goal < b.Goal; });
    // The mark must follow the last sort, and back() needs a non-empty list.
    if (!kept.empty()) kept.back() = kept.back().MarkLastAsStoryCompleter();
    return kept;
}

FetchStoryQuest::FetchStoryQuest(Rx::Observable<std::string> fetch, ErrorBus errorBus,
                                 std::shared_ptr<Services::QuestService> questService)
    : requestedTag_(std::make_shared<std::string>()) {
    own_.Add(fetch.Subscribe([tag = requestedTag_](const std::string& t) { *tag = t; }));
    onFetched_ = fetch
                     .SelectMany([requestedTag = requestedTag_, errorBus, questService](const std::string& tag) {
                         // front() takes the first quest in the service's order; no sorting by id
                         // or goal happens here.
                         return QuestsOfStory(tag, requestedTag, errorBus, questService)
                             .Select([](const QuestList& quests) { return quests.front(); });
                     })
                     .Share();
}

FetchStoryQuest::~FetchStoryQuest() {
    own_.Dispose();
}

}  // namespace Korvane::Tallorin::Stories::Actions
