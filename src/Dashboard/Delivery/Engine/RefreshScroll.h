#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/PointerEvents.h"
#include "Platform/Ui/ScrollRect.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

// Pull to refresh: a spinner follows the drag of a scroll view, and letting go with the content pulled down
// past a fifth of the screen's height asks for a refresh.
class RefreshScroll final : public Korvane::Engine::Component {
public:
    // Scene settings.
    std::shared_ptr<Ui::Image> Spinner;
    std::shared_ptr<Ui::Image> RefreshIcon;
    std::shared_ptr<Ui::ScrollRect> Scroll;
    float RotationSpeed = 0.005f;

    // Reads the screen's height of the running host.
    RefreshScroll();

    // One refresh subject for every pull-to-refresh of the run.
    static Rx::Observable<Rx::Unit> OnRefresh();

    // Bound to the scroll view's drag and end-of-drag events when the component wakes.
    void OnDrag(const Ui::PointerEventData& data);
    void OnEndDrag(const Ui::PointerEventData& data);

    float ExpectedMovement() const { return expectedMovement_; }
    float Movement() const { return movement_; }

protected:
    void Awake() override;
    void Start() override;

private:
    void SetSpinnerShown(bool shown);

    Korvane::Engine::Vector2 spinnerStart_{};
    float movement_ = 0.0f;
    float expectedMovement_ = 0.0f;
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
