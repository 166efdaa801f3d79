#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Graphic.h"

namespace Korvane::Tallorin::Match::Delivery::Engine {

// One line of a round's word list: the word, what each side scored for it and whether each side found it.
class WordScoreItem final : public Korvane::Engine::Component {
public:
    // Scene settings.
    std::shared_ptr<Ui::Text> Word;
    Korvane::Engine::Color WordColor = Korvane::Engine::Color::White();
    std::shared_ptr<Ui::Text> PlayerScore;
    std::shared_ptr<Ui::Text> OpponentScore;
    std::shared_ptr<Korvane::Engine::GameObject> PlayerFoundIt;
    std::shared_ptr<Korvane::Engine::GameObject> OpponentFoundIt;
    std::shared_ptr<Korvane::Engine::GameObject> Separator;

    // A score of 0 or less: that side did not find the word (an empty score and no icon).
    void Show(const std::string& word, int playerScore, int opponentScore);
    void Hide();
};

}  // namespace Korvane::Tallorin::Match::Delivery::Engine
