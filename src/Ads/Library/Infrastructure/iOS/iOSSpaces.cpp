/*
 * Drives the iOS library's ad spaces and brings its event messages back to them. A space's
 * constructor announces the space to the library, then listens. A message enters DoOnEvent on a
 * library thread, is split, posted to the main thread and fed to the shared emitter, from which
 * each space forwards the events bearing its name to its own subject. Tracking properties go the
 * other way: Load and Show store a supplier in a slot shared by the class, and the library fetches
 * its JSON through a static callback.
 */
#include "Ads/Library/Infrastructure/iOS/iOSSpaces.h"

#include <mutex>

#include "Platform/Native/AdsIosLibrary.h"

namespace Korvane::Zupo::Scripts::Infrastructure::iOS {

using Domain::AdTrackingPropertiesSupplier;

namespace {

// The one emitter of every space's events, and the queue that brings the library's messages to it. The
// emitter is used on the main thread only; the queue is set there and read by the library's threads.
struct Events {
    std::mutex mutex;
    MainThreadQueuePtr mainThread;
    Domain::AdSpaceEventEmitter emitter;
};

Events& SharedEvents() {
    static auto* events = new Events();  // outlives every space, whatever the order of exit
    return *events;
}

}  // namespace

// ---- events ----------------------------------------------------------------------------------------------

Maybe<EventMessage> EventMessage::Read(std::string_view message) {
    // "Loaded|banner_dashboard|x" gives "Loaded" and "banner_dashboard"; "Loaded|" gives an empty
    // space name, which still counts as read; "Loaded" alone gives nothing.
    const auto bar = message.find('|');
    if (bar == std::string_view::npos) return {};
    auto space = message.substr(bar + 1);
    // Without a second bar, find returns npos and substr keeps the whole rest.
    space = space.substr(0, space.find('|'));
    return EventMessage{std::string(message.substr(0, bar)), std::string(space)};
}

Rx::Observable<Domain::AdSpaceEvent> iOSAdSpaceEventCallback::OnEvent() const {
    auto& events = SharedEvents();
    {
        // The queue is stored before the notifier is registered, because DoOnEvent drops messages
        // while there is none.
        std::lock_guard lock(events.mutex);
        events.mainThread = CurrentMainThread();
    }
    // Registration happens on this call, not at subscription, so the caller should subscribe at
    // once, as Listen does.
    AdsSpaceOnEvent(name_.c_str(), &iOSAdSpaceEventCallback::DoOnEvent);
    // The filter owns a copy of the name, since Listen calls this on a temporary object.
    return events.emitter.observable().Where(
        [name = name_](const Domain::AdSpaceEvent& event) { return event.GetSpace() == name; });
}

void iOSAdSpaceEventCallback::DoOnEvent(const char* message) {
    auto& events = SharedEvents();
    MainThreadQueuePtr mainThread;
    {
        std::lock_guard lock(events.mutex);
        mainThread = events.mainThread;
    }
    if (!mainThread) return;  // no space listens yet
    // A null message becomes an empty text, which has no bar and so is logged and dropped.
    const std::string text = message ? message : "";
    auto read = EventMessage::Read(text);
    if (!read) {
        LogOnMainThread(mainThread, "Ad space event message " + text + " has no space name; dropped");
        return;
    }
    // The task carries its own strings and does not rely on the library's message after the
    // callback returns.
    mainThread->Post([read = *read] { SharedEvents().emitter.onEvent(read.EventName, read.SpaceName); });
}

// ---- spaces ----------------------------------------------------------------------------------------------

namespace detail {

// The class-wide tracking-properties supplier: set on the main thread, read by the library's threads.
struct ClassSupplier {
    std::mutex mutex;
    std::shared_ptr<AdTrackingPropertiesSupplier> supplier;

