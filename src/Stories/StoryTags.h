#pragma once

// The story tags of the story mode.
namespace Korvane::Tallorin::Stories::StoryTags {

inline constexpr const char* StoryPirate = "StoryPirateBronze";
inline constexpr const char* StoryKing = "StoryKingBronze";
inline constexpr const char* StoryQueen = "StoryQueenBronze";
inline constexpr const char* StoryNinja = "StoryNinjaBronze";
inline constexpr const char* StoryWizard = "StoryWizardBronze";

}  // namespace Korvane::Tallorin::Stories::StoryTags
