#pragma once

#include "Platform/Engine/Input.h"
#include "Platform/Rx/Rx.h"
#include "Shell/Registry/TimeService.h"

namespace Korvane::Tallorin::Shell::Registry {

// The device's back key.
class DeviceBackService {
public:
    virtual ~DeviceBackService() = default;
    // Shared: one unit per frame on which the back key went down.
    virtual Rx::Observable<Rx::Unit> OnBack() const = 0;
};

// Polls the engine's input on every frame of the timeline, so that one press is one value for every listener.
class RxDeviceBackService final : public DeviceBackService {
public:
    // The input must outlive the service (it belongs to the engine host).
    RxDeviceBackService(const TimeService& timeService, const Korvane::Engine::Input& input)
        : onBack_(
              timeService.Timeline().Where([keys = &input](float) { return keys->BackKeyDown(); }).AsUnit().Share()) {}

    Rx::Observable<Rx::Unit> OnBack() const override { return onBack_; }

private:
    Rx::Observable<Rx::Unit> onBack_;
};

}  // namespace Korvane::Tallorin::Shell::Registry
