#pragma once

#include <memory>
#include <utility>

#include "Authentication/Delivery/Engine/BusyScreenView.h"
#include "Dashboard/Delivery/Engine/BusyOverlay.h"
#include "Metagame/Delivery/Presentation/BusyScreen.h"

namespace Korvane::Tallorin::Dashboard {

// The accounts' busy-overlay view behind the small overlay interfaces of the missions popup and the economy's
// popups.
class BusyScreenOverlay final : public Delivery::Engine::BusyOverlay,
                                public Metagame::Delivery::Presentation::BusyScreen {
public:
    explicit BusyScreenOverlay(std::shared_ptr<Authentication::Delivery::Engine::BusyScreenView> view)
        : view_(std::move(view)) {}
    void Show() override {
        if (view_) view_->Show();
    }
    void Hide() override {
        if (view_) view_->Hide();
    }

private:
    std::shared_ptr<Authentication::Delivery::Engine::BusyScreenView> view_;
};

}  // namespace Korvane::Tallorin::Dashboard
