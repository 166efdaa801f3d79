/*
 * Keeps the tile views of the current round and drives them as a group: touches, entry and exit,
 * highlights and quarter turns. The list sits behind a shared pointer that the three touch streams
 * also hold, and they read it at the moment of subscription, so the tiles have to be added before
 * anyone subscribes. Initialize empties the board, AddTile fills it cell by cell, ShowBoard plays
 * the entry and BoardOut the exit. Lookups by coordinates go through TileAt, which throws instead
 * of returning nothing.
 */
#include "Game/Delivery/Engine/Board.h"

#include <utility>

#include "Common/Game/UITouchInput.h"
#include "Game/Domain/Dtos/Tile.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Host.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {

using Korvane::Engine::Routine;
using Korvane::Engine::WaitSeconds;

namespace {

// An unset clip counts as zero seconds, which leaves LengthOffset alone as the step between two
// tiles.
double ClipLength(const Ui::AnimationClipPtr& clip) {
    return clip ? clip->Length() : 0.0;
}

}  // namespace

Board::Board() : tileViews_(std::make_shared<std::vector<std::shared_ptr<Engine::Tile>>>()) {
    BuildTileStreams();
}

void Board::Awake() {
    // The click handlers hold the board weakly, so a button's subscription does not keep a
    // destroyed board alive.
    std::weak_ptr<Board> weak = WeakFromThis<Board>();
    for (const auto& rotation : RotateButtons) {
        if (!rotation.Button) continue;
        Korvane::Engine::AddTo(rotation.Button->OnClickAsObservable().Subscribe([weak](Rx::Unit) {
            if (auto self = weak.lock()) self->TurnGrid();
        }),
                               *this);
    }
}

Rx::Observable<BoardView::TileViewPtr> Board::TileStream(TouchStream touches) const {
    // Captures the list and not the board. The merge covers the tiles present at subscription; a
    // tile added afterwards is not heard by that subscriber.
    return Rx::Observable<TileViewPtr>::Defer([tiles = tileViews_, touches] {
        std::vector<Rx::Observable<TileViewPtr>> streams;
        streams.reserve(tiles->size());
        for (const auto& tile : *tiles) {
            std::weak_ptr<Engine::Tile> weak = tile;
            streams.push_back(touches(tile->TouchArea())
                                  .Select([weak](const Ui::PointerEventData&) -> TileViewPtr { return weak.lock(); })
                                  .Where([](const TileViewPtr& view) { return view != nullptr; }));
        }
        return Rx::Observable<TileViewPtr>::Merge(std::move(streams));
    });
}

void Board::BuildTileStreams() {
    onTileDown_ = TileStream(&UITouchInput::OnTouchDown);
    onTileUp_ = TileStream(&UITouchInput::OnTouchUp);
    onTileEnter_ = TileStream(&UITouchInput::OnTouchEnter);
}

void Board::Initialize() {
    for (const auto& tile : *tileViews_) {
        // Gone from the screen and the layout at once; freed at the end of the frame.
        if (auto object = tile->ObjectPtr()) {
            object->SetActive(false);
            object->Destroy();
        }
    }
    // Emptied in place, because streams handed out earlier hold this same vector; with a new
    // vector they would go on reading the old tiles.
    tileViews_->clear();
    gridOrientation_ = BoardOrientation::UP;
    if (GridAnimator) GridAnimator->SetTrigger(faceUp);
    BuildTileStreams();
}

void Board::ResetTiles() {
    for (const auto& tile : *tileViews_) tile->Reset();
}

void Board::ResetMarkedTiles() {
    for (const auto& tile : *tileViews_) tile->ClearMark();
}

void Board::ShowBoard() {
    // Enter gets its own copy of the list, so clearing the board does not disturb the walk. With a
    // 0.2 s clip and a 0.05 s offset the step is 0.25 s, and the last of 16 tiles starts after 14
    // steps, at 3.5 s.
    StartRoutine(Enter(*tileViews_, ClipLength(TileIn) + LengthOffset));
}

Routine Board::Enter(std::vector<std::shared_ptr<Engine::Tile>> tiles, double step) {
    co_await WaitSeconds{0.0};
    if (tiles.empty()) co_return;
    // The first two tiles enter together, each further one a step after the one before.
    tiles.front()->TileIn();
    for (std::size_t k = 1; k < tiles.size(); ++k) {
        tiles[k]->TileIn();
        co_await WaitSeconds{step};
    }
}

