#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

// The dashboard's frame, around the top bar, the tab content and the navigation bar.
class DashboardView final : public Korvane::Engine::Component {
public:
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
    bool IsShown() const { return Object().ActiveInHierarchy(); }
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
