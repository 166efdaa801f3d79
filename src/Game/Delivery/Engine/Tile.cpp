/*
 * Dresses a board tile with its letter and points and turns game events into sprite swaps,
 * animator triggers and marker objects. Initialize must run before a press, since it records the
 * resting sprite that Reset puts back. Press and MarkTiles also report the tile's position to the
 * callback they are given. isMarked_ ties the marking calls to Press and Reset: it says whether
 * the first-tile marker follows the press or stays lit.
 */
#include "Game/Delivery/Engine/Tile.h"

#include <cstdint>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "Game/Delivery/Engine/SceneObjects.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Text/Case.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {
namespace {

// A word character of the usual regular expressions: letters, non-spacing marks, decimal digits and
// connector punctuation.
bool IsWordCharacter(UChar32 c) {
    switch (u_charType(c)) {
        case U_UPPERCASE_LETTER:
        case U_LOWERCASE_LETTER:
        case U_TITLECASE_LETTER:
        case U_MODIFIER_LETTER:
        case U_OTHER_LETTER:
        case U_NON_SPACING_MARK:
        case U_DECIMAL_DIGIT_NUMBER:
        case U_CONNECTOR_PUNCTUATION:
            return true;
        default:
            return false;
    }
}

bool IsBlank(UChar32 c) {
    if (c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == 0x85) return true;
    const auto type = u_charType(c);
    return type == U_SPACE_SEPARATOR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
}

}  // namespace

void Tile::Initialize(Domain::Dtos::Tile coordinates, std::string_view character, int scoreValue, Domain::Bonus bonus) {
    SceneObjects::SetText(Character, ToCamelCase(character));
    SceneObjects::SetText(ScoreValue, std::to_string(scoreValue));
    coordinates_ = coordinates;
    // Taken while the tile is unpressed; after a press this would record the pressed picture as
    // the resting one.
    if (ButtonImage) buttonBaseSprite_ = ButtonImage->GetSprite();
    if (TileBonus) TileBonus->SetBonus(bonus);
}

void Tile::Press(const AddPointCallback& addTileConnectorPoint) {
    if (isMarked_) SceneObjects::SetActive(FirstTileMarker, true);
    // A release still waiting in the animator could otherwise play after this press and undo it.
    if (Animator) Animator->ResetTrigger(ReleaseTrigger);
    if (addTileConnectorPoint) addTileConnectorPoint(Position());
    if (ButtonImage) ButtonImage->SetSprite(ButtonPressedImage);
    SetTrigger(PressTrigger);
}

void Tile::MarkTiles(const AddPointCallback& addTileConnectorPoint) {
    if (addTileConnectorPoint) addTileConnectorPoint(Position());
}

// Plays the animation only; the pressed sprite stays until Reset.
void Tile::Release() {
    SetTrigger(ReleaseTrigger);
}

void Tile::ReleaseMarkedTile() {
    if ((SceneObjects::IsShown(TileMarker) || SceneObjects::IsShown(FirstTileMarker)) && SparklesEffect) {
        SparklesEffect->SetTrigger(SparklesTrigger);
    }
}

void Tile::Reset() {
    // Takes back the marker that Press lit on a marked tile. After MarkFirstTile isMarked_ is
    // false, so that tile's marker stays on.
    if (isMarked_) SceneObjects::SetActive(FirstTileMarker, false);
    if (ButtonImage) ButtonImage->SetSprite(buttonBaseSprite_);
    Release();
}

void Tile::MarkFirstTile() {
    isMarked_ = false;
    SceneObjects::SetActive(FirstTileMarker, true);
    SceneObjects::SetActive(TileMarker, true);
}

// Lights the tile marker alone; isMarked_ lets Press add the first-tile marker later.
void Tile::MarkTile() {
    isMarked_ = true;
    SceneObjects::SetActive(TileMarker, true);
}

void Tile::MarkNextTile() {
    SceneObjects::SetActive(FirstTileMarker, true);
}

void Tile::ClearMark() {
    isMarked_ = false;
    SceneObjects::SetActive(FirstTileMarker, false);
    SceneObjects::SetActive(TileMarker, false);
}

void Tile::GrantTile() {
    SceneObjects::SetActive(GrantWordsEffect, true);
}

void Tile::ClearGrantedTile() {
    SceneObjects::SetActive(GrantWordsEffect, false);
}

void Tile::TileIn() {
    SetTrigger(StartTrigger);
}

void Tile::TileOut() {
    SetTrigger(OutTrigger);
}

void Tile::RotateTo(const std::string& direction) {
    if (Rotate) Rotate->SetTrigger(direction);
}

// Walks the UTF-8 text one code point at a time, so a multi-byte letter is upper-cased whole. "ab
// cd" becomes "Ab Cd", while "-a" stays as it is because the dash uses up the first position.
std::string Tile::ToCamelCase(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t i = 0;
    bool first = true;
    bool afterBlank = false;
    while (i < length) {
        const int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        const std::string_view piece = text.substr(start, i - start);
        // U8_NEXT gives a negative value for malformed bytes; they count as neither word character
        // nor blank and are copied unchanged.
        const bool word = c >= 0 && IsWordCharacter(c);
        if (word && (first || afterBlank)) {
            result += Text::ToUpper(piece);
        } else {
            result += piece;
        }
        afterBlank = c >= 0 && IsBlank(c);
        first = false;
    }
    return result;
}

Korvane::Engine::Vector2 Tile::Position() const {
    return Transform().Position().XY();
}

void Tile::SetTrigger(const char* trigger) const {
    if (Animator) Animator->SetTrigger(trigger);
}

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
