#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Json/Serializer.h"
#include "Platform/Maybe.h"
#include "Stories/Dtos/Quest.h"

// The missions answers of the platform's missions family, which holds the dashboard's daily missions and the
// story quests alike. Members are matched in any letter case; a missing member leaves its field empty (no text,
// zero, no list, no object); unknown members are ignored. JsonReaderException for text that is not a JSON
// object, JsonSerializationException for a member of the wrong kind.
namespace Korvane::Tallorin::Stories::Dtos {

struct TaskParameters {
    std::string score;  // a story quest's goal, a decimal integer as text

    static TaskParameters FromJson(const Json::Node& node);
    friend bool operator==(const TaskParameters&, const TaskParameters&) = default;
};

struct MissionTask {
    std::string eventId;
    std::int32_t quantity = 0;  // the count at which the mission is completed
    Maybe<TaskParameters> parameters;

    static MissionTask FromJson(const Json::Node& node);
    friend bool operator==(const MissionTask&, const MissionTask&) = default;
};

struct MissionReward {
    std::string type;  // the reward's name
    std::int32_t amount = 0;

    static MissionReward FromJson(const Json::Node& node);
    friend bool operator==(const MissionReward&, const MissionReward&) = default;
};

struct Definition {
    std::string id;
    std::string title;
    std::string description;
    std::vector<std::string> tags;  // "DailyMissions" marks a daily mission; a story quest carries its story tag
    std::vector<MissionReward> rewards;
    Maybe<MissionTask> task;

    static Definition FromJson(const Json::Node& node);
    friend bool operator==(const Definition&, const Definition&) = default;
};

struct Mission {
    std::string id;
    std::string status;  // "ACTIVE", "COMPLETED" or "CLAIMED"
    std::int32_t progress = 0;
    Maybe<Dtos::Definition> definition;

    static Mission FromJson(const Json::Node& node);
    // Whether the definition's tags hold the text exactly (false without a definition).
    bool HasTag(std::string_view tag) const;
    // The story quest of the mission. It needs the definition, its task and the task's parameters
    // (ObjectNotFoundException naming the one missing); a score that is no integer is an AnswerFormatError; a
    // reward name outside the table fails with "Resource not defined", two rewards of one kind fail too.
    Quest ToQuest() const;
    friend bool operator==(const Mission&, const Mission&) = default;
};

struct Missions {
    std::vector<Mission> missions;

    static Missions FromJson(std::string_view text);
};

// The reward kind of a reward name, matched exactly; Undefined for any other name.
ResourceType ResourceTypeOf(std::string_view rewardName);
// The quest status of a mission status text; Error for any other text.
QuestStatus QuestStatusOf(std::string_view status);

}  // namespace Korvane::Tallorin::Stories::Dtos
