/*
 * Checks the board view and the trail of connectors drawn between tiles, on the screen that the
 * shared fixture provides. The board tests start with sixteen tiles, call the view directly or
 * send touches, and step frames by hand so that the timed entrance and exit can be checked frame
 * by frame. What a tile did is read from the triggers its animators recorded and from its active
 * parts. Tile order matters throughout: the place in TileViews follows the order of AddTile, and
 * signals cover only the tiles present at subscription.
 */
#include "Game/Delivery/Engine/Board.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Delivery/Engine/TileConnectors.h"
#include "Game/Delivery/GameScreenFixture.h"
#include "Support/Recorder.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {
namespace {

using Domain::Bonus;
using Domain::Dtos::Tile;
using Korvane::Engine::Vector2;

// The game screen's board with sixteen tiles added in board order, as a round's presenter adds them.
class BoardViewTest : public Testing::GameScreenFixture {
protected:
    BoardViewTest() {
        board().Initialize();
        // Index k stands for coordinates (k / 4, k % 4), so tile 5 is (1, 1), tile 10 is (2, 2)
        // and tile 12 is (3, 0). The tests below move between the two forms by this rule.
        for (int k = 0; k < 16; ++k) board().AddTile(Tile::Create(k / 4, k % 4), "A", 1, Bonus::None);
        Frame();
    }

    Board& board() const { return *screen.BoardView; }
    Engine::Tile& TileAt(int k) const { return *board().TileViews().at(static_cast<std::size_t>(k)); }
    // How many tiles have had the trigger set at least once.
    int TilesWith(const char* trigger) const {
        // Counts tiles and not triggers: a tile whose trigger was set twice still adds one. The
        // exit relies on this, as its first tile gets the trigger twice.
        int count = 0;
        for (const auto& tile : board().TileViews()) count += tile->Animator->TriggerCount(trigger) > 0 ? 1 : 0;
        return count;
    }
};

TEST_F(BoardViewTest, ATileShowsItsLetterPointsAndTranslatedBonus) {
    struct Case {
        Bonus bonus;
        bool badge;
        std::string description;
        std::string sprite;
    };
    const Case cases[] = {
        {Bonus::None, false, "", ""},
        {Bonus::DoubleLetter, true, "Double letter", "bonus_double_letter"},
        {Bonus::TripleLetter, true, "Triple letter", "bonus_triple_letter"},
        {Bonus::DoubleWord, true, "Double word", "bonus_double_word"},
        {Bonus::TripleWord, true, "Triple word", "bonus_triple_word"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sprite);
        // Initialize drops the tiles added before, so the tile added next is the first one in
        // TileViews.
        board().Initialize();
        auto view = board().AddTile(Tile::Create(2, 3), "QU", 10, c.bonus);
        auto& tile = *board().TileViews().front();
        EXPECT_EQ(view->TileCoordinates(), Tile::Create(2, 3));
        EXPECT_EQ(tile.Character->GetText(), "QU");
        EXPECT_EQ(tile.ScoreValue->GetText(), "10");
        EXPECT_EQ(tile.TileBonus->Object().ActiveSelf(), c.badge);
        EXPECT_EQ(tile.TileBonus->Description->GetText(), c.description);
        EXPECT_EQ(tile.TileBonus->Image->SpriteName(), c.sprite);
    }
}

TEST(TileTextTest, UpperCasesTheFirstLetterAndEveryLetterAfterABlank) {
    // Letters already in upper case stay, so NY does not become Ny. The ñ is more than one byte in
    // UTF-8 and must still be raised, while the dot in l·l is no blank and leaves the letter after
    // it alone. An empty text stays empty.
    const std::pair<std::string, std::string> cases[] = {
        {"qu", "Qu"}, {"a b", "A B"}, {"NY", "NY"}, {"ñu", "Ñu"}, {" x", " X"}, {"l·l", "L·l"}, {"", ""},
    };
    for (const auto& [text, shown] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Engine::Tile::ToCamelCase(text), shown);
    }
}

