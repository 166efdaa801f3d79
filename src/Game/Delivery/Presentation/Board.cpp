/*
 * Builds the sixteen tiles and wires their down, enter and up events, once in the constructor,
 * into streams of touched tiles and submit gestures. The selection comes back the other way: the
 * round core pushes it into updateSelectedTiles_, and the release streams read its last tile to
 * learn which one the trail is leaving. CollectDrags tells a drag from a tap, and the tile map
 * turns coordinates back into views. The order of subscriptions matters, because one event must
 * release the old tile before it selects a new one.
 */
#include "Game/Delivery/Presentation/Board.h"

#include <algorithm>

#include "Foundation/Collections/Map.h"
#include "Foundation/Reactive/PlindraxLanguage/ObservableExtensions.h"
#include "Foundation/Utilities/Matcher.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {

using Domain::Dtos::Tile;
using TileViewPtr = std::shared_ptr<TileView>;

// Pairs searched in order through the tile's equality, so a tile needs neither hash nor ordering;
// with sixteen entries the linear search stays short.
struct Board::TileMap {
    std::vector<std::pair<Tile, TileViewPtr>> entries;

    // Throws for a tile that is not on the board. The returned reference stays valid because
    // entries grows only in the constructor.
    const TileViewPtr& At(const Tile& tile) const {
        for (const auto& [key, view] : entries) {
            if (key == tile) return view;
        }
        throw Collections::KeyNotFoundError();
    }
};

namespace {

constexpr int BoardSize = 4;

Tile TileCoordinates(const TileViewPtr& view) {
    return view->TileCoordinates();
}

// The pressed tile first, then every tile entered, each at most once.
Rx::Observable<Tile> OnTilesEntered(const Rx::Observable<Tile>& enter, const Tile& firstTile) {
    // Defer gives each subscription its own list of seen tiles. With one shared list, a second
    // subscriber would find the tiles already marked and get nothing.
    return Rx::Observable<Tile>::Defer([enter, firstTile] {
        auto seen = std::make_shared<std::vector<Tile>>();
        // The first tile passes through the filter as well, so entering it again gives no second
        // value: a press on A followed by enters of B, A and C yields A, B, C.
        return enter.StartWith(firstTile).Where([seen](const Tile& tile) {
            if (std::find(seen->begin(), seen->end(), tile) != seen->end()) return false;
            seen->push_back(tile);
            return true;
        });
    });
}

// Tile-down, tile-enter and tile-up as inputs of the drag state machine, in event order.
Rx::Observable<InputEvents> TileInputEvents(const Rx::Observable<TileViewPtr>& down,
                                            const Rx::Observable<TileViewPtr>& enter,
                                            const Rx::Observable<TileViewPtr>& up) {
    return down.Select([](const TileViewPtr&) { return InputEvents::Down; })
        .Merge(enter.Select([](const TileViewPtr&) { return InputEvents::EnterTile; }),
               up.Select([](const TileViewPtr&) { return InputEvents::Up; }));
}

// One unit at every tile-up of a touch that entered at least one tile after its tile-down.
Rx::Observable<Rx::Unit> TileUpAfterDrag(const Rx::Observable<TileViewPtr>& down,
                                         const Rx::Observable<TileViewPtr>& enter,
                                         const Rx::Observable<TileViewPtr>& up) {
    // Scan gives the state after each input: down, enter, enter, up becomes Down, EnteredATile,
    // EnteredATile, Completed. Completed lasts for a single input, as whatever follows leads to
    // Down or None, so each drag gives one unit.
    return TileInputEvents(down, enter, up)
        .Scan(DragState::None, &Board::CollectDrags)
        .Where([](DragState state) { return state == DragState::Completed; })
        .AsUnit();
}

// The dragging flag: true at every tile-down, false at every tile-up.
Rx::Observable<bool> Merge(const Rx::Observable<TileViewPtr>& down, const Rx::Observable<TileViewPtr>& up) {
    return down.Select([](const TileViewPtr&) { return true; }).Merge(up.Select([](const TileViewPtr&) {
        return false;
    }));
}

std::pair<Tile, Tile> CurrentAndPreviousTiles(const Tile& current, const Tile& previous) {
    return {current, previous};
}

bool AreTheSameTile(const std::pair<Tile, Tile>& tiles) {
    return tiles.first == tiles.second;
}

}  // namespace

