#include "Game/Delivery/Presentation/Board.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Delivery/GameScreenFixture.h"
#include "Game/Domain/Boards.h"
#include "Game/Domain/Move.h"
#include "Game/Domain/MoveRules.h"
#include "Support/Recorder.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {
namespace {

using Domain::Move;
using Domain::Dtos::Tile;
using Tiles = std::vector<Tile>;

Tile T(int x, int y) {
    return Tile::Create(x, y);
}

// Stands in for the round core's tile selection: the game's neighbour rule over the selection that travels
// with each move, the selection as the core publishes it, and a submit that empties it.
class SelectionStandIn {
public:
    void SelectTile(const Move& move) {
        if (Domain::MoveRules::IsInvalid(move)) {
            ++refusals;
            onTileInvalidated.OnNext(Rx::unit);
            return;
        }
        selection = Domain::MoveRules::Commit(move);
        onTilesSelected.OnNext(selection);
        onTileValidated.OnNext(move.Tile);
    }
    void Submit() {
        submitted.push_back(selection);
        selection.clear();
        onTilesSelected.OnNext(selection);
    }
    // A selection the core holds without a touch of this presenter.
    void Hold(Tiles tiles) {
        selection = std::move(tiles);
        onTilesSelected.OnNext(selection);
    }

    Rx::BehaviorSubject<Tiles> onTilesSelected{Tiles{}};
    Rx::Subject<Tile> onTileValidated;
    Rx::Subject<Rx::Unit> onTileInvalidated;
    Tiles selection;
    std::vector<Tiles> submitted;
    int refusals = 0;
};

// A round's board presenter over the game screen's board, wired to the stand-in as the game context wires it
// to the round core: touched tiles first, then the submit gestures, then the core's answers.
class BoardPresenterTest : public Testing::GameScreenFixture {
protected:
    BoardPresenterTest() { StartRound(); }
    ~BoardPresenterTest() override { subscriptions.Dispose(); }

    void StartRound() {
        subscriptions.Clear();
        presenter.reset();
        core = std::make_unique<SelectionStandIn>();
        presenter = std::make_unique<Board>(screen.BoardView, screen.TileConnectors, screen.MarkedTileConnectors,
                                            board.BoardLetters(), screen.SoundEffects);
        auto* p = presenter.get();
        auto* c = core.get();
        subscriptions.Add(p->OnTile()
                              .WithLatestFrom(c->onTilesSelected.AsObservable(), &Move::Create)
                              .Subscribe([c](const Move& move) { c->SelectTile(move); }));
        subscriptions.Add(p->OnSubmit().Subscribe([p, c](Rx::Unit) {
            p->ResetTiles();
            c->Submit();
        }));
        subscriptions.Add(p->OnTileUpWithoutDrag().Subscribe([this](Rx::Unit) { ++taps; }));
        subscriptions.Add(c->onTilesSelected.Subscribe(p->UpdateSelectedTiles()));
        subscriptions.Add(c->onTileInvalidated.Subscribe(p->InvalidateTile()));
        subscriptions.Add(c->onTileValidated.Subscribe([p](const Tile& tile) { p->SelectTile(tile); }));
        touched.Attach(p->OnTile());
        dragging.Attach(p->IsDragging());
        taps = 0;
        Frame();  // the new tiles are laid out
    }

    Engine::Tile& TileAt(int x, int y) const {
        return *screen.BoardView->TileViews().at(static_cast<std::size_t>(4 * x + y));
    }
    Vector2 At(int x, int y) const { return CenterOf(*TileAt(x, y).Bounds); }
    void Down(int x, int y, int finger = 0) { events.TouchDown(finger, At(x, y)); }
    void MoveTo(int x, int y, int finger = 0) { events.TouchMove(finger, At(x, y)); }
    // Between the touch areas of a tile and its right-hand neighbour: over no tile.
    void MoveOffTheRightOf(int x, int y, int finger = 0) {
        events.TouchMove(finger, At(x, y) + Vector2{settings.TouchAreaSize / 2 + 20.0f, 0.0f});
    }
    void Up(int finger = 0) { events.TouchUp(finger); }