TEST_F(BoardViewTest, TheTilesEnterTwoAtOnceAndThenOneEveryClipLength) {
    board().ShowBoard();  // a step of 0.25 s: the clip's length plus no offset
    EXPECT_EQ(TilesWith("Start"), 0);
    std::vector<int> started;
    // The counts are collected first and compared afterwards, so a failure names its frame without
    // disturbing the timing.
    for (int frame = 1; frame <= 32; ++frame) {
        Frame(0.125f);
        started.push_back(TilesWith("Start"));
    }
    for (int frame = 1; frame <= 32; ++frame) {
        SCOPED_TRACE(frame);
        // The first two on the next frame, then one every second frame of 0.125 s.
        EXPECT_EQ(started[static_cast<std::size_t>(frame - 1)], std::min(16, 2 + (frame - 1) / 2));
    }
}

TEST_F(BoardViewTest, TheTilesLeaveLastFirstAndTheBoardIsOutAfterTheirClipsAndTheEndDelay) {
    Korvane::Testing::Recorder<Rx::Unit> out(board().BoardOut());
    EXPECT_EQ(screen.SoundEffects->TilesFall->Starts(), 1);
    // The exit begins at once, without waiting for a frame. The tile added last goes first and has
    // its trigger set twice, yet counts as one tile in the next check.
    EXPECT_EQ(TileAt(15).Animator->TriggerCount("TileOut"), 2);
    EXPECT_EQ(TilesWith("TileOut"), 1);
    Frames(1.875);  // fifteen steps of 0.125 s
    EXPECT_EQ(TilesWith("TileOut"), 16);
    // 1.875 + 1.0 = 2.875 s have gone by, one frame short of the full 3 s, which are 16 steps of
    // 0.125 s plus a delay of 1 s.
    Frames(1.0);
    EXPECT_TRUE(out.Values().empty());  // 16 steps and the delay: 3 s
    Frame(0.125f);
    EXPECT_EQ(out.Values().size(), 1u);
    EXPECT_TRUE(out.Completed());

    // A late listener still hears the end.
    Korvane::Testing::Recorder<Rx::Unit> late(board().BoardOut());
    Frames(3.0);
    EXPECT_EQ(late.Values().size(), 1u);
}

// Stopping ends the entrance and the exit alike. The stream of the exit then neither gives a value
// nor completes, so whoever waits for the board to be out must not count on hearing from it after
// a stop.
TEST_F(BoardViewTest, StoppingTheSequencesKeepsABoardOutFromEverEnding) {
    Korvane::Testing::Recorder<Rx::Unit> out(board().BoardOut());
    Frames(0.5);
    const int left = TilesWith("TileOut");
    board().ShowBoard();
    board().StopCoroutines();
    Frames(5.0);
    EXPECT_TRUE(out.Values().empty());
    EXPECT_FALSE(out.Completed());
    EXPECT_EQ(TilesWith("TileOut"), left);
    EXPECT_EQ(TilesWith("Start"), 0);  // stopped before its first frame
    EXPECT_EQ(host.RunningRoutines(), 0u);
}

TEST_F(BoardViewTest, FourRotateClicksTurnTheGridAndTheTilesOnceAroundAndANewRoundStartsUp) {
    board().PickRotateButton("StoryNinjaBronze");
    std::shared_ptr<Ui::Button> visible;
    for (const auto& rotation : board().RotateButtons) {
        SCOPED_TRACE(rotation.Story);
        EXPECT_EQ(rotation.Button->Object().ActiveSelf(), rotation.Story == "StoryNinjaBronze");
        if (rotation.Story == "StoryNinjaBronze") visible = rotation.Button;
    }
    ASSERT_TRUE(visible);
    // Clears the triggers recorded during the setup, so that the history compared below holds the
    // four clicks alone.
    board().GridAnimator->ClearHistory();
    for (int i = 0; i < 4; ++i) Tap(visible);

    // From UP a click leads to RIGHT, then DOWN, LEFT and back to UP. The grid and each tile's own
    // Rotate animator get the same triggers, as tile 7 shows.
    const std::vector<std::string> turns{"FaceRight", "FaceDown", "FaceLeft", "FaceUp"};
    EXPECT_EQ(board().GridAnimator->TriggerHistory(), turns);
    EXPECT_EQ(TileAt(7).Rotate->TriggerHistory(), turns);
    EXPECT_EQ(board().Orientation(), BoardOrientation::UP);

    // One more click leaves the board at RIGHT, so the reset has something to undo. Initialize
    // must set the orientation and also send FaceUp to the grid, or the two would disagree in the
    // next round.
    Tap(visible);
    EXPECT_EQ(board().Orientation(), BoardOrientation::RIGHT);
    board().Initialize();
    EXPECT_EQ(board().Orientation(), BoardOrientation::UP);
    EXPECT_EQ(board().GridAnimator->TriggerHistory().back(), "FaceUp");

    // A story that no button belongs to is no error: all rotate buttons are hidden.
    board().PickRotateButton("StoryOfNobody");
    for (const auto& rotation : board().RotateButtons) EXPECT_FALSE(rotation.Button->Object().ActiveSelf());
}

