#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "AppRater/Domain/AppRater.h"
#include "Platform/Clock/LocalClock.h"
#include "Platform/Engine/Application.h"
#include "Platform/Storage/Preferences.h"
#include "Shell/Registry/RateApp.h"

namespace Korvane::Tallorin::Shell::Registry {

// The rating prompt's cooldown over the preference "rateUsTime": the local date and time from which the prompt
// may show, kept as the decimal text of its count of 100-nanosecond ticks since 1 January of year 1. A first
// start sets it two days ahead, and so does every Reset. The service also keeps the rating library's Android
// prompt, with one attempt before showing, though Show opens the store page instead.
class RateAppService final : public RateApp {
public:
    static constexpr const char* RateUsTimeKey = "rateUsTime";
    static constexpr std::chrono::hours Cooldown{48};

    // The clock is the device's local one unless given.
    RateAppService(std::shared_ptr<Storage::Preferences> preferences, Engine::Application& application,
                   std::string packageIdentifier, std::function<DateTime()> clock = LocalClock::Now);

    Rx::Observable<Rx::Unit> OnRateAppReady() override { return onRateAppReady_.AsObservable(); }
    void CheckRateUsCooldown() override;
    void Show() override;
    void Reset() override;

    // A local date and time as ticks.
    static std::int64_t ToTicks(DateTime when);

private:
    std::int64_t StoredTicks() const;
    void Store(DateTime when);

    std::shared_ptr<Storage::Preferences> preferences_;
    Engine::Application& application_;
    std::string packageIdentifier_;
    std::function<DateTime()> clock_;
    AppRater::Domain::AppRater appRater_;
    Rx::Subject<Rx::Unit> onRateAppReady_;
};

}  // namespace Korvane::Tallorin::Shell::Registry
