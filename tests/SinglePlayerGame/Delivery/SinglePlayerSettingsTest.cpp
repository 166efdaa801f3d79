/*
 * Checks that the single-player settings load with the expected values, and that a damaged record
 * is refused with an error that tells where to look. Each bad case edits its own copy of the
 * record, loads it and builds the screen from it, since some edits spoil a value and others the
 * layout. The message must name both the record and the entry at fault.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <functional>
#include <string>

#include "Platform/Engine/Host.h"
#include "SinglePlayerGame/Delivery/Engine/SinglePlayerScreen.h"
#include "Support/EditedResources.h"

namespace Korvane::Tallorin::SinglePlayerGame::Delivery::Engine {
namespace {

using Korvane::Testing::EditedResources;

TEST(SinglePlayerSettingsTest, TheShippedRecordGivesTheRoundsValuesAndSixLooks) {
    const auto settings = SinglePlayerSettings::Load(EditedResources());
    EXPECT_EQ(settings.TimeLimit, 120.0f);
    EXPECT_EQ(settings.VideoRewardTime, 15);
    EXPECT_EQ(settings.GameMode, Game::Domain::GameMode::Score);
    EXPECT_EQ(settings.Skins[0].PauseSprite, "pause_pirate");
    // The classic look holds the last of the six places, index 5, and the pirate look the first.
    EXPECT_EQ(settings.Skins[5].PauseSprite, "pause_classic");
}

TEST(SinglePlayerSettingsTest, AMissingOrIllFormedValueIsAFormatErrorThatNamesIt) {
    struct Case {
        const char* name;
        std::function<void(nlohmann::json&)> edit;
        const char* named;
    };
    const Case cases[] = {
        {"no time limit", [](auto& r) { r.erase("TimeLimit"); }, "\"TimeLimit\" is missing"},
        {"a negative duration", [](auto& r) { r["FreezeTimeLimit"] = -1; }, "\"FreezeTimeLimit\""},
        {"an unknown game mode", [](auto& r) { r["GameMode"] = 7; }, "\"GameMode\""},
        {"a colour out of range",
         [](auto& r) {
             // The 2 is what leaves the range. The message need only name the look, not the field.
             r["Skins"]["Ninja"]["FrameColor"] = {2, 0, 0, 1};
         },
         "Ninja"},
        {"a look missing", [](auto& r) { r["Skins"].erase("Classic"); }, "\"Classic\" is missing"},
        {"not an object", [](auto& r) { r = nlohmann::json::array(); }, "not an object"},
        // The parts the quest adds to the game screen are placed by the record's layout.
        {"the end circle unplaced", [](auto& r) { r["Layout"].erase("EndRound/Circle"); },
         "does not place \"EndRound/Circle\""},
        {"the end circle without a size", [](auto& r) { r["Layout"]["EndRound/Circle"].erase("Size"); },
         "\"EndRound/Circle\" has no size"},
        {"a place of no element",
         [](auto& r) {
             // The braces make an object whose one key, Size, holds [1, 1], so the place is well
             // formed and only its name can be refused.
             r["Layout"]["EndRound/Square"] = {{"Size", {1, 1}}};
         },
         "\"EndRound/Square\", which is not under GameScreen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditedResources resources;
        resources.Change(SinglePlayerSettings::ResourcePath, c.edit);
        // Loading and building share one try, so a case passes whichever of them throws. Reaching
        // ADD_FAILURE means that the edit was accepted.
        try {
            Korvane::Engine::Host host;
            BuildSinglePlayerScreen(host, nullptr, SinglePlayerSettings::Load(resources));
            ADD_FAILURE() << "built";
        } catch (const Storage::ResourceFormatError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("Settings/SinglePlayer"), std::string::npos) << message;
            EXPECT_NE(message.find(c.named), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace Korvane::Tallorin::SinglePlayerGame::Delivery::Engine