Rx::Observable<Rx::Unit> Board::BoardOut() {
    if (tileViews_->empty()) throw TileNotFoundError("The board has no tiles to take out.");
    if (SoundEffects) SoundEffects->PlayTilesFall();
    tileViews_->back()->TileOut();
    // A replay subject, so a caller that subscribes after the exit is over still receives the unit
    // and the completion.
    Rx::ReplaySubject<Rx::Unit> done;
    StartRoutine(Leave(*tileViews_, ClipLength(TileOut) + LengthOffset, done));
    return done.AsObservable();
}

Routine Board::Leave(std::vector<std::shared_ptr<Engine::Tile>> tiles, double step, Rx::ReplaySubject<Rx::Unit> done) {
    // The index is unsigned, so it is tested before it is lowered: three tiles give 2, 1, 0 and
    // then the loop ends without wrapping round.
    for (auto k = tiles.size(); k-- > 0;) {
        tiles[k]->TileOut();
        co_await WaitSeconds{step};
    }
    Invoke(EndRoundDelay, [done] {
        done.OnNext(Rx::unit);
        done.OnCompleted();
    });
}

BoardView::TileViewPtr Board::AddTile(Domain::Dtos::Tile coordinates, const std::string& character, int scoreValue,
                                      Domain::Bonus bonus) {
    auto object = Host().Instantiate(TilePrefab, &Object());
    auto tile = object->GetComponent<Engine::Tile>();
    // The object is removed before the throw, so a template without a tile leaves neither a stray
    // child nor an entry in the list.
    if (!tile) {
        object->DestroyImmediate();
        throw TileNotFoundError("The tile template holds no tile.");
    }
    tile->Initialize(coordinates, character, scoreValue, bonus);
    // The order of adding is the order of entry, and its reverse the order of exit.
    tileViews_->push_back(tile);
    return tile;
}

// Linear search in which the first match wins. The reference is to a tile the list owns, so use it
// at once and do not store it across Initialize.
Engine::Tile& Board::TileAt(Domain::Dtos::Tile coordinates) const {
    for (const auto& tile : *tileViews_) {
        if (tile->TileCoordinates() == coordinates) return *tile;
    }
    throw TileNotFoundError("No tile of the board is at " + Domain::Dtos::ToString(coordinates) + ".");
}

void Board::GrantTile(Domain::Dtos::Tile tile) {
    TileAt(tile).GrantTile();
}

void Board::ResetGrantTile(Domain::Dtos::Tile tile) {
    TileAt(tile).ClearGrantedTile();
}

void Board::ResetGrantTiles() {
    for (const auto& tile : *tileViews_) tile->ClearGrantedTile();
}

void Board::StopCoroutines() {
    StopAllRoutines();
}

void Board::PickRotateButton(const std::string& tag) {
    for (const auto& rotation : RotateButtons) {
        // A tag that matches no story hides all the buttons.
        if (rotation.Button) rotation.Button->Object().SetActive(rotation.Story == tag);
    }
}

void Board::MarkWord(const std::vector<Domain::Dtos::Tile>& markedTiles) {
    // Checked first, because front() on an empty list is undefined.
    if (markedTiles.empty()) throw TileNotFoundError("A marked word needs at least one tile.");
    TileAt(markedTiles.front()).MarkFirstTile();
    for (std::size_t i = 1; i < markedTiles.size(); ++i) TileAt(markedTiles[i]).MarkTile();
}

void Board::MarkWordNextTile(Domain::Dtos::Tile tile) {
    TileAt(tile).MarkNextTile();
}

// Steps through UP, RIGHT, DOWN, LEFT and back to UP, so four calls restore the start. From UP,
// one call sends "FaceRight" to the grid's animator and to the tiles alike, which keeps the two in
// step.
void Board::TurnGrid() {
    const char* trigger = faceUp;
    switch (gridOrientation_) {
        case BoardOrientation::UP:
            gridOrientation_ = BoardOrientation::RIGHT;
            trigger = faceRight;
            break;
        case BoardOrientation::RIGHT:
            gridOrientation_ = BoardOrientation::DOWN;
            trigger = faceDown;
            break;
        case BoardOrientation::DOWN:
            gridOrientation_ = BoardOrientation::LEFT;
            trigger = faceLeft;
            break;
        case BoardOrientation::LEFT:
            gridOrientation_ = BoardOrientation::UP;
            trigger = faceUp;
            break;
    }
    if (GridAnimator) GridAnimator->SetTrigger(trigger);
    for (const auto& tile : *tileViews_) tile->RotateTo(trigger);
}

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
