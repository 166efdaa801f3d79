#pragma once

#include <memory>
#include <string>

#include "Ads/Library/Domain/AdSpace.h"
#include "Ads/Library/Domain/AdSpaceEventEmitter.h"
#include "Ads/Library/Infrastructure/Config/AdSpaceConfig.h"
#include "Ads/Library/Infrastructure/MainThread.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Zupo::Scripts::Infrastructure::iOS {

// The events of one space: the library's messages ("Loaded|banner_dashboard") are read on the main thread by
// one class-wide emitter, and each space keeps to the events that name it.
class iOSAdSpaceEventCallback {
public:
    explicit iOSAdSpaceEventCallback(std::string name) : name_(std::move(name)) {}
    // Registers the notifier for the space with the library; the events are delivered on the main thread.
    Rx::Observable<Domain::AdSpaceEvent> OnEvent() const;
    // The notifier, on the library's threads. A message without "|" is logged and dropped.
    static void DoOnEvent(const char* message);

private:
    std::string name_;
};

// The event name and the space name of a message: the texts before and after the first "|" (up to a second
// one); absent without a "|".
struct EventMessage {
    std::string EventName;
    std::string SpaceName;
    static Maybe<EventMessage> Read(std::string_view message);
};

namespace detail {
struct ClassSupplier;
}

// What both spaces share: the name, the type, the subject its events go into, and the tracking-properties
// supplier of the last load or show of any space of the same class.
class iOSSpaceBase : public Domain::AdSpace {
public:
    ~iOSSpaceBase() override { listening_.Dispose(); }
    Rx::Observable<Domain::AdSpaceEvent> OnEvent() override { return subject_.AsObservable(); }
    Domain::AdSpaceType GetType() const override { return type_; }
    // Sets the class-wide supplier (also to none), then AdsLoad with the class's callback or null.
    void Load(const std::shared_ptr<Domain::AdTrackingPropertiesSupplier>& propertiesSupplier) override;
    // Sets the class-wide supplier only when one is given, then AdsShow in the same way.
    void Show(const std::shared_ptr<Domain::AdTrackingPropertiesSupplier>& propertiesSupplier) override;
    void Hide() override;
    bool IsAvailable() override;

protected:
    iOSSpaceBase(const Config::AdSpaceConfig& config, detail::ClassSupplier& classSupplier,
                 const char* (*propertiesCallback)());
    void Listen();

private:
    std::string name_;
    Domain::AdSpaceType type_;
    detail::ClassSupplier& classSupplier_;
    const char* (*propertiesCallback_)();
    Rx::Subject<Domain::AdSpaceEvent> subject_;
    Rx::Disposable listening_;
};

class iOSEmbeddedSpace final : public iOSSpaceBase {
public:
    explicit iOSEmbeddedSpace(const Config::AdSpaceConfig& config);
    // The JSON text of the class-wide supplier's properties (of an empty map when there is none).
    static const char* PropertiesSupplier();
};

class iOSFullScreenSpace final : public iOSSpaceBase {
public:
    explicit iOSFullScreenSpace(const Config::AdSpaceConfig& config);
    static const char* PropertiesSupplier();
};

}  // namespace Korvane::Zupo::Scripts::Infrastructure::iOS