TEST_F(BoardViewTest, GrantedAndMarkedLooksFollowTheirCalls) {
    // Two tiles are granted so that the single reset can be told from the full one: the first
    // reset takes only (1, 1), and (2, 2) stays lit until ResetGrantTiles.
    board().GrantTile(Tile::Create(1, 1));
    board().GrantTile(Tile::Create(2, 2));
    EXPECT_TRUE(TileAt(5).GrantWordsEffect->ActiveSelf());
    board().ResetGrantTile(Tile::Create(1, 1));
    EXPECT_FALSE(TileAt(5).GrantWordsEffect->ActiveSelf());
    EXPECT_TRUE(TileAt(10).GrantWordsEffect->ActiveSelf());
    board().ResetGrantTiles();
    EXPECT_FALSE(TileAt(10).GrantWordsEffect->ActiveSelf());

    board().MarkWordNextTile(Tile::Create(3, 0));
    EXPECT_TRUE(TileAt(12).FirstTileMarker->ActiveSelf());
    EXPECT_FALSE(TileAt(12).TileMarker->ActiveSelf());
}

TEST_F(BoardViewTest, CoordinatesOfNoTileAndAnEmptyWordOrBoardAreCallerErrors) {
    // Coordinates run from 0 to 3 on this board, so 4 and -1 both lie just outside it.
    EXPECT_THROW(board().GrantTile(Tile::Create(4, 0)), TileNotFoundError);
    EXPECT_THROW(board().MarkWordNextTile(Tile::Create(0, -1)), TileNotFoundError);
    EXPECT_THROW(board().MarkWord({}), TileNotFoundError);
    board().Initialize();
    EXPECT_THROW(board().BoardOut(), TileNotFoundError);
    // The error comes before the falling sound starts, so a failed call on an empty board leaves
    // nothing behind.
    EXPECT_EQ(screen.SoundEffects->TilesFall->Starts(), 0);
}

// The finger goes down on tile 0, moves to 1, back to 0 and to 1 again, and lifts there. The press
// itself counts as an entry, which makes four entries, and the release is still reported on tile
// 0, where the touch began.
TEST_F(BoardViewTest, ATouchIsReportedUpOnTheTileItBeganOnAndEnteredOnEveryEntry) {
    Korvane::Testing::Recorder<BoardView::TileViewPtr> downs(board().OnTileDown());
    Korvane::Testing::Recorder<BoardView::TileViewPtr> enters(board().OnTileEnter());
    Korvane::Testing::Recorder<BoardView::TileViewPtr> ups(board().OnTileUp());
    const auto at = [&](int k) { return CenterOf(*TileAt(k).Bounds); };
    events.TouchDown(0, at(0));
    events.TouchMove(0, at(1));
    events.TouchMove(0, at(0));
    events.TouchMove(0, at(1));
    events.TouchUp(0);

    const auto coordinates = [](const std::vector<BoardView::TileViewPtr>& views) {
        std::vector<Tile> tiles;
        for (const auto& view : views) tiles.push_back(view->TileCoordinates());
        return tiles;
    };
    EXPECT_EQ(coordinates(downs.Values()), (std::vector<Tile>{Tile::Create(0, 0)}));
    EXPECT_EQ(coordinates(enters.Values()),
              (std::vector<Tile>{Tile::Create(0, 0), Tile::Create(0, 1), Tile::Create(0, 0), Tile::Create(0, 1)}));
    EXPECT_EQ(coordinates(ups.Values()), (std::vector<Tile>{Tile::Create(0, 0)}));

    // A tile added after a subscription is not heard by it.
    board().Initialize();
    // The stream is made while the board is empty and covers no tile. Listeners must therefore
    // subscribe after the tiles of a round have been added.
    Korvane::Testing::Recorder<BoardView::TileViewPtr> early(board().OnTileDown());
    board().AddTile(Tile::Create(0, 0), "A", 1, Bonus::None);
    Frame();
    events.Tap(CenterOf(*TileAt(0).Bounds));
    EXPECT_TRUE(early.Values().empty());
}

