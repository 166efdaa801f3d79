/*
 * Checks how a layout record in JSON turns into positions for a tree of screen elements. Each test
 * builds a tree under a root object, reads a layout through Read, applies it to the whole tree
 * with ApplyTo or to one element with Place, and then reads the transforms back. Paths are names
 * joined by slashes, counted from below the root, and a star can stand in for a name. The expected
 * positions rest on a host screen of 1080 by 1920 units, which a root takes on once it is
 * stretched. Faults surface as ResourceFormatError with the record's name in front.
 */
#include "Platform/Ui/ScreenLayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Platform/Engine/Host.h"

namespace Korvane::Ui {
namespace {

using Engine::Vector2;

// The resources live only for this call, so the layout handed back has to stand without them. The
// record name passed here is the prefix that the error tests expect in front of their messages.
ScreenLayout Read(const std::string& json) {
    Storage::InMemoryResources resources;
    resources.AddRecord("Settings/Screen", json);
    return ScreenLayout::Read(resources, "Settings/Screen");
}

// A path has to match from the root down. Two elements are called Button, but only the one inside
// Bar is named by the layout, so the one directly under the root keeps its default size of 100 by
// 100.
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
    // Anchor times parent size plus Position: x is 0.5 * 1080 + 0 = 540, y is 0 * 1920 + 100 =
    // 100.
    EXPECT_EQ(bar->Transform().Position().XY(), (Vector2{540, 100}));
    EXPECT_EQ(button->Transform().Size(), (Vector2{300, 150}));
    // The entry gives no anchor, so the centre (0.5, 0.5) applies. Bar's centre is at (540, 100),
    // and moving by (-360, 0) gives (180, 100).
    EXPECT_EQ(button->Transform().Position().XY(), (Vector2{180, 100})) << "the centre of its parent, moved";
    EXPECT_EQ(other->Transform().Size(), (Vector2{100, 100})) << "a child of that name elsewhere is left alone";
    ASSERT_NE(layout.Find("Bar/Button"), nullptr);
    EXPECT_EQ(layout.Find("Bar/Button")->anchor, (Vector2{0.5f, 0.5f}));
    // Find wants the whole path, so the last name of an entry is not enough.
    EXPECT_EQ(layout.Find("Button"), nullptr);
}

// Margins replace size and anchor for an element that follows its parent's edges. The star entry
// has to reach the Claim in both Cards, although the two Cards share one name.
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
    // The margins run left, bottom, right, top. Corner 0 is the lower left at (10, 200); corner 2
    // is the upper right at (1080 - 30, 1920 - 220) = (1050, 1700).
    EXPECT_EQ(corners[0], (Vector2{10, 200}));
    EXPECT_EQ(corners[2], (Vector2{1050, 1700}));
    for (const auto& claim : {first, second}) {
        EXPECT_EQ(claim->Transform().Size(), (Vector2{200, 100}));
        EXPECT_EQ(claim->Transform().AnchorMin(), (Vector2{1.0f, 0.5f}));
    }
}

// A missing "Layout" key is allowed and gives an empty layout, whereas a "Layout" of the wrong
// type is an error, as the first faulty case below shows.
TEST(ScreenLayoutTest, ARecordWithoutALayoutPlacesNothing) {
    EXPECT_TRUE(Read(R"({"Other": 1})").Empty());
}

// Reading checks the entries itself, so these records fail before there is any element to place. A
// size is required unless margins are given, margins exclude a size, and unknown keys are refused
// rather than skipped, so a misspelt position cannot pass unnoticed.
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
            // Reached only if Read accepted the record. An exception of another type is not caught
            // here and ends the test with the remaining cases unrun.
            ADD_FAILURE() << "read";
        } catch (const Storage::ResourceFormatError& error) {
            const std::string message = error.what();
            // Searching backwards from index 0 can only match at the start, so this checks that
            // the record's name is the prefix.
            EXPECT_EQ(message.rfind("Settings/Screen: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
        }
    }
}

