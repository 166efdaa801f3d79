#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Graphic.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {

// The bar that fills toward a quest's goal score, a share of the remaining distance each frame.
class ScoreBar final : public Korvane::Engine::Component {
public:
    // Below this distance to its objective the bar closes the gap, which a geometric approach never does.
    static constexpr float SnapDistance = 1e-4f;

    // Scene settings.
    std::shared_ptr<Ui::Image> Bar;
    // The share of the remaining distance covered per frame, 0 to 1.
    float LerpSpeed = 0.25f;

    // Moves the fill toward `value` (1 is a full bar) on the ticks of `timeline`.
    void UpdateBar(const Rx::Observable<float>& timeline, float value);
    void Reset();
    void Show();
    void Hide();

    float FillObjective() const { return fillObjective_; }

private:
    // One frame of every running approach; false once the fill has arrived.
    bool Step();

    float fillObjective_ = 0.0f;
};

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
