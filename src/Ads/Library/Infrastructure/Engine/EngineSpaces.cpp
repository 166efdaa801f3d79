/*
 * Simulates the life of an ad with timers and placeholder views, reporting each stage as an event.
 * Load reports the request and makes the space available after LoadDelay; Show then creates a view
 * and ties its buttons to further events. Timers and view callbacks capture a raw this, so they
 * have to go through After or WhileAlive, which share the flag that the base destructor clears.
 */
#include "Ads/Library/Infrastructure/Engine/EngineSpaces.h"

#include "Ads/Library/View/EngineEmbeddedScreenView.h"
#include "Ads/Library/View/EngineFullScreenView.h"
#include "Foundation/Logging/Console.h"

namespace Korvane::Zupo::Scripts::Infrastructure::Engine {

using Domain::AdSpaceEventType;
using Domain::AdTrackingPropertiesSupplier;

namespace {

// The show and load paths write what they were given: JSON for a full-screen space, a readable map for a banner.
void LogProperties(const std::shared_ptr<AdTrackingPropertiesSupplier>& supplier, bool asJson) {
    // Load's replay of a waiting banner show passes null, so that nothing is logged for it.
    if (!supplier) return;
    const auto properties = supplier->Execute();
    Generic::Logger::Console::Log("Extra properties: " +
                                  (asJson ? Domain::ToJson(properties) : Domain::ToText(properties)));
}

}  // namespace

// ---- both ----------------------------------------------------------------------------------------------

EngineSpaceBase::EngineSpaceBase(const Config::AdSpaceConfig& config,
                                 std::shared_ptr<Domain::ExternalAdTracker> tracker,
                                 std::shared_ptr<View::AdViewTemplates> templates, Rx::SchedulerPtr clock)
    : type_(config.GetType()), templates_(std::move(templates)), clock_(std::move(clock)) {
    // Without a tracker the events still reach the subscribers of OnEvent.
    if (!tracker) return;
    tracking_ = emitter_.observable().Subscribe([tracker = std::move(tracker)](const Domain::AdSpaceEvent& event) {
        tracker->Track(std::string(Domain::Name(event.GetType())), {});
    });
}

// Scheduled timers are not cancelled here; they still fire, find the flag false and do nothing.
EngineSpaceBase::~EngineSpaceBase() {
    *alive_ = false;
    tracking_.Dispose();
}

// Pending timers are at most a few seconds long; the flag keeps them from a space that is gone.
void EngineSpaceBase::After(double seconds, std::function<void()> action) {
    // The closure owns a share of the flag, so it can be read after the space is destroyed. The
    // action itself must not be touched then, since it points into the space.
    clock_->Schedule(seconds, [alive = alive_, action = std::move(action)] {
        if (*alive) action();
    });
}

std::function<void(const Rx::Unit&)> EngineSpaceBase::WhileAlive(std::function<void()> action) const {
    // The same guard as in After, shaped as a subscriber that ignores the unit value.
    return [alive = alive_, action = std::move(action)](const Rx::Unit&) {
        if (*alive) action();
    };
}

// ---- the banner ----------------------------------------------------------------------------------------

EngineEmbeddedSpace::EngineEmbeddedSpace(const Config::AdSpaceConfig& config,
                                         std::shared_ptr<Domain::ExternalAdTracker> tracker,
                                         std::shared_ptr<View::AdViewTemplates> templates, Rx::SchedulerPtr clock)
    : EngineSpaceBase(config, std::move(tracker), std::move(templates), std::move(clock)),
      adSpacePosition_(config.GetPosition()) {}

void EngineEmbeddedSpace::Load(const std::shared_ptr<AdTrackingPropertiesSupplier>& propertiesSupplier) {
    LogProperties(propertiesSupplier, false);
    Report(AdSpaceEventType::Requested);
    After(LoadDelay, [this] {
        Report(AdSpaceEventType::Loaded);
        isAvailable_ = true;
        // Carries out a show that came too early. With Load at 0 s and Show at 0.4 s, Requested is
        // reported at 0 s, and Loaded, Show and Impression follow at 1 s.
        if (isVisible_) Show(nullptr);
    });
}

void EngineEmbeddedSpace::Show(const std::shared_ptr<AdTrackingPropertiesSupplier>& propertiesSupplier) {
    LogProperties(propertiesSupplier, false);
    isVisible_ = true;
    if (!isAvailable_) return;
    // Takes down the previous banner, so that the space has at most one up. It also clears
    // isVisible_, which therefore stays true only for a show still waiting for its load.
    Hide();
    auto view = View::EngineEmbeddedScreenView::Instantiate(*templates_, adSpacePosition_);
    // A view that cannot be made ends the show without an event.
    if (!view) return;
    view_ = view;
    // The view's streams end with the view; its subscriptions go with it.
    Korvane::Engine::AddTo(view->OnClick().Subscribe(WhileAlive([this] { Report(AdSpaceEventType::Click); })), *view);
    view->Show();
    Report(AdSpaceEventType::Show);
    Report(AdSpaceEventType::Impression);
}

void EngineEmbeddedSpace::Hide() {
    isVisible_ = false;
    // The pointer is weak and the view may be gone already, or still be held elsewhere though
    // destroyed, so both are checked.
    if (auto view = view_.lock(); view && !view->IsDestroyed()) view->Hide();
    view_.reset();
}

// ---- the full-screen panel -----------------------------------------------------------------------------

EngineFullScreenSpace::EngineFullScreenSpace(const Config::AdSpaceConfig& config,
                                             std::shared_ptr<Domain::ExternalAdTracker> tracker,
                                             std::shared_ptr<View::AdViewTemplates> templates, Rx::SchedulerPtr clock)
    : EngineSpaceBase(config, std::move(tracker), std::move(templates), std::move(clock)) {}

void EngineFullScreenSpace::Load(const std::shared_ptr<AdTrackingPropertiesSupplier>& propertiesSupplier) {
    LogProperties(propertiesSupplier, true);
    Report(AdSpaceEventType::Requested);
    After(LoadDelay, [this] {
        Report(AdSpaceEventType::Loaded);
        isAvailable_ = true;
    });
}

void EngineFullScreenSpace::Show(const std::shared_ptr<AdTrackingPropertiesSupplier>& propertiesSupplier) {
    LogProperties(propertiesSupplier, true);
    std::shared_ptr<View::EngineFullScreenView> view;
    // A show without a finished load and a view that cannot be made both end in FailedShow.
    if (isAvailable_) view = View::EngineFullScreenView::Instantiate(*templates_, type_);
    if (!view) {
        Report(AdSpaceEventType::FailedShow);
        return;
    }
    view_ = view;
    Report(AdSpaceEventType::Show);
    Report(AdSpaceEventType::Impression);
    using Korvane::Engine::AddTo;
    AddTo(view->OnClick().Subscribe(WhileAlive([this] { Report(AdSpaceEventType::Click); })), *view);
    // Take(1) lets a repeated press report the end of the ad only once.
    AddTo(view->OnClose().Take(1).Subscribe(WhileAlive([this] {
        Report(AdSpaceEventType::Closed);
        Report(AdSpaceEventType::Completed);
    })),
          *view);
    AddTo(view->OnSkip().Take(1).Subscribe(WhileAlive([this] {
        Report(AdSpaceEventType::Closed);
        // The space is checked twice, at the skip and again when the timer fires: if it is
        // destroyed within those two seconds, Closed is reported but Canceled is not.
        After(CancelDelay, [this] { Report(AdSpaceEventType::Canceled); });
    })),
          *view);
    view->Show();
    // Uses up the load, so the next Show needs another one. The early return above leaves the flag
    // alone, so a show that failed for want of a view can be tried again without loading.
    isAvailable_ = false;
}

}  // namespace Korvane::Zupo::Scripts::Infrastructure::Engine
