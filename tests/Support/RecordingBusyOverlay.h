#pragma once

#include "Dashboard/Delivery/Engine/BusyOverlay.h"

namespace Korvane::Tallorin::Testing {

// Stands in for the accounts' busy overlay: whether it shows now, and how often it was shown.
class RecordingBusyOverlay final : public Dashboard::Delivery::Engine::BusyOverlay {
public:
    void Show() override {
        shown = true;
        ++shows;
    }
    void Hide() override { shown = false; }
    bool shown = false;
    int shows = 0;
};

}  // namespace Korvane::Tallorin::Testing