Board::Board(std::shared_ptr<BoardView> view, std::shared_ptr<Engine::TileConnectorView> tileConnector,
             std::shared_ptr<Engine::TileConnectorView> markedTileConnector, const Domain::LetterGrid& letters,
             std::shared_ptr<Engine::SoundEffects> soundEffects)
    : view_(std::move(view)),
      tileMap_(std::make_shared<TileMap>()),
      tileConnector_(std::move(tileConnector)),
      markedTileConnector_(std::move(markedTileConnector)),
      soundEffects_(std::move(soundEffects)) {
    tileConnector_->Reset();
    view_->Initialize();
    // Row-major; the bounds are those of the board, not of the grid.
    for (int i = 0; i < BoardSize; ++i) {
        for (int j = 0; j < BoardSize; ++j) {
            const auto tile = Tile::Create(i, j);
            const auto& letter = letters.At(i, j);
            tileMap_->entries.emplace_back(tile,
                                           view_->AddTile(tile, letter.Character, letter.BaseScoreValue, letter.Bonus));
        }
    }

    // Read only now: the view builds them over the tiles just added.
    const auto down = view_->OnTileDown();
    const auto up = view_->OnTileUp();
    const auto enter = view_->OnTileEnter();
    onTileUp_ = up.Select(&TileCoordinates);
    onTileEnter_ = enter.Select(&TileCoordinates);

    isDragging_ = Merge(down, up);
    // The lambda captures the enter stream rather than the presenter, so the inner stream of a
    // touch does not depend on this object.
    onTile_ = Generic::PlindraxLanguage::ObservableExtensions::StartEmitting(
        down.Select(&TileCoordinates),
        [enterTiles = onTileEnter_](const Tile& firstTile) { return OnTilesEntered(enterTiles, firstTile); }, up);
    onTileUpAfterDrag_ = TileUpAfterDrag(down, enter, up);
    // Pairs the lifted tile with the last one onTile_ gave. Pressing and lifting A gives (A, A), a
    // tap; if B was entered in between, an up reported for A gives (A, B) and is dropped.
    onTileUpWithoutDrag_ = onTileUp_.WithLatestFrom(onTile_, &CurrentAndPreviousTiles)
                               .Where(&AreTheSameTile)
                               .Do([sounds = soundEffects_](const std::pair<Tile, Tile>&) {
                                   if (sounds) sounds->StopInvalidWord();
                               })
                               .AsUnit()
                               .Share();
    // A refusal before the first tile-down of this presenter finds no dragging flag and is dropped.
    onTileInvalidAndNotDragged_ = invalidatedTile_.AsObservable()
                                      .WithLatestFrom(isDragging_, [](Rx::Unit, bool dragging) { return dragging; })
                                      .Where([](bool dragging) { return !dragging; })
                                      .AsUnit();
    onSubmit_ = onTileUpAfterDrag_.Merge(onTileInvalidAndNotDragged_, onTileUpWithoutDrag_).Share();

    // Each enter takes the selection as it was before the entered tile could join it: with A, B
    // selected, entering C gives B. The empty selection is filtered out because back() needs at
    // least one element.
    draggedOutTiles_ = onTileEnter_
                           .WithLatestFrom(updateSelectedTiles_.AsObservable(),
                                           [](const Tile&, const Tiles& selection) { return selection; })
                           .Where([](const Tiles& selection) { return !selection.empty(); })
                           .Select([](const Tiles& selection) { return selection.back(); });
    // A tile-up releases the tile it reports, whatever the selection holds.
    releasedTiles_ = draggedOutTiles_.Merge(onTileUp_).Select(
        [map = tileMap_](const Tile& tile) -> TileViewPtr { return map->At(tile); });

    // Made before any context subscribes to OnTile, so a tile-enter releases the previous end of the trail.
    subscriptions_.Add(releasedTiles_.Subscribe([](const TileViewPtr& tileView) { tileView->Release(); }));
    // The sparkle of a marked tile that the trail leaves.
    subscriptions_.Add(updateSelectedTiles_.AsObservable()
                           .Pairwise()
                           .Where([](const std::pair<Tiles, Tiles>& selections) { return !selections.first.empty(); })
                           .Subscribe([map = tileMap_](const std::pair<Tiles, Tiles>& selections) {
                               // Takes the end of the former selection: going from A, B to A, B, C
                               // it is B. The first selection of all has no predecessor and so
                               // triggers nothing.
                               map->At(selections.first.back())->ReleaseMarkedTile();
                           }));
}

Board::~Board() {
    // Ends the two feedback handlers only; whoever subscribed to the streams handed out disposes
    // those subscriptions.
    subscriptions_.Dispose();
}

void Board::SelectTile(const Tile& tile) {
    // The tile supplies the position for the trail through the callback. An unknown tile throws
    // here, before the cue plays.
    tileMap_->At(tile)->Press(
        [connector = tileConnector_](Korvane::Engine::Vector2 position) { connector->AddPoint(position); });
    if (soundEffects_) soundEffects_->PlayTileDown();
}

// Adds to the marked trail without clearing it, so a fresh path needs ResetMarkedTiles first. It
// has its own connector, which lets either trail be reset while the other stays.
void Board::ConnectMarkTiles(const Tiles& tiles) {
    for (const auto& tile : tiles) {
        tileMap_->At(tile)->MarkTiles(
            [connector = markedTileConnector_](Korvane::Engine::Vector2 position) { connector->AddPoint(position); });
    }
}

void Board::ResetTiles() {
    tileConnector_->Reset();
    view_->ResetTiles();
}

void Board::ResetMarkedTiles() {
    markedTileConnector_->Reset();
    view_->ResetMarkedTiles();
}

void Board::PickRotateButton(const std::string& tag) {
    view_->PickRotateButton(tag);
}

std::function<bool(const StateAndInput&)> Board::Matcher(DragState state, InputEvents input) {
    return [pattern = StateAndInput(state, input)](const StateAndInput& value) { return pattern.Match(value); };
}

DragState Board::CollectDrags(DragState state, InputEvents input) {
    using enum DragState;
    const auto to = [](DragState next) { return [next] { return next; }; };
    // The order of the cases is part of the rule, since the first match wins and Any covers
    // whatever the lines above it left. Were Down with Any placed before Down with EnterTile, an
    // enter would stay in Down and no drag could complete. A tap goes Down, then None, and never
    // reaches Completed.
    return Generic::Matcher<>::Match(StateAndInput(state, input), None)
        .Case(Matcher(None, InputEvents::Down), to(Down))
        .Case(Matcher(None, InputEvents::Any), to(None))
        .Case(Matcher(Down, InputEvents::EnterTile), to(EnteredATile))
        .Case(Matcher(Down, InputEvents::Up), to(None))
        .Case(Matcher(Down, InputEvents::Any), to(Down))
        .Case(Matcher(EnteredATile, InputEvents::Up), to(Completed))
        .Case(Matcher(EnteredATile, InputEvents::Any), to(EnteredATile))
        .Case(Matcher(Completed, InputEvents::Down), to(Down))
        .Case(Matcher(Completed, InputEvents::Any), to(None))
        .Done();
}

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
