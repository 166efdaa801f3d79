#pragma once

#include <memory>

#include "Ads/Library/Domain/AdSpace.h"
#include "Ads/Library/Domain/AdSpaceEventEmitter.h"
#include "Ads/Library/Domain/AdTracker.h"
#include "Ads/Library/Infrastructure/Config/AdSpaceConfig.h"
#include "Ads/Library/View/AdViewTemplates.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Zupo::Scripts::View {
class EngineEmbeddedScreenView;
class EngineFullScreenView;
}  // namespace Korvane::Zupo::Scripts::View

namespace Korvane::Zupo::Scripts::Infrastructure::Engine {

// What both simulated spaces share: the emitter whose every event also goes to the tracker under its type's
// name, the timers on the host's clock, and the log of tracking properties.
class EngineSpaceBase : public Domain::AdSpace {
public:
    static constexpr double LoadDelay = 1.0;

    EngineSpaceBase(const Config::AdSpaceConfig& config, std::shared_ptr<Domain::ExternalAdTracker> tracker,
                    std::shared_ptr<View::AdViewTemplates> templates, Rx::SchedulerPtr clock);
    ~EngineSpaceBase() override;

    Rx::Observable<Domain::AdSpaceEvent> OnEvent() override { return emitter_.observable(); }
    Domain::AdSpaceType GetType() const override { return type_; }
    bool IsAvailable() override { return isAvailable_; }

protected:
    void Report(Domain::AdSpaceEventType type) { emitter_.onEvent(Domain::AdSpaceEvent(type)); }
    // Runs the action after `seconds` on the host's clock, unless the space is gone by then.
    void After(double seconds, std::function<void()> action);
    // The action, to run only while the space lives (for callbacks of views, which may outlive it).
    std::function<void(const Rx::Unit&)> WhileAlive(std::function<void()> action) const;

    Domain::AdSpaceType type_;
    std::shared_ptr<View::AdViewTemplates> templates_;
    bool isAvailable_ = false;

private:
    Domain::AdSpaceEventEmitter emitter_;
    Rx::SchedulerPtr clock_;
    Rx::Disposable tracking_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A simulated banner: loads in a second and stays available; a show asked for before that waits for the load.
class EngineEmbeddedSpace final : public EngineSpaceBase {
public:
    EngineEmbeddedSpace(const Config::AdSpaceConfig& config, std::shared_ptr<Domain::ExternalAdTracker> tracker,
                        std::shared_ptr<View::AdViewTemplates> templates, Rx::SchedulerPtr clock);

    void Load(const std::shared_ptr<Domain::AdTrackingPropertiesSupplier>& propertiesSupplier) override;
    void Show(const std::shared_ptr<Domain::AdTrackingPropertiesSupplier>& propertiesSupplier) override;
    void Hide() override;

private:
    Domain::AdSpacePosition adSpacePosition_;
    bool isVisible_ = false;
    std::weak_ptr<View::EngineEmbeddedScreenView> view_;
};

// A simulated interstitial or rewarded video: loads in a second; each load allows one show, which the player
// closes (completed) or skips (closed, then canceled two seconds later).
class EngineFullScreenSpace final : public EngineSpaceBase {
public:
    static constexpr double CancelDelay = 2.0;

    EngineFullScreenSpace(const Config::AdSpaceConfig& config, std::shared_ptr<Domain::ExternalAdTracker> tracker,
                          std::shared_ptr<View::AdViewTemplates> templates, Rx::SchedulerPtr clock);

    void Load(const std::shared_ptr<Domain::AdTrackingPropertiesSupplier>& propertiesSupplier) override;
    void Show(const std::shared_ptr<Domain::AdTrackingPropertiesSupplier>& propertiesSupplier) override;
    // The view closes itself through its buttons.
    void Hide() override {}

private:
    std::weak_ptr<View::EngineFullScreenView> view_;
};

}  // namespace Korvane::Zupo::Scripts::Infrastructure::Engine
