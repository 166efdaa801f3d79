/*
 * Picks a text key and a picture for a tile's bonus in one switch, then writes the translated text
 * and the sprite to whichever parts the scene has set.
 */
#include "Game/Delivery/Engine/TileBonus.h"

#include "Game/Delivery/Engine/Translation.h"
#include "Platform/Engine/GameObject.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {

void TileBonus::SetBonus(Domain::Bonus bonus) {
    Object().SetActive(bonus != Domain::Bonus::None);
    const char* key = nullptr;
    const Ui::Sprite* sprite = nullptr;
    switch (bonus) {
        case Domain::Bonus::DoubleLetter:
            key = doubleLetterKey;
            sprite = &DoubleLetter;
            break;
        case Domain::Bonus::TripleLetter:
            key = tripleLetterKey;
            sprite = &TripleLetter;
            break;
        case Domain::Bonus::DoubleWord:
            key = doubleWordKey;
            sprite = &DoubleWord;
            break;
        case Domain::Bonus::TripleWord:
            key = tripleWordKey;
            sprite = &TripleWord;
            break;
        // The object is already inactive here, so its old text and picture can stay.
        case Domain::Bonus::None:
            return;
    }
    // Each case that gets this far sets key and sprite together, so this check also covers the
    // dereference of sprite below.
    if (!key) return;
    if (Description) Description->SetText(Translate(key));
    if (Image) Image->SetSprite(*sprite);
}

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