    std::string SpriteOf(int x, int y) const { return TileAt(x, y).ButtonImage->SpriteName(); }
    int Triggers(const std::shared_ptr<Ui::Animator>& animator, const std::string& trigger) const {
        return animator->TriggerCount(trigger);
    }
    std::size_t SegmentsShown(const Engine::TileConnectors& connectors) const {
        std::size_t shown = 0;
        for (const auto& segment : connectors.Segments()) shown += segment->IsShown() ? 1 : 0;
        return shown;
    }

    Domain::Dtos::Board board = Domain::Testing::MakeBoard("c:DL,a,t,s,o,n:TL,e,r,d,i:DW,l,p,u,g,h,m:TW");
    std::unique_ptr<SelectionStandIn> core;
    std::unique_ptr<Board> presenter;
    Rx::CompositeDisposable subscriptions;
    Korvane::Testing::Recorder<Tile> touched;
    Korvane::Testing::Recorder<bool> dragging;
    int taps = 0;
};

TEST_F(BoardPresenterTest, ATapSubmitsTheTappedTileOnceAsATap) {
    Down(1, 2);
    EXPECT_EQ(SpriteOf(1, 2), "tile_pressed");
    EXPECT_EQ(screen.SoundEffects->TileDown->Starts(), 1);
    Up();

    EXPECT_EQ(touched.Values(), (Tiles{T(1, 2)}));
    EXPECT_EQ(core->submitted, (std::vector<Tiles>{{T(1, 2)}}));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(dragging.Values(), (std::vector<bool>{true, false}));
    EXPECT_EQ(SpriteOf(1, 2), "tile");  // the submit reset the tiles
    // The tap stops the word cue.
    EXPECT_EQ(screen.SoundEffects->SubmitWord->Log().back().action, Audio::AudioSource::Action::Stop);
}

TEST_F(BoardPresenterTest, ADragOverSeveralTilesTracesThemAndSubmitsOnceAtTheRelease) {
    Down(0, 0);
    MoveTo(0, 1);
    MoveTo(1, 2);
    MoveTo(2, 2);

    EXPECT_EQ(touched.Values(), (Tiles{T(0, 0), T(0, 1), T(1, 2), T(2, 2)}));
    EXPECT_TRUE(core->submitted.empty());
    for (auto [x, y] : {std::pair{0, 0}, {0, 1}, {1, 2}, {2, 2}}) {
        SCOPED_TRACE(ToString(T(x, y)));
        EXPECT_EQ(SpriteOf(x, y), "tile_pressed");
        EXPECT_EQ(Triggers(TileAt(x, y).Animator, "Press"), 1);
    }
    EXPECT_EQ(SpriteOf(3, 3), "tile");
    // The trail: one segment on each newer tile, pointing back to the one before.
    ASSERT_EQ(SegmentsShown(*screen.TileConnectors), 3u);
    const auto& segments = screen.TileConnectors->Segments();
    EXPECT_EQ(segments[0]->Transform().Position().XY(), At(0, 1));
    EXPECT_EQ(segments[2]->Transform().Position().XY(), At(2, 2));
    EXPECT_NEAR(segments[2]->Transform().WorldRotationZ(), -90.0f, 1e-3f);  // (1, 2) lies straight above (2, 2)
    // Entering a tile releases the end of the trail as it stood before.
    EXPECT_EQ(Triggers(TileAt(0, 0).Animator, "Release"), 1);
    EXPECT_EQ(Triggers(TileAt(1, 2).Animator, "Release"), 1);
    EXPECT_EQ(Triggers(TileAt(2, 2).Animator, "Release"), 0);

    Up();
    EXPECT_EQ(core->submitted, (std::vector<Tiles>{{T(0, 0), T(0, 1), T(1, 2), T(2, 2)}}));
    EXPECT_EQ(taps, 0);  // the tile-up names the first tile, the last touched one is another
    EXPECT_EQ(SegmentsShown(*screen.TileConnectors), 0u);
    EXPECT_TRUE(screen.TileConnectors->RecordedPositions().empty());
    EXPECT_EQ(SpriteOf(2, 2), "tile");
    EXPECT_EQ(screen.SoundEffects->TileDown->Starts(), 4);
}

TEST_F(BoardPresenterTest, ADragBackOverATileAlreadyTracedDoesNotOfferItAgain) {
    Down(0, 0);
    MoveTo(0, 1);
    MoveTo(0, 0);
    MoveTo(1, 1);
    Up();
    EXPECT_EQ(touched.Values(), (Tiles{T(0, 0), T(0, 1), T(1, 1)}));
    EXPECT_EQ(core->refusals, 0);
    EXPECT_EQ(core->submitted, (std::vector<Tiles>{{T(0, 0), T(0, 1), T(1, 1)}}));
}

TEST_F(BoardPresenterTest, LeavingTheFirstTileAndComingBackToItSubmitsTwice) {
    Down(2, 1);
    MoveOffTheRightOf(2, 1);
    MoveTo(2, 1);
    Up();
    EXPECT_EQ(touched.Values(), (Tiles{T(2, 1)}));
    // The release after a drag, then the tap, which finds the selection already emptied.
    EXPECT_EQ(core->submitted, (std::vector<Tiles>{{T(2, 1)}, {}}));
    EXPECT_EQ(taps, 1);
}

TEST_F(BoardPresenterTest, ATileRefusedAtTheStartOfATouchSubmitsAtOnceButNotBeforeTheRoundsFirstTouch) {
    core->Hold({T(0, 0)});
    Down(3, 3);  // not next to (0, 0): refused, and no touch of this round has set the dragging flag yet
    EXPECT_EQ(core->refusals, 1);
    EXPECT_TRUE(core->submitted.empty());
    Up();  // a tap all the same
    EXPECT_EQ(core->submitted, (std::vector<Tiles>{{T(0, 0)}}));

    core->Hold({T(0, 0)});
    Down(3, 3);
    EXPECT_EQ(core->submitted, (std::vector<Tiles>{{T(0, 0)}, {T(0, 0)}}));
    Up();
    EXPECT_EQ(core->submitted, (std::vector<Tiles>{{T(0, 0)}, {T(0, 0)}, {}}));
    EXPECT_EQ(taps, 2);
}

TEST_F(BoardPresenterTest, ANonNeighbourEnteredDuringADragIsRefusedAndTheDragGoesOn) {
    Down(0, 0);
    MoveTo(0, 1);
    MoveTo(2, 3);
    EXPECT_EQ(core->refusals, 1);
    EXPECT_TRUE(core->submitted.empty());
    EXPECT_EQ(SpriteOf(2, 3), "tile");
    MoveTo(1, 2);
    Up();
    EXPECT_EQ(core->submitted, (std::vector<Tiles>{{T(0, 0), T(0, 1), T(1, 2)}}));
}

TEST_F(BoardPresenterTest, ASecondFingerDuringADragIsOfferedTooAndTheFirstLiftEndsTheDrag) {
    Down(0, 0, 0);
    MoveTo(0, 1, 0);
    Down(3, 3, 1);  // entered by the first touch's run and pressed by its own
    EXPECT_EQ(touched.Values(), (Tiles{T(0, 0), T(0, 1), T(3, 3), T(3, 3)}));
    EXPECT_EQ(core->refusals, 2);
    EXPECT_TRUE(core->submitted.empty());  // refused while a drag goes on

    Up(1);
    EXPECT_EQ(dragging.Values(), (std::vector<bool>{true, true, false}));
    // The drag's release, then the second finger's tap on the tile it pressed.
    EXPECT_EQ(core->submitted, (std::vector<Tiles>{{T(0, 0), T(0, 1)}, {}}));

    MoveTo(1, 1, 0);  // every run ended with the lift: nothing is traced any more
    Up(0);
    EXPECT_EQ(touched.Values().size(), 4u);
    EXPECT_EQ(core->submitted.size(), 2u);
}

TEST_F(BoardPresenterTest, TheTrailLeavingAMarkedTileSparklesIt) {
    screen.BoardView->MarkWord({T(0, 0), T(0, 1)});
    Down(0, 0);
    MoveTo(0, 1);
    MoveTo(0, 2);
    Up();
    EXPECT_EQ(Triggers(TileAt(0, 0).SparklesEffect, "SparklesTrigger"), 1);
    EXPECT_EQ(Triggers(TileAt(0, 1).SparklesEffect, "SparklesTrigger"), 1);
    EXPECT_EQ(Triggers(TileAt(0, 2).SparklesEffect, "SparklesTrigger"), 0);  // on no marked word
}

TEST_F(BoardPresenterTest, APressedTileOfAMarkedWordShowsItsFirstTileMarkerUntilTheTilesAreReset) {
    const std::vector<Tile> path{T(1, 1), T(1, 2), T(2, 3)};
    screen.BoardView->MarkWord(path);
    presenter->ConnectMarkTiles(path);
    EXPECT_EQ(SegmentsShown(*screen.MarkedTileConnectors), 2u);
    EXPECT_EQ(screen.MarkedTileConnectors->RecordedPositions(), (std::vector<Vector2>{At(1, 1), At(1, 2), At(2, 3)}));

    Down(1, 2);
    EXPECT_TRUE(TileAt(1, 2).FirstTileMarker->ActiveSelf());
    Up();  // the tap's submit resets the tiles
    EXPECT_FALSE(TileAt(1, 2).FirstTileMarker->ActiveSelf());
    EXPECT_TRUE(TileAt(1, 2).TileMarker->ActiveSelf());
    EXPECT_TRUE(TileAt(1, 1).FirstTileMarker->ActiveSelf());
    EXPECT_TRUE(TileAt(1, 1).TileMarker->ActiveSelf());

    presenter->ResetMarkedTiles();
    EXPECT_FALSE(TileAt(1, 1).FirstTileMarker->ActiveSelf());
    EXPECT_FALSE(TileAt(1, 1).TileMarker->ActiveSelf());
    EXPECT_FALSE(TileAt(2, 3).TileMarker->ActiveSelf());
    EXPECT_EQ(SegmentsShown(*screen.MarkedTileConnectors), 0u);
}

TEST_F(BoardPresenterTest, ANewRoundReplacesTheTilesAndTheOldPresenterHearsNoMore) {
    auto oldTile = screen.BoardView->TileViews().front();
    Korvane::Testing::Recorder<Tile> oldTouches(presenter->OnTile());
    board = Domain::Testing::MakeBoard("qu,i,z,a,b,c,d,e,f,g,h,i,j,k,l,m");
    StartRound();

    EXPECT_TRUE(oldTile->IsDestroyed());
    ASSERT_EQ(screen.BoardView->TileViews().size(), 16u);
    EXPECT_EQ(TileAt(0, 0).Character->GetText(), "QU");
    Down(0, 0);
    MoveTo(0, 1);
    Up();
    EXPECT_TRUE(oldTouches.Values().empty());
    EXPECT_EQ(touched.Values(), (Tiles{T(0, 0), T(0, 1)}));
    EXPECT_EQ(core->submitted, (std::vector<Tiles>{{T(0, 0), T(0, 1)}}));
}

TEST(BoardDragStatesTest, EachStateAndInputLeadsToTheNextStateOfTheTouch) {
    struct Step {
        DragState state;
        InputEvents input;
        DragState next;
    };
    using enum DragState;
    const Step steps[] = {
        {None, InputEvents::Down, Down},
        {None, InputEvents::EnterTile, None},
        {None, InputEvents::Up, None},
        {Down, InputEvents::EnterTile, EnteredATile},
        {Down, InputEvents::Up, None},
        {Down, InputEvents::Down, Down},  // a second finger
        {EnteredATile, InputEvents::Up, Completed},
        {EnteredATile, InputEvents::Down, EnteredATile},
        {EnteredATile, InputEvents::EnterTile, EnteredATile},
        {Completed, InputEvents::Down, Down},
        {Completed, InputEvents::EnterTile, None},
        {Completed, InputEvents::Up, None},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(ToString(StateAndInput(step.state, step.input)));
        EXPECT_EQ(Board::CollectDrags(step.state, step.input), step.next);
    }
}

TEST(BoardDragStatesTest, AnyInputOfAPatternMatchesEveryInputOfTheSameState) {
    const StateAndInput pattern(DragState::Down, InputEvents::Any);
    EXPECT_TRUE(pattern.Match({DragState::Down, InputEvents::Up}));
    EXPECT_TRUE(StateAndInput(DragState::Down, InputEvents::Up).Match(pattern));
    EXPECT_FALSE(pattern.Match({DragState::None, InputEvents::Up}));
    EXPECT_FALSE(StateAndInput(DragState::Down, InputEvents::Up).Match({DragState::Down, InputEvents::Down}));
    EXPECT_EQ(ToString(StateAndInput(DragState::EnteredATile, InputEvents::EnterTile)),
              "[state: EnteredATile, input: EnterTile]");
}

}  // namespace
}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