class TileConnectorsTest : public Testing::GameScreenFixture {
protected:
    TileConnectors& trail() const { return *screen.TileConnectors; }
    // Looks at the child objects and not at Segments, so pooled segments that are hidden are told
    // from those in use.
    std::size_t Shown() const {
        std::size_t shown = 0;
        for (const auto& child : trail().Object().Children()) {
            if (auto segment = child->GetComponent<TileConnector>()) shown += segment->IsShown() ? 1 : 0;
        }
        return shown;
    }
};

TEST_F(TileConnectorsTest, EachSegmentSitsOnTheNewerPointAndTurnsBackTowardTheOneBefore) {
    struct Case {
        std::string where;
        Vector2 previous;
        float rotation;
    };
    const Vector2 last{500.0f, 900.0f};
    // The expected angle is that of the step from the previous point to the new one. For the
    // previous point (700, 1100) and the new point (500, 900) the step is (-200, -200), which is
    // -135 degrees; two equal points give 0.
    const Case cases[] = {
        {"straight above", {500.0f, 1100.0f}, -90.0f},
        {"straight below", {500.0f, 700.0f}, 90.0f},
        {"to its left", {300.0f, 900.0f}, 0.0f},
        {"to its right", {700.0f, 900.0f}, 180.0f},
        {"above to the right", {700.0f, 1100.0f}, -135.0f},
        {"the same point", last, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // Without the reset the last point of the case before would be joined to this one and add
        // further segments.
        trail().Reset();
        trail().AddPoint(c.previous);
        trail().AddPoint(last);
        ASSERT_EQ(trail().Segments().size(), 1u);
        const auto& segment = trail().Segments().front()->Transform();
        EXPECT_EQ(segment.Position().XY(), last);
        EXPECT_NEAR(segment.WorldRotationZ(), c.rotation, 1e-3f);
    }
}

TEST_F(TileConnectorsTest, SegmentsComeFromAPoolOfFifteenThatGrowsOnlyWhenItRunsOut) {
    EXPECT_EQ(trail().Object().Children().size(), 15u);
    EXPECT_EQ(Shown(), 0u);
    trail().AddPoint({100.0f, 100.0f});
    EXPECT_EQ(Shown(), 0u);  // one point draws nothing
    for (int i = 1; i < 5; ++i) trail().AddPoint({100.0f + 200.0f * i, 100.0f});
    EXPECT_EQ(Shown(), 4u);
    EXPECT_TRUE(trail().Segments().front()->PositionTweener->IsPlaying());
    // Held by its own pointer, because Reset empties the list of segments and the tween must still
    // be looked at afterwards.
    auto first = trail().Segments().front();
    trail().Reset();
    EXPECT_EQ(Shown(), 0u);
    EXPECT_FALSE(first->PositionTweener->IsPlaying());

    // Seventeen points need sixteen segments, one more than the pool of fifteen, so exactly one is
    // created. The segment added stays in the pool after a reset, which is why the child count
    // remains 16 for a trail of one segment.
    for (int i = 0; i < 17; ++i) trail().AddPoint({10.0f * i, 100.0f});
    EXPECT_EQ(Shown(), 16u);
    EXPECT_EQ(trail().Object().Children().size(), 16u);
    trail().Reset();
    trail().AddPoint({0.0f, 0.0f});
    trail().AddPoint({10.0f, 0.0f});
    EXPECT_EQ(trail().Object().Children().size(), 16u);
    EXPECT_EQ(Shown(), 1u);
}

}  // namespace
}  // namespace Korvane::Tallorin::Game::Delivery::Engine
