#pragma once

#include <memory>

#include "Ads/Library/Domain/AdSpace.h"
#include "Ads/Library/Infrastructure/Android/AndroidProxies.h"
#include "Ads/Library/Infrastructure/Config/AdSpaceConfig.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Zupo::Scripts::Infrastructure::Android {

// A space over its Java space object, with its own events callback whose main-thread events it forwards into
// its own subject. A failing Java call is logged and answered with nothing (false for availability).
class AndroidSpaceBase : public Domain::AdSpace {
public:
    ~AndroidSpaceBase() override { listening_.Dispose(); }

    Rx::Observable<Domain::AdSpaceEvent> OnEvent() override { return subject_.AsObservable(); }
    Domain::AdSpaceType GetType() const override { return type_; }
    // "load" with one argument: a properties proxy, or null.
    void Load(const std::shared_ptr<Domain::AdTrackingPropertiesSupplier>& propertiesSupplier) override;
    void Show(const std::shared_ptr<Domain::AdTrackingPropertiesSupplier>& propertiesSupplier) override;
    bool IsAvailable() override;

protected:
    AndroidSpaceBase(Domain::AdSpaceType type, JavaObjectPtr spaceObject);
    const JavaObjectPtr& SpaceObject() const { return spaceObject_; }

private:
    Domain::AdSpaceType type_;
    JavaObjectPtr spaceObject_;  // null when the plug-in gave none
    Rx::Subject<Domain::AdSpaceEvent> subject_;
    std::shared_ptr<AndroidAdSpaceEventCallback> callback_;
    Rx::Disposable listening_;
};

// A banner: "provideBanner"(name, server, id, position); hiding reaches Java.
class AndroidEmbeddedSpace final : public AndroidSpaceBase {
public:
    explicit AndroidEmbeddedSpace(const Config::AdSpaceConfig& config);
    void Hide() override;
};

// An interstitial or a rewarded video: "provideInterstitial" or "provideRewardedVideo"(name, server, id); the
// native side hides it itself.
class AndroidFullScreenSpace final : public AndroidSpaceBase {
public:
    explicit AndroidFullScreenSpace(const Config::AdSpaceConfig& config);
    void Hide() override {}
};

namespace detail {
// A Java call made on the main thread; a failure (or a null object) is logged and gives nothing.
Maybe<JavaValue> CallJava(const JavaObjectPtr& object, const std::string& method, std::vector<JavaValue> arguments);
Maybe<JavaValue> CallJavaStatic(const std::string& className, const std::string& method,
                                std::vector<JavaValue> arguments);
}  // namespace detail

}  // namespace Korvane::Zupo::Scripts::Infrastructure::Android
