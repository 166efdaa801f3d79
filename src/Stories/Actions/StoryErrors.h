#pragma once

#include <string>
#include <string_view>

#include "Platform/Error.h"

namespace Korvane::Tallorin::Stories::Actions {

// The backend answered a story request without the quests the story mode stands on: no quest of the story after
// creating them, or no completion quest.
class StoryQuestsMissing final : public Korvane::Error {
public:
    explicit StoryQuestsMissing(const std::string& tag) : Error("no quests of the story " + tag + " after creation") {}
    std::string_view TypeName() const override { return "StoryQuestsMissing"; }
};

}  // namespace Korvane::Tallorin::Stories::Actions
