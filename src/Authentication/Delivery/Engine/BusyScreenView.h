#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Rx/Unit.h"

namespace Korvane::Tallorin::Authentication::Delivery::Engine {

// The busy overlay over the authentication, dashboard, economy and story screens: it takes every touch while it
// is up, with the icon of the application's language. It sits on its own object, which it switches on and off.
class BusyScreenView final : public Korvane::Engine::Component {
public:
    // Scene settings.
    std::shared_ptr<Korvane::Engine::GameObject> IconEs;
    std::shared_ptr<Korvane::Engine::GameObject> IconEn;

    // The Spanish icon for the application language "es", the other one for any other.
    void Show();
    void Hide();
    // For use as stream subscribers.
    void Show(Rx::Unit) { Show(); }
    void Hide(Rx::Unit) { Hide(); }
    bool IsShown() const;
};

}  // namespace Korvane::Tallorin::Authentication::Delivery::Engine
