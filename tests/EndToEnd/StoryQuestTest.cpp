/*
 * Plays the story mode from home to the win or lose screen and checks the outcome both on the
 * screen and in the backend's books. The helpers build on each other in order: SignUpOnHome,
 * OpenFirstStorysQuests, PlayFirstQuest, then TraceAWord to win or RunOutTheClock to lose.
 * PlayFirstQuest leaves the board's language in the fixture; TraceAWord takes its word list from
 * it and searches the tiles it reads off the screen. A failed ASSERT leaves only the helper it
 * stands in, so a test runs on after it unless the call is wrapped in ASSERT_NO_FATAL_FAILURE.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "EndToEnd/ElementPaths.h"
#include "EndToEnd/EndToEndFixture.h"
#include "Platform/Text/Case.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/ParticleSystem.h"
#include "backend/World/Accounts.h"
#include "backend/World/Economy.h"
#include "backend/World/Missions.h"
#include "backend/World/Quests.h"
#include "backend/World/WordLists.h"

namespace Korvane::Tallorin::EndToEnd {
namespace {

using ObjectPtr = std::shared_ptr<Engine::GameObject>;

constexpr const char* singlePlayer = "Dashboard/Home/Content/SinglePlayer";
constexpr const char* homeCoins = "Dashboard/Home/Content/Coins";
constexpr const char* showQuests = "StorySelectorPanel/ShowQuests";
constexpr const char* storiesBack = "StorySelectorPanel/Back";
constexpr const char* hideQuests = "QuestsPanel/HideQuests";
constexpr const char* boardLanguage = "QuestsPanel/LanguageSelector/Header/HeaderText";
// The tests take card 0 to be the card of firstQuest. If the list put another quest first, the
// taps would go to one quest and the status, price and reward checks to another.
constexpr const char* buyFirst = "QuestCard0/ButtonsPanel/BuyQuest";
constexpr const char* playFirst = "QuestCard0/ButtonsPanel/PlayQuest";
constexpr const char* firstCompleted = "QuestCard0/CompletedPanel";
constexpr const char* game = "SingleplayerCanvas/GameScreen";
constexpr const char* questBoard = "SingleplayerCanvas/GameScreen/Board";
constexpr const char* questClock = "SingleplayerCanvas/GameScreen/Timer";
constexpr const char* questTutorialClose = "SingleplayerCanvas/GameScreen/RoundTutorials/CloseQuestTutorial";
constexpr const char* powerUpsTutorialClose = "SingleplayerCanvas/GameScreen/PowerUpsTutorial/Slides/Close";
constexpr const char* surrender = "SingleplayerCanvas/GameScreen/VideoContinue/PopUp/Surrender";
constexpr const char* winPanel = "SingleplayerCanvas/QuestEnd/WinPanel";
constexpr const char* losePanel = "SingleplayerCanvas/QuestEnd/LosePanel";
constexpr const char* backFromWin = "SingleplayerCanvas/QuestEnd/WinPanel/BackFromWin";
constexpr const char* backFromLose = "SingleplayerCanvas/QuestEnd/LosePanel/BackFromLose";
// Looked up both among the mission definitions and among the quest definitions, so the two have to
// share this id.
constexpr const char* firstQuest = "PirateQuest1";

// A tile as the player sees it: its letters and where it lies.
struct ShownTile {
    // Kept so that the trace can touch the very object whose letters were read.
    ObjectPtr Object;
    // Can hold more than one letter, and stays empty when the tile has no child named Letter with
    // a text; Spell passes over such a tile.
    std::string Letters;  // upper case
    // Ranks counted from 0 among the positions found on the screen, not numbers given by the game.
    int Row = 0, Column = 0;
};

// The story mode played from home, by touch, against the local backend's world.
class StoryQuestTest : public EndToEndFixture {
protected:
    // The story's first quest reached with `goal` as its score to reach, before the player's quests are made.
    void SetFirstQuestGoal(std::int64_t goal) {
        auto& missions = world.Get<Backend::Missions>();
        // Each definition is a copy, so the new goal counts only once it is handed back through
        // AddDefinition.
        for (auto definition : missions.DefinitionsTagged("StoryPirateBronze")) {
            if (definition.Id != firstQuest) continue;
            definition.Goal.Score = goal;
            missions.AddDefinition(definition);
        }
    }
    const Backend::Quests::Definition& FirstQuest() {
        const auto& definitions = world.Get<Backend::Quests>().Definitions();
        // The world has to define this quest, as the result of the search is dereferenced
        // directly.
        return *std::find_if(definitions.begin(), definitions.end(),
                             [](const auto& definition) { return definition.Id == firstQuest; });
    }
    // Read from the backend and not from the screen, so that a test can hold the two against each
    // other.
    std::int64_t CoinsOnBackend() { return world.Get<Backend::Economy>().Balance(player).at(Backend::Economy::Coins); }
    // The status of the player's mission of the first quest; empty while there is none.
    std::string FirstQuestStatus() {
        for (const auto& mission : world.Get<Backend::Missions>().MissionsOf(player)) {
            if (mission.DefinitionId == firstQuest) return mission.Status;
        }
        // An empty status equals none of the awaited ones, so a wait for "CLAIMED" simply goes on
        // while the mission does not exist yet.
        return {};
    }
    int ShownCoins() const {
        const auto text = app->TextOf(homeCoins);
        // -1 cannot be mistaken for a balance of 0, which lets SignUpOnHome wait for any number
        // from 0 up. The label has to be plain digits: std::stoi stops at the first other
        // character, so "1,200" would read as 1.
        return text.empty() ? -1 : std::stoi(text);
    }

    // A new player on home.
    void SignUpOnHome(const std::string& email) {
        ASSERT_NO_FATAL_FAILURE(SignUpNewPlayer(email));
        ASSERT_TRUE(app->RunUntil([&] { return ShownCoins() >= 0; })) << "home shows no coins";
    }
    // Home's stories button, then the story selector's quests button.
    void OpenFirstStorysQuests() {
        ASSERT_TRUE(app->Tap(singlePlayer));
        ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(showQuests); }))
            << "the story selector's quests button: " << app->WhyNotTouchable(showQuests);
        ASSERT_TRUE(app->Tap(showQuests));
        // Either button will do, since a quest still to be bought offers one and a bought quest
        // the other; PlayFirstQuest tells them apart.
        ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(buyFirst) || app->IsTouchable(playFirst); }))
            << "the first quest's card offers neither buy nor play; play: " << app->WhyNotTouchable(playFirst);
    }
    // The first quest bought when it must be, then played: the quest tutorial closed, the countdown waited out.
    void PlayFirstQuest() {
        // Skipped when the quest is played a second time: it is bought by then and its card offers
        // play at once.
        if (app->IsTouchable(buyFirst)) {
            ASSERT_TRUE(app->Tap(buyFirst));
            ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(playFirst); }))
                << "bought, but its play button: " << app->WhyNotTouchable(playFirst);
        }
        // Read before play is tapped, while the quest list is still up, because TraceAWord needs
        // it later to choose the word list.
        language = app->TextOf(boardLanguage);
        ASSERT_FALSE(language.empty()) << "the quest list shows no board language";
        ASSERT_TRUE(app->Tap(playFirst));
        // The tutorials are closed inside the wait, so it does not matter which of them shows, in
        // what order, or whether one shows at all on a replay.
        ASSERT_TRUE(app->RunUntil([&] {
            for (const auto* close : {questTutorialClose, powerUpsTutorialClose}) {
                if (app->IsTouchable(close)) app->Tap(close);
            }
            const auto tiles = app->ShownChildren(questBoard);
            // Counting the tiles is not enough: they can be shown while something still covers
            // them or the game does not yet take input, and a trace begun then would be lost.
            return tiles.size() == 16 && std::all_of(tiles.begin(), tiles.end(),
                                                     [&](const ObjectPtr& tile) { return app->IsTouchable(*tile); });
        })) << "the quest's board never took touches: "
            << app->WhyNotTouchable(questBoard);
    }

    std::vector<ShownTile> Tiles() const {
        // Works in two passes: first the letters of each shown tile, then its place. The place
        // comes from screen positions because the children's order need not match the grid.
        std::vector<ShownTile> tiles;
        for (const auto& object : app->ShownChildren(questBoard)) {
            std::string letters;
            for (const auto& child : object->Children()) {
                const auto text = child->Name() == "Letter" ? child->GetComponent<Ui::Text>() : nullptr;
                if (text) letters = Text::ToUpper(text->GetText());
            }
            tiles.push_back({object, letters});
        }
        // Rows and columns from where the tiles lie on the screen.
        std::vector<float> xs, ys;
        for (const auto& tile : tiles) {
            // xs and ys run parallel to tiles, so index i means the same tile in the three lists.
            const auto at = Ui::EventSystem::ScreenCenter(*tile.Object);
            xs.push_back(at.x);
            ys.push_back(at.y);
        }
        // Turns a coordinate into a row or column number: values less than 1 apart count as one
        // line, and the result is the line's place in ascending order. With 100.2, 300, 100.6 and
        // 500 the distinct values are 100.2, 300 and 500, so 100.6 gets rank 0 and 500 gets rank
        // 2. The tolerance absorbs small layout differences that would otherwise split one row in
        // two.
        const auto rank = [](const std::vector<float>& values, float value) {
            std::vector<float> distinct;
            for (float v : values) {
                if (std::none_of(distinct.begin(), distinct.end(), [v](float d) { return std::abs(d - v) < 1.0f; }))
                    distinct.push_back(v);
            }
            std::sort(distinct.begin(), distinct.end());
            return static_cast<int>(std::find_if(distinct.begin(), distinct.end(),
                                                 [value](float d) { return std::abs(d - value) < 1.0f; }) -
                                    distinct.begin());
        };
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            // Whether y grows upwards or downwards makes no difference, as Spell looks only at the
            // distance between ranks.
            tiles[i].Row = rank(ys, ys[i]);
            tiles[i].Column = rank(xs, xs[i]);
        }
        return tiles;
    }
    // The tiles on which a word of the board's language can be traced, from what the board shows.
    static bool Spell(const std::vector<ShownTile>& tiles, std::string_view word, std::vector<std::size_t>& path) {
        // Depth-first search with backtracking. Each call takes one tile's letters off the front
        // of the word and passes on the rest, so an empty word means that the tiles in path spell
        // it in full. On success path holds the indices in tracing order; on failure it is as the
        // caller left it.
        if (word.empty()) return true;
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const auto& tile = tiles[i];
            // A tile without letters would match any word and use up none of it. A tile with two
            // letters takes both at once: QU on QUIT leaves IT to be spelled. The match is exact,
            // so the list's words have to be in upper case like the tiles.
            if (tile.Letters.empty() || !word.starts_with(tile.Letters)) continue;
            // A tile may be used once in a trace, so a word with a double letter needs two tiles
            // showing it.
            if (std::find(path.begin(), path.end(), i) != path.end()) continue;
            if (!path.empty()) {
                const auto& last = tiles[path.back()];
                // Neighbours include the diagonal ones: from row 1, column 1 the trace may go to
                // row 2, column 2, but not to row 1, column 3. The first tile has no such limit.
                if (std::abs(last.Row - tile.Row) > 1 || std::abs(last.Column - tile.Column) > 1) continue;
            }
            path.push_back(i);
            if (Spell(tiles, word.substr(tile.Letters.size()), path)) return true;
            // Takes back the tile that led nowhere, so that the next candidate starts from the
            // same path.
            path.pop_back();
        }
        return false;
    }
    // Traces a word of the language's list that the board shows; false when the board shows none.
    bool TraceAWord() {
        const auto tiles = Tiles();
        // Depends on the language PlayFirstQuest has stored, so it has to run after it.
        const auto& words = Backend::WordLists::ForLanguage(language);
        // The first word in list order that fits is taken, whatever its length or score. The path
        // starts afresh for each word, and it has a first tile as long as the list holds no empty
        // word.
        for (std::size_t w = 0; w < words.Size(); ++w) {
            std::vector<std::size_t> path;
            if (!Spell(tiles, words.Word(w), path)) continue;
            // One unbroken stroke: the finger goes down on the first tile, passes over the others
            // in order and is lifted on the last, which ends the word.
            if (!app->TouchDown(*tiles[path.front()].Object)) return false;
            for (std::size_t k = 1; k < path.size(); ++k) app->MoveTo(*tiles[path[k]].Object);
            app->Lift();
            // Kept for the failure message of the test that waits for the win screen.
            traced = std::string(words.Word(w));
            return true;
        }
        return false;
    }
    // The seconds the game's clock shows as left ("1:05"); -1 while it shows none.
    int SecondsLeft() const {
        const auto shown = app->TextOf(questClock);
        const auto colon = shown.find(':');
        if (colon == std::string::npos) return -1;
        // For "1:05" the colon is at index 1, which gives 1 * 60 + 5 = 65.
        return std::stoi(shown.substr(0, colon)) * 60 + std::stoi(shown.substr(colon + 1));
    }
    // Time passes until the game's continue offer shows: in quarter seconds while the clock shows more than a few
    // seconds left, then frame by frame, as the offer comes a moment before the time is up.
    bool RunOutTheClock() {
        // Bounds the number of steps, so a missing offer ends in false and not in an endless loop.
        // From 2:00 the clock needs about 117 * 4 = 468 quarter-second steps to come down to 3,
        // which leaves ample steps for the single frames after it.
        for (int i = 0; i < 4000; ++i) {
            // The clock is read anew for each step. While it shows none, SecondsLeft gives -1 and
            // time moves by single frames, so the offer is not jumped over.
            app->Frame(SecondsLeft() > 3 ? 0.25f : AppHarness::FrameTime);
            if (app->IsTouchable(surrender)) return true;
        }
        return false;
    }
    // From the quest list back to home, by the screens' back buttons.
    void BackHome() {
        // An ad may lie over the list after a quest, hence the wait that gets past ads for this
        // first step only.
        ASSERT_TRUE(RunUntilPastTheAds([&] { return app->IsTouchable(hideQuests); }));
        ASSERT_TRUE(app->Tap(hideQuests));
        ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(storiesBack); }));
        ASSERT_TRUE(app->Tap(storiesBack));
        ASSERT_TRUE(RunUntilHome());
    }

    // Set by PlayFirstQuest from the quest list and read by TraceAWord.
    std::string language;
    std::string traced;
};

// The story selector's particles play while the selector shows, from home's stories button to its back button.
TEST_F(StoryQuestTest, TheStorySelectorsParticlesPlayWhileTheSelectorShows) {
    SignUpOnHome("sparkles@example.com");
    const auto group = app->Find("UIParticleSystem/StorySelector");
    ASSERT_NE(group, nullptr);
    const auto effect = group->GetComponent<Ui::ParticleSystem>();
    ASSERT_NE(effect, nullptr);
    // Shown, and emitting something after a moment.
    const auto sparkling = [&] {
        // Each check moves the app on by 30 frames before looking, which gives an effect time to
        // start emitting, or to stop, after a change of screen.
        app->RunFrames(30);
        return app->IsShown("UIParticleSystem/StorySelector") && effect->IsPlaying() && effect->ParticleCount() > 0;
    };
    // Checked before the selector has been opened, so that an effect which plays all the time
    // cannot pass for one started by the selector.
    EXPECT_FALSE(sparkling()) << "on home";

    ASSERT_TRUE(app->Tap(singlePlayer));
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(showQuests); }));
    EXPECT_TRUE(sparkling()) << "on the story selector";
    ASSERT_TRUE(app->Tap(showQuests));
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(hideQuests); }));
    EXPECT_FALSE(sparkling()) << "on the quest list";
    ASSERT_TRUE(app->Tap(hideQuests));
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(storiesBack); }));
    EXPECT_TRUE(sparkling()) << "back on the selector";
    ASSERT_TRUE(app->Tap(storiesBack));
    ASSERT_TRUE(RunUntilHome());
    EXPECT_FALSE(sparkling()) << "back home";
}

TEST_F(StoryQuestTest, AQuestPlayedToItsGoalShowsTheWinScreenWhoseBackLeadsToTheListAndPaysItsRewardOnce) {
    // With a goal of 1 a single scoring word wins, so the test does not depend on which word the
    // board happens to offer.
    SetFirstQuestGoal(1);
    ASSERT_NO_FATAL_FAILURE(SignUpOnHome("quest.winner@example.com"));
    const int coinsBefore = ShownCoins();
    // Screen and backend have to agree at the start, since the expected sum is built from the
    // shown coins and then compared with both.
    ASSERT_EQ(coinsBefore, CoinsOnBackend());

    ASSERT_NO_FATAL_FAILURE(OpenFirstStorysQuests());
    ASSERT_NO_FATAL_FAILURE(PlayFirstQuest());
    ASSERT_TRUE(TraceAWord()) << "the board shows no word of its language";
    // Waits for the button and not just the panel, as a panel can be shown while its button is
    // still covered; the message tells the two cases apart.
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(backFromWin); }))
        << "the win screen's back button cannot be tapped after tracing " << traced
        << (app->IsShown(winPanel) ? " (the win screen shows)" : " (no win screen shows)");
    EXPECT_FALSE(app->IsShown(losePanel));

    ASSERT_TRUE(app->Tap(backFromWin));
    ASSERT_TRUE(RunUntilPastTheAds([&] { return app->IsShown(firstCompleted); }))
        << "the back button did not lead to the quest list with the quest done";
    EXPECT_FALSE(app->IsShown(game)) << "the quest game stays open";
    EXPECT_FALSE(app->IsShown(winPanel));
    // Polled, because the claim may reach the backend some frames after the list is back.
    ASSERT_TRUE(app->RunUntil([&] { return FirstQuestStatus() == "CLAIMED"; })) << FirstQuestStatus();

    const auto& quest = FirstQuest();
    // The quest needs a reward of type "coins", as the found entry is read directly.
    const auto reward = std::find_if(quest.Rewards.begin(), quest.Rewards.end(), [](const auto& r) {
                            return r.Type == "coins";
                        })->Amount;
    // With 500 coins, a price of 100 and a reward of 50 this gives 450; a reward paid twice would
    // give 500 and a missing one 400.
    const int expected = coinsBefore - quest.Price + reward;
    EXPECT_EQ(CoinsOnBackend(), expected) << "bought at the backend's price, its reward claimed once";
    ASSERT_NO_FATAL_FAILURE(BackHome());
    // Home's label may follow the balance a little later, so it is given time to catch up.
    EXPECT_TRUE(app->RunUntil([&] { return ShownCoins() == expected; }))
        << "home shows " << ShownCoins() << " coins, not " << expected;
}

TEST_F(StoryQuestTest, AQuestWhoseClockRunsOutWithTheContinueDeclinedShowsTheLoseScreenWhoseBackLeadsToTheList) {
    ASSERT_NO_FATAL_FAILURE(SignUpOnHome("quest.loser@example.com"));
    ASSERT_NO_FATAL_FAILURE(OpenFirstStorysQuests());
    ASSERT_NO_FATAL_FAILURE(PlayFirstQuest());
    ASSERT_TRUE(RunOutTheClock()) << "no continue offer before the time ran out; its surrender: "
                                  << app->WhyNotTouchable(surrender)
                                  << (app->IsShown(losePanel) ? "; the lose screen shows" : "");
    ASSERT_TRUE(app->Tap(surrender));
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(backFromLose); }))
        << (app->IsShown(losePanel) ? "the lose screen shows, its back button cannot be tapped" : "no lose screen");
    EXPECT_FALSE(app->IsShown(winPanel));

    ASSERT_TRUE(app->Tap(backFromLose));
    // Waiting for play and not for buy also shows that a lost quest remains bought.
    ASSERT_TRUE(RunUntilPastTheAds([&] { return app->IsTouchable(playFirst); }))
        << "the back button did not lead to the quest list";
    EXPECT_FALSE(app->IsShown(game));
    EXPECT_EQ(FirstQuestStatus(), "ACTIVE") << "a lost quest is not completed";

    // Lost again, and left by the device's back key this time.
    ASSERT_NO_FATAL_FAILURE(PlayFirstQuest());
    ASSERT_TRUE(RunOutTheClock());
    ASSERT_TRUE(app->Tap(surrender));
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(backFromLose); }));
    app->PressBack();
    // The same end as after the button: the list is back, with the quest ready to be played.
    EXPECT_TRUE(RunUntilPastTheAds([&] { return app->IsTouchable(playFirst); })) << "the back key did not leave";
    EXPECT_FALSE(app->IsShown(losePanel));
}

}  // namespace
}  // namespace Korvane::Tallorin::EndToEnd
