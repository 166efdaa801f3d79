#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Game/Delivery/Engine/TileBonus.h"
#include "Game/Delivery/TileView.h"
#include "Game/Domain/Bonus.h"
#include "Game/Domain/Dtos/Tile.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Graphic.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {

// One letter tile of the board: its letter, points and bonus badge, and its pressed, marked and granted
// looks. Its touches arrive on its Bounds object.
class Tile final : public Korvane::Engine::Component, public TileView {
public:
    static constexpr const char* PressTrigger = "Press";
    static constexpr const char* StartTrigger = "Start";
    static constexpr const char* OutTrigger = "TileOut";
    static constexpr const char* ReleaseTrigger = "Release";
    static constexpr const char* SparklesTrigger = "SparklesTrigger";

    // Scene settings.
    std::shared_ptr<Ui::Animator> Animator;
    std::shared_ptr<Ui::Image> ButtonImage;
    Ui::Sprite ButtonPressedImage;
    std::shared_ptr<Ui::Text> Character;
    std::shared_ptr<Ui::Text> ScoreValue;
    std::shared_ptr<Engine::TileBonus> TileBonus;
    // The object whose area is the tile's touch area; the tile's own object when unset.
    std::shared_ptr<Korvane::Engine::GameObject> Bounds;
    std::shared_ptr<Korvane::Engine::GameObject> FirstTileMarker;
    std::shared_ptr<Korvane::Engine::GameObject> TileMarker;
    std::shared_ptr<Ui::Animator> SparklesEffect;
    std::shared_ptr<Korvane::Engine::GameObject> GrantWordsEffect;
    std::shared_ptr<Ui::Animator> Rotate;

    void Initialize(Domain::Dtos::Tile coordinates, std::string_view character, int scoreValue, Domain::Bonus bonus);

    Domain::Dtos::Tile TileCoordinates() const override { return coordinates_; }
    void Press(const AddPointCallback& addTileConnectorPoint) override;
    void MarkTiles(const AddPointCallback& addTileConnectorPoint) override;
    void Release() override;
    void ReleaseMarkedTile() override;

    void Reset();
    void MarkFirstTile();
    void MarkTile();
    void MarkNextTile();
    void ClearMark();
    void GrantTile();
    void ClearGrantedTile();
    void TileIn();
    void TileOut();
    void RotateTo(const std::string& direction);

    Korvane::Engine::GameObject& TouchArea() const { return Bounds ? *Bounds : Object(); }
    bool IsMarked() const { return isMarked_; }

    // The first character and each character after a blank upper-cased; the rest as it is.
    static std::string ToCamelCase(std::string_view text);

private:
    Korvane::Engine::Vector2 Position() const;
    void SetTrigger(const char* trigger) const;

    Domain::Dtos::Tile coordinates_;
    Ui::Sprite buttonBaseSprite_;
    bool isMarked_ = false;
};

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
