/*
 * Ties a button to a pair of scene objects that stand for the two looks of a star. No flag is
 * stored: IsOn reads the state back from the scene.
 */
#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Button.h"

namespace Korvane::Tallorin::Dashboard {

// One star of the rating prompt.
class StarAppRaterView final : public Korvane::Engine::Component {
public:
    // Scene settings.
    std::shared_ptr<Ui::Button> Button;
    std::shared_ptr<Korvane::Engine::GameObject> StarOn, StarOff;

    Rx::Observable<Rx::Unit> OnSelected() const;
    void TurnOn();
    void TurnOff();
    // A missing StarOn counts as off.
    bool IsOn() const { return StarOn && StarOn->ActiveSelf(); }
};

}  // namespace Korvane::Tallorin::Dashboard