    std::shared_ptr<AdTrackingPropertiesSupplier> Get() {
        std::lock_guard lock(mutex);
        return supplier;
    }
    void Set(std::shared_ptr<AdTrackingPropertiesSupplier> given) {
        std::lock_guard lock(mutex);
        supplier = std::move(given);
    }
    std::string Json() {
        // The supplier runs after Get has released the lock, so one that itself starts a load
        // cannot deadlock on Set.
        auto current = Get();
        return Domain::ToJson(current ? current->Execute() : Domain::AdProperties());
    }
};

}  // namespace detail

namespace {

// Spaces of one class share a slot: if one banner loads with supplier A and another then with B,
// both answer with B's properties.
detail::ClassSupplier& EmbeddedSupplier() {
    static auto* supplier = new detail::ClassSupplier();
    return *supplier;
}

detail::ClassSupplier& FullScreenSupplier() {
    static auto* supplier = new detail::ClassSupplier();
    return *supplier;
}

}  // namespace

// The slot is kept by reference and must outlive the space; both slots passed here are never
// destroyed.
iOSSpaceBase::iOSSpaceBase(const Config::AdSpaceConfig& config, detail::ClassSupplier& classSupplier,
                           const char* (*propertiesCallback)())
    : name_(config.GetName()),
      type_(config.GetType()),
      classSupplier_(classSupplier),
      propertiesCallback_(propertiesCallback) {}

// Called by the derived constructors, not the base one, so that registration follows the space's
// init call.
void iOSSpaceBase::Listen() {
    listening_ = iOSAdSpaceEventCallback(name_).OnEvent().Subscribe(
        [subject = subject_](const Domain::AdSpaceEvent& event) { subject.OnNext(event); });
}

void iOSSpaceBase::Load(const std::shared_ptr<AdTrackingPropertiesSupplier>& propertiesSupplier) {
    // Stored before AdsLoad, so that a library asking for the properties at once gets the new
    // ones.
    classSupplier_.Set(propertiesSupplier);
    AdsLoad(name_.c_str(), propertiesSupplier ? propertiesCallback_ : nullptr);
}

void iOSSpaceBase::Show(const std::shared_ptr<AdTrackingPropertiesSupplier>& propertiesSupplier) {
    // After Load with a supplier, Show with none reuses it and still passes the callback; after
    // Load with none, Show with none passes null.
    if (propertiesSupplier) classSupplier_.Set(propertiesSupplier);
    AdsShow(name_.c_str(), classSupplier_.Get() ? propertiesCallback_ : nullptr);
}

void iOSSpaceBase::Hide() {
    AdsHide(name_.c_str());
}

bool iOSSpaceBase::IsAvailable() {
    return AdsIsAvailable(name_.c_str());
}

iOSEmbeddedSpace::iOSEmbeddedSpace(const Config::AdSpaceConfig& config)
    : iOSSpaceBase(config, EmbeddedSupplier(), &iOSEmbeddedSpace::PropertiesSupplier) {
    AdsBannerInit(config.GetName().c_str(), Domain::NativeName(config.GetServer()).c_str(), config.GetId().c_str(),
                  Domain::NativeName(config.GetPosition()).c_str());
    Listen();
}

// The callback takes no argument that could name a space or class, so each class needs a function
// of its own bound to its slot.
const char* iOSEmbeddedSpace::PropertiesSupplier() {
    thread_local std::string answer;
    answer = EmbeddedSupplier().Json();
    return answer.c_str();
}

iOSFullScreenSpace::iOSFullScreenSpace(const Config::AdSpaceConfig& config)
    : iOSSpaceBase(config, FullScreenSupplier(), &iOSFullScreenSpace::PropertiesSupplier) {
    const auto server = Domain::NativeName(config.GetServer());
    // Any type but INTERSTITIAL is set up as a rewarded video; Provide keeps banners away from
    // here.
    if (config.GetType() == Domain::AdSpaceType::INTERSTITIAL) {
        AdsInterstitialInit(config.GetName().c_str(), server.c_str(), config.GetId().c_str());
    } else {
        AdsRewardedVideoInit(config.GetName().c_str(), server.c_str(), config.GetId().c_str());
    }
    Listen();
}

const char* iOSFullScreenSpace::PropertiesSupplier() {
    thread_local std::string answer;
    answer = FullScreenSupplier().Json();
    return answer.c_str();
}

}  // namespace Korvane::Zupo::Scripts::Infrastructure::iOS