TEST(ScreenLayoutTest, AnElementMadeUnderTheRootTakesItsOwnEntryBeforeAStarOne) {
    Engine::Host host;
    auto root = host.CreateObject("Screen");
    root->Transform().Stretch();
    const auto layout = Read(R"({"Layout": {
        "Bar": {"Anchor": [0.5, 1], "Size": [1080, 160], "Position": [0, -80]},
        "Bar/*": {"Size": [60, 60]},
        "Bar/Close": {"Anchor": [1, 0.5], "Size": [120, 120], "Position": [-90, 0]}}})");
    auto bar = root->CreateChild("Bar");
    layout.Place(*bar, *root);
    auto close = bar->CreateChild("Close");
    layout.Place(*close, *root);
    auto icon = bar->CreateChild("Icon");
    layout.Place(*icon, *root);

    // Anchored to the top edge: y is 1920 - 80 = 1840.
    EXPECT_EQ(bar->Transform().Position().XY(), (Vector2{540, 1840}));
    EXPECT_EQ(close->Transform().Size(), (Vector2{120, 120}));
    EXPECT_EQ(close->Transform().AnchorMin(), (Vector2{1.0f, 0.5f}));
    EXPECT_EQ(icon->Transform().Size(), (Vector2{60, 60}));
    // ApplyTo goes over the whole tree, where the star also matches Close. Close must stay at 120
    // and not end up at the star's 60.
    layout.ApplyTo(*root);
    EXPECT_EQ(close->Transform().Size(), (Vector2{120, 120})) << "applied again, whatever the entries' order";
    EXPECT_EQ(layout.Match("Bar/Other")->size, (Vector2{60, 60}));
    EXPECT_EQ(layout.Match("Bar/Close/Icon"), nullptr) << "a star stands for one name";
}

// Strict in both directions: an entry must find its element, and an element passed to Place must
// find its entry. Verify reports the same fault as ApplyTo. A default-constructed layout has no
// record to name, so its message starts with "no layout".
TEST(ScreenLayoutTest, AnElementWithoutAPlaceOrAPlaceWithoutAnElementIsAFormatErrorThatNamesThePath) {
    struct Case {
        const char* name;
        std::function<void(const ScreenLayout&, Engine::GameObject& root, Engine::GameObject& element)> use;
        const char* says;
    };
    const Case cases[] = {
        {"applied with an element missing", [](const auto& layout, auto& root, auto&) { layout.ApplyTo(root); },
         "Settings/Screen: the layout names \"Bar/Missing\", which is not under Screen"},
        {"checked with an element missing", [](const auto& layout, auto& root, auto&) { layout.Verify(root); },
         "Settings/Screen: the layout names \"Bar/Missing\", which is not under Screen"},
        {"an element made without a place",
         [](const auto& layout, auto& root, auto& element) { layout.Place(element, root); },
         "Settings/Screen: the layout does not place \"Bar/Unplaced\""},
        {"no layout at all", [](const auto&, auto& root, auto& element) { ScreenLayout().Place(element, root); },
         "no layout: the layout does not place \"Bar/Unplaced\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new tree for each case keeps one case's changes out of the next.
        Engine::Host host;
        auto root = host.CreateObject("Screen");
        auto element = root->CreateChild("Bar")->CreateChild("Unplaced");
        const auto layout = Read(R"({"Layout": {"Bar/Missing": {"Size": [1, 1]}}})");
        try {
            c.use(layout, *root, *element);
            ADD_FAILURE() << "used";
        } catch (const Storage::ResourceFormatError& error) {
            EXPECT_STREQ(error.what(), c.says);
        }
    }
}

// Take moves the entries below a name into a layout of their own and cuts that name off their
// paths. The name is compared as a whole, so "QuestEndless/Back" stays behind although its text
// starts with "QuestEnd".
TEST(ScreenLayoutTest, AnotherScreensEntriesAreTakenOutAndPlaceUnderItsOwnRoot) {
    auto layout = Read(R"({"Layout": {
        "Stories/Back": {"Size": [140, 140]},
        "QuestEnd/WinPanel/Back": {"Size": [160, 60], "Position": [0, -500]},
        "QuestEndless/Back": {"Size": [1, 1]}}})");
    auto end = layout.Take("QuestEnd");

    ASSERT_EQ(end.Entries().size(), 1u);
    EXPECT_EQ(end.Entries()[0].first, "WinPanel/Back");
    EXPECT_EQ(layout.Entries().size(), 2u);
    EXPECT_EQ(layout.Find("QuestEnd/WinPanel/Back"), nullptr);
    Engine::Host host;
    auto root = host.CreateObject("QuestEnd");
    root->Transform().Stretch();
    auto back = root->CreateChild("WinPanel")->CreateChild("Back");
    end.Place(*back, *root);
    // WinPanel has no entry and sits centred on the screen at (540, 960), so Back lands at 960 -
    // 500 = 460.
    EXPECT_EQ(back->Transform().Position().XY(), (Vector2{540, 460}));
    try {
        end.Place(*root->CreateChild("Other"), *root);
        ADD_FAILURE() << "placed";
    } catch (const Storage::ResourceFormatError& error) {
        // The part taken out remembers the name it was cut from and puts it back in messages, so
        // the path can be found in the record as written.
        EXPECT_STREQ(error.what(), "Settings/Screen: the layout does not place \"QuestEnd/Other\"")
            << "the record's own path";
    }
}

}  // namespace
}  // namespace Korvane::Ui
