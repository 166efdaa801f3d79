#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Ui/ScreenLayout.h"
#include "Stories/Delivery/Presentation/StoriesPresenter.h"

// The story screens assembled as the scene holds them, with the values the scene held read from
// "Settings/Stories". A record that is missing or unreadable, a value of the wrong kind, or a layout that does not
// place every element of the quest end screen, is a Storage::ResourceFormatError.
namespace Korvane::Tallorin::Stories::Delivery {

struct StoriesSettings {
    static constexpr const char* ResourcePath = "Settings/Stories";

    struct CollectableSetting {
        std::string Key;    // named by the event ids
        std::string Title;  // the title of the quest that wins it
        std::string Sprite;
    };
    struct StorySetting {
        std::string Tag;
        std::string Name;
        std::vector<CollectableSetting> Collectables;
        std::vector<std::string> Faces;  // one per number of finished quests, from 0
        Ui::Color StoryColor, WinColor, LoseColor;
        std::string Character, EndBackground, LanguageSelector, CoinsBackground, Medal, Controller;
    };

    std::int32_t QuestPrice = 50;
    int QuestCards = 0;
    Ui::Color LockedColor, UnlockedColor;
    float CompleteStoryFadeClip = 0.0f;  // seconds
    std::vector<std::string> LanguageCodes;
    float SelectorHorizontalPosition = 0.0f;
    Ui::Color SelectedLanguageColor, BaseLanguageColor;
    std::array<StorySetting, 5> Stories;  // in the order of the story tags
    // Where the story screens' controls sit, under the stories' root.
    Ui::ScreenLayout Layout;
    // The record's entries under "QuestEnd": where the quest end screen's elements sit, under its own root, which
    // lies where the quest game does.
    Ui::ScreenLayout QuestEndLayout;

    static StoriesSettings Load(const Storage::Resources& resources);
};

// Builds every story screen under `root`, the quest end screen under `questEndParent` (`root` when null): it is
// shown over the quest game, so it belongs where the quest game is shown. The busy overlay is the caller's.
Presentation::StoriesScreens BuildStoriesScene(Korvane::Engine::GameObject& root, const StoriesSettings& settings,
                                               std::shared_ptr<Storage::Preferences> preferences,
                                               Korvane::Engine::GameObject* questEndParent = nullptr);

}  // namespace Korvane::Tallorin::Stories::Delivery
