/*
 * Turns the JSON text of a missions answer into Mission records, and a Mission into the Quest that
 * the story mode works with. Missions::FromJson parses the text once; below it, each FromJson only
 * pairs JSON member names with the fields they fill. Reading is lenient about nested objects: a
 * null definition, task or parameters simply leaves its field empty. ToQuest is the strict step
 * and throws when one of them is absent, so a mission can be read and asked for its tags without
 * being convertible.
 */
#include "Stories/Dtos/Missions.h"

#include <utility>

#include "Foundation/Json/Errors.h"
#include "Services/Infrastructure/AnswerReading.h"

namespace Korvane::Tallorin::Stories::Dtos {

namespace AnswerReading = Services::Infrastructure::AnswerReading;
using AnswerReading::ReadRecord;
using Json::Field;

// An object member that may be missing or null: absent then.
template <class T>
requires requires(const Json::Node& node) {
    // Limits the overload to types with a static FromJson that accepts a node; a Maybe of a plain
    // text, for example, does not match.
    T::FromJson(node);
}
// Null resets the field instead of leaving an earlier value in place. Errors thrown by the nested
// FromJson pass through unchanged.
void Read(const Json::Node& value, std::string_view /*name*/, Maybe<T>& field) {
    if (value.is_null()) {
        field = {};
    } else {
        field = T::FromJson(value);
    }
}

// The score stays text here and becomes a number only in ToQuest, so a malformed score does not
// fail the reading itself.
TaskParameters TaskParameters::FromJson(const Json::Node& node) {
    return ReadRecord<TaskParameters>(node, "task parameters", Field("score", &TaskParameters::score));
}

MissionTask MissionTask::FromJson(const Json::Node& node) {
    return ReadRecord<MissionTask>(node, "mission task", Field("eventId", &MissionTask::eventId),
                                   Field("quantity", &MissionTask::quantity),
                                   Field("parameters", &MissionTask::parameters));
}

MissionReward MissionReward::FromJson(const Json::Node& node) {
    return ReadRecord<MissionReward>(node, "mission reward", Field("type", &MissionReward::type),
                                     Field("amount", &MissionReward::amount));
}

Definition Definition::FromJson(const Json::Node& node) {
    return ReadRecord<Definition>(node, "mission definition", Field("id", &Definition::id),
                                  Field("title", &Definition::title), Field("description", &Definition::description),
                                  Field("tags", &Definition::tags), Field("rewards", &Definition::rewards),
                                  Field("task", &Definition::task));
}

Mission Mission::FromJson(const Json::Node& node) {
    return ReadRecord<Mission>(node, "mission", Field("id", &Mission::id), Field("status", &Mission::status),
                               Field("progress", &Mission::progress), Field("definition", &Mission::definition));
}

Missions Missions::FromJson(std::string_view text) {
    return ReadRecord<Missions>(AnswerReading::ParseObject(text), "missions", Field("missions", &Missions::missions));
}

// A mission without a definition gives false, so a caller that filters by tag keeps it and meets
// the missing definition in ToQuest.
bool Mission::HasTag(std::string_view tag) const {
    if (!definition) return false;
    for (const auto& each : definition->tags) {
        if (each == tag) return true;
    }
    return false;
}

// Scans the table from the top and compares case-sensitively: "coins" gives Coins, "Coins" gives
// Undefined. A new reward kind needs a row here as well as an enumerator, otherwise ToQuest throws
// for each quest that grants it.
ResourceType ResourceTypeOf(std::string_view rewardName) {
    static constexpr std::pair<std::string_view, ResourceType> names[] = {
        {"mark word", ResourceType::MarkWord},
        {"double score", ResourceType::DoubleScore},
        {"suggest words", ResourceType::SuggestWords},
        {"time freeze", ResourceType::TimeFreeze},
        {"grant words", ResourceType::GrantWords},
        {"coins", ResourceType::Coins},
        {"pirate bronze badge", ResourceType::PirateBronzeBadge},
        {"king bronze badge", ResourceType::KingBronzeBadge},
        {"queen bronze badge", ResourceType::QueenBronzeBadge},
        {"ninja bronze badge", ResourceType::NinjaBronzeBadge},
        {"wizard bronze badge", ResourceType::WizardBronzeBadge},
    };
    for (const auto& [name, type] : names) {
        if (name == rewardName) return type;
    }
    return ResourceType::Undefined;
}

// An unlisted status maps to Error and lets the conversion go on, whereas an unlisted reward name
// stops it.
QuestStatus QuestStatusOf(std::string_view status) {
    if (status == "ACTIVE") return QuestStatus::Active;
    if (status == "CLAIMED") return QuestStatus::Claimed;
    if (status == "COMPLETED") return QuestStatus::Completed;
    return QuestStatus::Error;
}

Quest Mission::ToQuest() const {
    if (!definition) throw Json::Errors::ObjectNotFoundException("definition");
    const auto& task = definition->task;
    if (!task) throw Json::Errors::ObjectNotFoundException("task");
    if (!task->parameters) throw Json::Errors::ObjectNotFoundException("parameters");
    Quest quest;
    quest.Id = id;
    quest.DefinitionId = definition->id;
    quest.Title = definition->title;
    quest.Description = definition->description;
    quest.EventId = task->eventId;
    // A score of "1500" becomes the goal 1500. The task's quantity plays no part in the quest.
    quest.Goal = AnswerReading::ParseInt32(task->parameters->score, "score");
    // Only the first tag is kept, so the order of the tags matters; with no tags, Tag stays empty.
    if (!definition->tags.empty()) quest.Tag = definition->tags.front();
    quest.Status = QuestStatusOf(status);
    for (const auto& reward : definition->rewards) {
        const ResourceType type = ResourceTypeOf(reward.type);
        if (type == ResourceType::Undefined) throw Korvane::Error("Resource not defined");
        // emplace does not overwrite an existing key and reports false in second. Two "coins"
        // rewards of 50 and 20 therefore throw rather than adding up to 70.
        if (!quest.Rewards.emplace(type, reward.amount).second) {
            throw Korvane::Error("An item with the same key has already been added. Key: " + reward.type);
        }
    }
    return quest;
}

}  // namespace Korvane::Tallorin::Stories::Dtos
