/*
 * Loads the game screen's settings from editable resources and builds a screen from them, first
 * with the shipped record and then once for each broken variant of it. The intact record is
 * checked through the board size that the built screen ends up with. The broken ones must end in a
 * format error whose text leads back to the record and to the place at fault. Loading and building
 * run inside one try block, so a case passes whichever of the two steps rejects the record.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "Game/Delivery/Engine/GameScreen.h"
#include "Platform/Engine/Host.h"
#include "Support/EditedResources.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {
namespace {

using Korvane::Testing::EditedResources;

TEST(GameScreenSettingsTest, TheShippedLayoutGivesTheBoardRoomForItsFourByFourTiles) {
    const auto settings = GameScreenSettings::Load(EditedResources());
    Korvane::Engine::Host host;
    const auto screen = BuildGameScreen(host, nullptr, settings);
    // Four tiles in a row have three gaps between them: tiles of 100 with a spacing of 10 would
    // need 430. The comparison is for equality, so a board with room to spare fails as well.
    const float side = settings.TileSize * 4.0f + settings.TileSpacing * 3.0f;
    EXPECT_EQ(screen.BoardView->Object().Transform().Size(), (Korvane::Engine::Vector2{side, side}));
}

TEST(GameScreenSettingsTest, ABadOrMissingPlaceIsAFormatErrorThatNamesTheRecordAndThePath) {
    struct Case {
        const char* name;
        std::function<void(nlohmann::json&)> edit;  // null: no record
        const char* named;
    };
    // A wildcard entry is erased by its pattern, yet the message has to name a concrete path that
    // it covered.
    const Case cases[] = {
        {"no record", nullptr, "no settings record"},
        {"the board unplaced", [](auto& r) { r["Layout"].erase("Board"); }, "does not place \"Board\""},
        {"the power-ups' counts unplaced", [](auto& r) { r["Layout"].erase("PowerUps/*/Amount"); },
         "does not place \"PowerUps/MarkWord/Amount\""},
        {"a round tutorial's close unplaced",
         [](auto& r) { r["Layout"].erase("RoundTutorials/TutorialPanel/QuestTutorial/CloseQuestTutorial"); },
         "does not place \"RoundTutorials/TutorialPanel/QuestTutorial/CloseQuestTutorial\""},
        {"the pause anchored off the screen",
         [](auto& r) {
             // The x of 0 lies on the allowed edge; the y of 2 is what breaks the range.
             r["Layout"]["PauseButton"]["Anchor"] = {0, 2};
         },
         "\"PauseButton\" has an anchor outside [0, 1]"},
        {"a rotate button of no story",
         [](auto& r) {
             // The reverse of the erased entries: a place too many is refused just like a missing
             // one.
             r["Layout"]["Rotate/RotateStoryDragonBronze"] = {{"Size", {140, 140}}};
         },
         "names \"Rotate/RotateStoryDragonBronze\", which is not under GameScreen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh resources for each case keep one edit from leaking into the next.
        EditedResources resources;
        resources.Change(GameScreenSettings::ResourcePath, c.edit);
        try {
            Korvane::Engine::Host host;
            BuildGameScreen(host, nullptr, GameScreenSettings::Load(resources));
            ADD_FAILURE() << "built";
        } catch (const Storage::ResourceFormatError& error) {
            const std::string message = error.what();
            // Searching backwards from position 0 can match only at the very start, which makes
            // this a prefix test.
            EXPECT_EQ(message.rfind("Settings/GameScreen: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.named), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace Korvane::Tallorin::Game::Delivery::Engine
