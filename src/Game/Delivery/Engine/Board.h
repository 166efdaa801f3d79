#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Game/SoundEffects.h"
#include "Game/Delivery/BoardView.h"
#include "Game/Delivery/Engine/Tile.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Prefab.h"
#include "Platform/Error.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/AnimationClip.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Button.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {

// A tile asked for by coordinates that no tile of the current board has, or a board without tiles.
class TileNotFoundError final : public Korvane::Error {
public:
    explicit TileNotFoundError(const std::string& message) : Korvane::Error(message) {}
    std::string_view TypeName() const override { return "TileNotFoundError"; }
};

enum class BoardOrientation { UP = 0, RIGHT = 1, DOWN = 2, LEFT = 3 };

// The rotate button that belongs to one story.
struct Rotation {
    std::string Story;
    std::shared_ptr<Ui::Button> Button;
};

// The board of the game screen: one tile view per cell, made from a template, their touches as streams, the
// entry and exit animations, the quarter turns of the story mode and the power-ups' highlights.
class Board final : public Korvane::Engine::Component, public BoardView {
public:
    static constexpr const char* faceUp = "FaceUp";
    static constexpr const char* faceDown = "FaceDown";
    static constexpr const char* faceRight = "FaceRight";
    static constexpr const char* faceLeft = "FaceLeft";

    // Scene settings.
    Ui::AnimationClipPtr TileIn;
    Ui::AnimationClipPtr TileOut;
    std::shared_ptr<Ui::Animator> GridAnimator;
    std::shared_ptr<Engine::SoundEffects> SoundEffects;
    // Seconds added to a clip's length between two tiles.
    float LengthOffset = 0.0f;
    // Seconds between the last tile's exit and the end of BoardOut.
    float EndRoundDelay = 0.0f;
    std::vector<Rotation> RotateButtons;
    // The tile template: an object with an Engine::Tile.
    Korvane::Engine::Prefab TilePrefab;

    Board();

    Rx::Observable<TileViewPtr> OnTileDown() const override { return onTileDown_; }
    Rx::Observable<TileViewPtr> OnTileEnter() const override { return onTileEnter_; }
    Rx::Observable<TileViewPtr> OnTileUp() const override { return onTileUp_; }
    void Initialize() override;
    void ResetTiles() override;
    void ResetMarkedTiles() override;
    void ShowBoard() override;
    Rx::Observable<Rx::Unit> BoardOut() override;
    TileViewPtr AddTile(Domain::Dtos::Tile coordinates, const std::string& character, int scoreValue,
                        Domain::Bonus bonus) override;
    void GrantTile(Domain::Dtos::Tile tile) override;
    void ResetGrantTile(Domain::Dtos::Tile tile) override;
    void ResetGrantTiles() override;
    void StopCoroutines() override;
    void PickRotateButton(const std::string& tag) override;

    // The mark-word highlights: the word's first tile, then its further tiles, in the word's order.
    void MarkWord(const std::vector<Domain::Dtos::Tile>& markedTiles);
    void MarkWordNextTile(Domain::Dtos::Tile tile);
    // One quarter turn of the grid and its tiles.
    void TurnGrid();

    const std::vector<std::shared_ptr<Engine::Tile>>& TileViews() const { return *tileViews_; }
    BoardOrientation Orientation() const { return gridOrientation_; }

protected:
    void Awake() override;

private:
    using TouchStream = Rx::Observable<Ui::PointerEventData> (*)(Korvane::Engine::GameObject&);

    Rx::Observable<TileViewPtr> TileStream(TouchStream touches) const;
    void BuildTileStreams();
    Engine::Tile& TileAt(Domain::Dtos::Tile tile) const;
    Korvane::Engine::Routine Enter(std::vector<std::shared_ptr<Engine::Tile>> tiles, double step);
    Korvane::Engine::Routine Leave(std::vector<std::shared_ptr<Engine::Tile>> tiles, double step,
                                   Rx::ReplaySubject<Rx::Unit> done);

    // Shared with the tile streams, which read it when they are subscribed.
    std::shared_ptr<std::vector<std::shared_ptr<Engine::Tile>>> tileViews_;
    BoardOrientation gridOrientation_ = BoardOrientation::UP;
    Rx::Observable<TileViewPtr> onTileDown_;
    Rx::Observable<TileViewPtr> onTileEnter_;
    Rx::Observable<TileViewPtr> onTileUp_;
};

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
