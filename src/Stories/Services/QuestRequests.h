#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "Foundation/Json/Serializer.h"

namespace Korvane::Tallorin::Stories::Services::Requests {

// Asks for the quests of a story: every quest of the tag, hence the large quantity.
struct CreateQuestsBody {
    std::int32_t quantity = 10000;
    std::vector<std::string> tags;
};

struct CompletionParameters {
    std::string score;  // the goal, as decimal text
};

// Reports a quest's goal reached.
struct CompleteQuestBody {
    std::string eventId;
    CompletionParameters parameters;
};

}  // namespace Korvane::Tallorin::Stories::Services::Requests

template <>
struct Korvane::Json::Describe<Korvane::Tallorin::Stories::Services::Requests::CreateQuestsBody> {
    using R = Korvane::Tallorin::Stories::Services::Requests::CreateQuestsBody;
    static constexpr auto Members = std::make_tuple(Json::Field("quantity", &R::quantity), Json::Field("tags", &R::tags));
};
template <>
struct Korvane::Json::Describe<Korvane::Tallorin::Stories::Services::Requests::CompletionParameters> {
    using R = Korvane::Tallorin::Stories::Services::Requests::CompletionParameters;
    static constexpr auto Members = std::make_tuple(Json::Field("score", &R::score));
};
template <>
struct Korvane::Json::Describe<Korvane::Tallorin::Stories::Services::Requests::CompleteQuestBody> {
    using R = Korvane::Tallorin::Stories::Services::Requests::CompleteQuestBody;
    static constexpr auto Members =
        std::make_tuple(Json::Field("eventId", &R::eventId), Json::Field("parameters", &R::parameters));
};
