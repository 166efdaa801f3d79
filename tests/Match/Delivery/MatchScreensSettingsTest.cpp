/*
 * Runs a table of single edits over the screens' records and tries to load and assemble the
 * screens from each edited set. Every row must end in a ResourceFormatError whose message starts
 * with the edited record and contains the row's fragment. Loading and building share one try
 * block, so the error may come from either step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "Match/Delivery/Engine/MatchScreens.h"
#include "Platform/Engine/Host.h"
#include "Shell/Audio/SFXManager.h"
#include "Support/EditedResources.h"

namespace Korvane::Tallorin::Match::Delivery::Engine {
namespace {

using Korvane::Testing::EditedResources;

// The summary's and the profiles' places come from their records: an element without one, a place of no element
// and an ill-formed place each stop the screens' assembly with the record and the path named.
TEST(MatchScreensSettingsTest, ABadOrMissingPlaceIsAFormatErrorThatNamesTheRecordAndThePath) {
    // The edit changes the parsed record in place. The last field is only a fragment of the
    // expected message, so the wording around it is free to change.
    struct Case {
        const char* name;
        const char* record;
        std::function<void(nlohmann::json&)> edit;
        const char* named;
    };
    const char* summary = MatchSummarySettings::ResourcePath;
    const char* profile = ProfileSettings::ResourcePath;
    // The header row erases a single wildcard key, yet the message names one concrete picture, so
    // the check runs for each element and not for each key. The medal rows cover both directions:
    // a known medal loses its place, and a new medal arrives with none.
    const Case cases[] = {
        {"a round row unplaced", summary, [](auto& r) { r["Layout"].erase("MatchSummary/Rounds/Round2"); },
         "does not place \"MatchSummary/Rounds/Round2\""},
        {"the header's pictures unplaced", summary, [](auto& r) { r["Layout"].erase("MatchSummary/Header/Profile/*"); },
         "does not place \"MatchSummary/Header/Profile/UserDefault:avatar_default_1\""},
        {"three margins", summary,
         [](auto& r) {
             r["Layout"]["RoundWords/Panel"] = {{"Margins", {0, 0, 0}}};
         },
         "\"RoundWords/Panel\" has margins"},
        {"a place of no element", summary,
         [](auto& r) {
             r["Layout"]["ResignPopUp/Panel/Maybe"] = {{"Size", {1, 1}}};
         },
         "names \"ResignPopUp/Panel/Maybe\", which is not under Match"},
        {"a medal unplaced", profile,
         [](auto& r) { r["Layout"].erase("PlayerProfile/ProfileInfo/Content/StoryKingBronze:On"); },
         "does not place \"PlayerProfile/ProfileInfo/Content/StoryKingBronze:On\""},
        {"a medal added without its places", profile, [](auto& r) { r["Medals"].push_back("StoryDragonBronze"); },
         "does not place \"PlayerProfile/ProfileInfo/Content/StoryDragonBronze:On\""},
        {"a position of one number", profile, [](auto& r) { r["Layout"]["Versus/MyWins"]["Position"] = {3}; },
         "\"Versus/MyWins\" has a position that is not [x, y]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Resources and host are new for each row, so no edit or half-built scene carries over
        // into the next.
        EditedResources resources;
        resources.Change(c.record, c.edit);
        try {
            Korvane::Engine::Host host;
            auto sounds = host.CreateObject("Sounds")->AddComponent<Shell::Audio::SFXManager>();
            BuildMatchScreens(host, nullptr, MatchSummarySettings::Load(resources), ProfileSettings::Load(resources),
                              *sounds);
            // Reached only when nothing was thrown; without it, a bad record that was accepted
            // would pass unnoticed.
            ADD_FAILURE() << "built";
        } catch (const Storage::ResourceFormatError& error) {
            const std::string message = error.what();
            // Searching backwards from position 0 can match only at the very start, which makes
            // this a test for the prefix.
            EXPECT_EQ(message.rfind(std::string(c.record) + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.named), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace Korvane::Tallorin::Match::Delivery::Engine
