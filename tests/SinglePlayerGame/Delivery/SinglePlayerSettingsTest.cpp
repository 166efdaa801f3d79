#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <functional>
#include <string>

#include "SinglePlayerGame/Delivery/Engine/SinglePlayerScreen.h"

namespace Korvane::Tallorin::SinglePlayerGame::Delivery::Engine {
namespace {

// The shipped record, with one change a test makes.
class EditedRecord final : public Storage::Resources {
public:
    Maybe<std::string> LoadText(std::string_view) const override { return {}; }
    Maybe<nlohmann::json> LoadRecord(std::string_view path) const override {
        const auto record = shipped.LoadRecord(path);
        if (!record || !edit) return record;
        nlohmann::json edited = record.Value();
        edit(edited);
        return edited;
    }
    Storage::FileResources shipped{Storage::FileResources::DefaultRoot()};
    std::function<void(nlohmann::json&)> edit;
};

TEST(SinglePlayerSettingsTest, TheShippedRecordGivesTheRoundsValuesAndSixLooks) {
    const auto settings = SinglePlayerSettings::Load(EditedRecord());
    EXPECT_EQ(settings.TimeLimit, 120.0f);
    EXPECT_EQ(settings.VideoRewardTime, 15);
    EXPECT_EQ(settings.GameMode, Game::Domain::GameMode::Score);
    EXPECT_EQ(settings.Skins[0].PauseSprite, "pause_pirate");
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
        {"a colour out of range", [](auto& r) { r["Skins"]["Ninja"]["FrameColor"] = {2, 0, 0, 1}; }, "Ninja"},
        {"a look missing", [](auto& r) { r["Skins"].erase("Classic"); }, "\"Classic\" is missing"},
        {"not an object", [](auto& r) { r = nlohmann::json::array(); }, "not an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditedRecord resources;
        resources.edit = c.edit;
        try {
            SinglePlayerSettings::Load(resources);
            ADD_FAILURE() << "read";
        } catch (const Storage::ResourceFormatError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("Settings/SinglePlayer"), std::string::npos) << message;
            EXPECT_NE(message.find(c.named), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace Korvane::Tallorin::SinglePlayerGame::Delivery::Engine
