/*
 * Shared setup for the bridge tests: it runs the real ads service over the provider given as the
 * template argument. The constructor fills the config but initialises nothing, so a derived test
 * can still add spaces or replace settings. Start then passes the config to the service and
 * subscribes a recorder to every configured space, after which the test moves time by running
 * frames on the host.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "Ads/Library/AdsTesting.h"
#include "Ads/Library/Domain/Toggles/ZupoToggles.h"
#include "Ads/Library/Infrastructure/Config/AdsConfig.h"
#include "Ads/Library/Infrastructure/ZupoService.h"
#include "Platform/Engine/DeviceIdentifier.h"
#include "Platform/Engine/Host.h"
#include "Support/Recorder.h"

namespace Korvane::Zupo::Testing {

// The library over one platform's provider, with every key, a recording tracker, a settable user id, a host and
// two tags configured, on a host whose frames the test runs. Start() initialises it and records every configured
// space's events.
template <class Provider>
class BridgeFixture : public ::testing::Test {
protected:
    using AdSpaceEvent = Scripts::Domain::AdSpaceEvent;

    explicit BridgeFixture(std::string userId = "12") {
        // The toggles and the device identifier are global, so they are put back both before and
        // after a test; otherwise a toggle set by one test would change the next.
        Scripts::Domain::Toggles::ZupoToggles::Reset();
        Korvane::Engine::SetDeviceUniqueIdentifier("abc");
        config->SetGameId("KTQ")
            .SetQuelbrinAppKey("quelbrin")
            .SetFacebookAppId("facebook")
            .SetApsKey("aps")
            .SetCriteoId("criteo")
            .SetAppMonetId("monet")
            .SetTracker(tracker)
            .SetUserIdSupplier(std::make_shared<SettableUserId>(std::move(userId)))
            .SetHostSupplier(std::make_shared<FixedHost>("https://platform.test"))
            .SetTagsSupplier(std::make_shared<FixedTags>(std::set<std::string>{"b", "a"}));
    }
    ~BridgeFixture() override {
        Scripts::Domain::Toggles::ZupoToggles::Reset();
        Korvane::Engine::SetDeviceUniqueIdentifier("");
    }

    void Start() {
        initialized.Attach(service.Initialize(config));
        // Walks the spaces configured at this moment, so a space added to the config after Start
        // gets no recorder. Tests look recorders up with at(), which throws for such a name.
        for (const auto& space : config->GetAdSpaceConfigs()) {
            events.emplace(space.GetName(), std::make_unique<Korvane::Testing::Recorder<AdSpaceEvent>>(
                                                service.OnEvent(space.GetName())));
        }
    }

    // Members are destroyed in reverse order of declaration: the recorders go first, then the
    // service, and the host last, so it outlives everything that was set up on it.
    Korvane::Engine::Host host;
    std::shared_ptr<RecordingTracker> tracker = std::make_shared<RecordingTracker>();
    std::shared_ptr<Scripts::Infrastructure::Config::AdsConfig> config =
        std::make_shared<Scripts::Infrastructure::Config::AdsConfig>();
    // The service receives a factory instead of a finished provider, and each call of it makes a
    // new one.
    Scripts::Infrastructure::ZupoService service{[] { return std::make_shared<Provider>(); }};
    Korvane::Testing::Recorder<Rx::Unit> initialized;
    std::map<std::string, std::unique_ptr<Korvane::Testing::Recorder<AdSpaceEvent>>> events;
};

}  // namespace Korvane::Zupo::Testing
