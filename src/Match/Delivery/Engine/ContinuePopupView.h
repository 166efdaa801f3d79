#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Button.h"

namespace Korvane::Tallorin::Match::Delivery::Engine {

// A continue offer's popup: a button that takes the continue and one that gives the round up. Either closes
// the popup.
class ContinuePopupView : public Korvane::Engine::Component {
public:
    // Scene settings.
    std::shared_ptr<Ui::Button> Continue;
    std::shared_ptr<Ui::Button> Surrender;
    std::shared_ptr<Korvane::Engine::GameObject> Popup;

    Rx::Observable<Rx::Unit> OnContinue() const;
    Rx::Observable<Rx::Unit> OnSurrender() const;
    void Show();
    void Hide();
    bool IsShown() const;

protected:
    void Awake() override;
};

}  // namespace Korvane::Tallorin::Match::Delivery::Engine
