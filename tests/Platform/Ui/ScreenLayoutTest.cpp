#include "Platform/Ui/ScreenLayout.h"

#include <gtest/gtest.h>

#include <string>

#include "Platform/Engine/Host.h"

namespace Korvane::Ui {
namespace {

using Engine::Vector2;

ScreenLayout Read(const std::string& json) {
    Storage::InMemoryResources resources;
    resources.AddRecord("Settings/Screen", json);
    return ScreenLayout::Read(resources, "Settings/Screen");
}

TEST(ScreenLayoutTest, PlacesTheNamedElementsUnderTheScreensRootByPath) {
    Engine::Host host;
    auto root = host.CreateObject("Screen");
    root->Transform().Stretch();
    auto bar = root->CreateChild("Bar");
    auto button = bar->CreateChild("Button");
    auto other = root->CreateChild("Button");
    const auto layout = Read(R"({"Layout": {
        "Bar": {"Anchor": [0.5, 0], "Size": [1080, 200], "Position": [0, 100]},
        "Bar/Button": {"Size": [300, 150], "Position": [-360, 0]}}})");

    layout.ApplyTo(*root);

    EXPECT_EQ(bar->Transform().AnchorMin(), (Vector2{0.5f, 0.0f}));
    EXPECT_EQ(bar->Transform().AnchorMax(), (Vector2{0.5f, 0.0f}));
    EXPECT_EQ(bar->Transform().Size(), (Vector2{1080, 200}));
    EXPECT_EQ(bar->Transform().Position().XY(), (Vector2{540, 100}));
    EXPECT_EQ(button->Transform().Size(), (Vector2{300, 150}));
    EXPECT_EQ(button->Transform().Position().XY(), (Vector2{180, 100})) << "the centre of its parent, moved";
    EXPECT_EQ(other->Transform().Size(), (Vector2{100, 100})) << "a child of that name elsewhere is left alone";
    ASSERT_NE(layout.Find("Bar/Button"), nullptr);
    EXPECT_EQ(layout.Find("Bar/Button")->anchor, (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(layout.Find("Button"), nullptr);
}

TEST(ScreenLayoutTest, MarginsStretchAnElementOverItsParentAndAStarPlacesEveryChild) {
    Engine::Host host;
    auto root = host.CreateObject("Screen");
    root->Transform().Stretch();
    auto tab = root->CreateChild("Tab");
    auto first = tab->CreateChild("Card")->CreateChild("Claim");
    auto second = tab->CreateChild("Card")->CreateChild("Claim");
    const auto layout = Read(R"({"Layout": {
        "Tab": {"Margins": [10, 200, 30, 220]},
        "Tab/*/Claim": {"Anchor": [1, 0.5], "Size": [200, 100], "Position": [-110, 0]}}})");

    layout.ApplyTo(*root);

    Vector2 corners[4];
    tab->Transform().WorldCorners(corners);
    EXPECT_EQ(corners[0], (Vector2{10, 200}));
    EXPECT_EQ(corners[2], (Vector2{1050, 1700}));
    for (const auto& claim : {first, second}) {
        EXPECT_EQ(claim->Transform().Size(), (Vector2{200, 100}));
        EXPECT_EQ(claim->Transform().AnchorMin(), (Vector2{1.0f, 0.5f}));
    }
}

TEST(ScreenLayoutTest, ARecordWithoutALayoutPlacesNothing) {
    EXPECT_TRUE(Read(R"({"Other": 1})").Empty());
}

TEST(ScreenLayoutTest, AFaultyLayoutIsAFormatErrorThatNamesTheRecordAndTheElement) {
    struct Case {
        const char* name;
        const char* json;
        const char* says;
    };
    const Case cases[] = {
        {"not an object", R"({"Layout": []})", "\"Layout\" is not an object"},
        {"an entry that is not an object", R"({"Layout": {"Bar": 3}})", "\"Bar\" is not an object"},
        {"no size", R"({"Layout": {"Bar": {"Position": [0, 0]}}})", "\"Bar\" has no size"},
        {"a negative size", R"({"Layout": {"Bar": {"Size": [-1, 10]}}})", "\"Bar\" has no size"},
        {"an anchor off the parent", R"({"Layout": {"Bar": {"Size": [1, 1], "Anchor": [0.5, 2]}}})",
         "\"Bar\" has an anchor outside [0, 1]"},
        {"a position of one number", R"({"Layout": {"Bar": {"Size": [1, 1], "Position": [3]}}})",
         "\"Bar\" has a position"},
        {"a misspelt key", R"({"Layout": {"Bar": {"Size": [1, 1], "Positon": [3, 4]}}})", "unknown \"Positon\""},
        {"an empty path", R"({"Layout": {"": {"Size": [1, 1]}}})", "empty path"},
        {"three margins", R"({"Layout": {"Bar": {"Margins": [1, 2, 3]}}})", "\"Bar\" has margins"},
        {"margins with a size", R"({"Layout": {"Bar": {"Margins": [0, 0, 0, 0], "Size": [1, 1]}}})",
         "\"Bar\" has margins"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            Read(c.json);
            ADD_FAILURE() << "read";
        } catch (const Storage::ResourceFormatError& error) {
            const std::string message = error.what();
            EXPECT_EQ(message.rfind("Settings/Screen: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
        }
    }
}

TEST(ScreenLayoutTest, ALayoutNamingAnElementTheScreenLacksIsAFormatError) {
    Engine::Host host;
    auto root = host.CreateObject("Screen");
    root->CreateChild("Bar");
    const auto layout = Read(R"({"Layout": {"Bar/Missing": {"Size": [1, 1]}}})");
    try {
        layout.ApplyTo(*root);
        ADD_FAILURE() << "applied";
    } catch (const Storage::ResourceFormatError& error) {
        EXPECT_STREQ(error.what(), "Settings/Screen: the layout names \"Bar/Missing\", which is not under Screen");
    }
}

}  // namespace
}  // namespace Korvane::Ui
