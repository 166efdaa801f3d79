#pragma once

#include <array>
#include <string>

// The story tags of the story mode.
namespace Korvane::Tallorin::Stories::StoryTags {

inline constexpr const char* StoryPirate = "StoryPirateBronze";
inline constexpr const char* StoryKing = "StoryKingBronze";
inline constexpr const char* StoryQueen = "StoryQueenBronze";
inline constexpr const char* StoryNinja = "StoryNinjaBronze";
inline constexpr const char* StoryWizard = "StoryWizardBronze";

// The five stories in the order of the story selector.
inline constexpr std::array<const char*, 5> All = {StoryPirate, StoryKing, StoryQueen, StoryNinja, StoryWizard};

// The tag of a story's completion quest: "CompleteStoryPirateBronze" for "StoryPirateBronze".
inline std::string CompleteStory(const std::string& storyTag) {
    return "Complete" + storyTag;
}

}  // namespace Korvane::Tallorin::Stories::StoryTags
