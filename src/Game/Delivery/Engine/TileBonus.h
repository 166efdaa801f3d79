#pragma once

#include <memory>

#include "Game/Domain/Bonus.h"
#include "Platform/Engine/Component.h"
#include "Platform/Ui/Graphic.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {

// The bonus badge of a tile: hidden without a bonus, else the bonus's translated name and picture.
class TileBonus final : public Korvane::Engine::Component {
public:
    static constexpr const char* doubleLetterKey = "kv3_double_letter";
    static constexpr const char* tripleLetterKey = "kv3_triple_letter";
    static constexpr const char* doubleWordKey = "kv3_double_word";
    static constexpr const char* tripleWordKey = "kv3_triple_word";

    // Scene settings.
    std::shared_ptr<Ui::Text> Description;
    Ui::Sprite DoubleLetter;
    Ui::Sprite TripleLetter;
    Ui::Sprite DoubleWord;
    Ui::Sprite TripleWord;
    std::shared_ptr<Ui::Image> Image;

    void SetBonus(Domain::Bonus bonus);
};

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
