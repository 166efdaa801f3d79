// One analytics event through the game's metrics service with a signed-in user stored and both outside taggers
// on: the refresh of the user (credentials and fifteen account facts read, two user updates per tagger) and the
// event itself, as the SDK stand-ins take them. The stand-ins' records are emptied between batches, outside the
// timing. The credentials' secrets come from memory or from the desktop's secure store in the data directory.
#include <benchmark/benchmark.h>

#include <memory>

#include "Analytics/Metrics/EngineMetricsService.h"
#include "Authentication/Platform/Security/FileSecureStorage.h"
#include "Platform/Native/AttributionSdk.h"
#include "Platform/Native/ProductAnalyticsSdk.h"
#include "Platform/Storage/InMemoryPreferences.h"
#include "Services/Infrastructure/EngineCredentialsService.h"
#include "Services/Infrastructure/EngineInMemoryAccountService.h"
#include "Support/InMemorySecureStorage.h"
#include "Support/TempDirectory.h"

namespace {

using namespace Korvane;
using Analytics::Data::Properties;
using Tallorin::Services::Infrastructure::EngineCredentialsService;
using Tallorin::Services::Infrastructure::EngineInMemoryAccountService;

void ForgetSdkCalls() {
    Native::ProductAnalyticsSdk::Instance().Reset();
    Native::AttributionSdk::Device().Reset();
}

void BM_PublishMetricWithAStoredUser(benchmark::State& state) {
    Testing::TempDirectory data;
    std::shared_ptr<Platform::Security::ISecureStorage> secure;
    if (state.range(0) != 0) {
        secure = std::make_shared<Platform::Security::FileSecureStorage>(data.Path());
    } else {
        secure = std::make_shared<Testing::InMemorySecureStorage>();
    }
    auto preferences = std::make_shared<Storage::InMemoryPreferences>();
    auto credentials = std::make_shared<EngineCredentialsService>("prod", preferences, secure);
    auto account = std::make_shared<EngineInMemoryAccountService>("prod", preferences);
    credentials->Save(Tallorin::Services::Dtos::User{.Id = 48213,
                                                     .Username = "ana",
                                                     .Email = "ana@example.com",
                                                     .DeviceLanguage = "es",
                                                     .Session = "qz_session=0123456789abcdef",
                                                     .FacebookName = "Ana F",
                                                     .jwt_token = "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiI0ODIxMyJ9.c2ln",
                                                     .refresh_token = "r-0123456789abcdef"});
    account->SetCoinsAmount(1250);
    account->SetMarkWordPowerUpAmount(3);
    account->SetUserIsBuyer();
    ForgetSdkCalls();
    Generic::Metrics::EngineMetricsService metrics("amplitude-key", "appsflyer-key", "482915736", false, credentials,
                                                   account);
    const Properties properties(Properties::Map{{"from", std::string("dashboard")}, {"match_id", std::int64_t{77}}});

    std::int64_t sinceReset = 0;
    for (auto _ : state) {
        metrics.PublishMetric("nav_shop", properties);
        if (++sinceReset == 1000) {
            state.PauseTiming();
            ForgetSdkCalls();
            sinceReset = 0;
            state.ResumeTiming();
        }
    }
    ForgetSdkCalls();
}
BENCHMARK(BM_PublishMetricWithAStoredUser)->ArgName("secure_store_file")->Arg(0)->Arg(1);

}  // namespace
