/*
 * Supplies concrete classes for service interfaces, so that an object graph can be built and then
 * inspected without any request going out. Each constructor with parameters moves them into public
 * const members, where a reader can check which client, credentials or timeline was wired in.
 * Behaviour is added in two places: fetching the user's resources answers from a settable field
 * and counts the call, and reporting a mission appends it to a list. The remaining classes add no
 * methods beyond their constructors and rely on what their base interfaces provide.
 */
#pragma once

#include <chrono>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Analytics/MetricsService.h"
#include "Dashboard/Missions/MissionMetrics.h"
#include "Dashboard/Missions/MissionTask.h"
#include "Dashboard/Missions/MissionsTimeService.h"
#include "Foundation/Web/ReactiveWebClient.h"
#include "Metagame/Domain/Services/EconomyServices.h"
#include "Platform/Rx/Rx.h"
#include "Services/CredentialsService.h"
#include "Services/Infrastructure/AuthenticatedWebClient.h"
#include "Services/Infrastructure/Ixtal.h"
#include "Services/Infrastructure/Orvu.h"
#include "Services/Infrastructure/Platform.h"
#include "Stories/Services/MissionService.h"

// Recording stand-ins for the economy's and the daily missions' services, which the registry builds until those
// features bring their own: each keeps what it was built with and records what it is asked, and sends nothing.
namespace Korvane::Tallorin::Shell::Composition::StandIns {

using Web = std::shared_ptr<Services::Infrastructure::AuthenticatedWebClient>;
using Credentials = std::shared_ptr<Services::CredentialsService>;
using Metrics = std::shared_ptr<Generic::Metrics::MetricsService>;
// One second's duration, once a second.
using SecondTimeline = Rx::Observable<std::chrono::duration<double>>;

class RecordingShopMetrics final : public Metagame::Domain::Services::ShopMetricsService {
public:
    explicit RecordingShopMetrics(Metrics metricsService) : MetricsService(std::move(metricsService)) {}
    // Const fixes the pointer, not the service behind it, which stays shared with the other
    // holders. A const member also rules out assigning one instance to another.
    const Metrics MetricsService;
};

class RecordingShopService final : public Metagame::Domain::Services::ShopService {
public:
    RecordingShopService(Web webClient, Credentials credentials, Services::Infrastructure::Ixtal ixtal,
                         std::string deviceTag)
        : WebClient(std::move(webClient)),
          CredentialsService(std::move(credentials)),
          Ixtal(std::move(ixtal)),
          DeviceTag(std::move(deviceTag)) {}
    const Web WebClient;
    const Credentials CredentialsService;
    // The member has the same name as its type, so a bare Ixtal inside the class means the member.
    // The type therefore keeps its qualified spelling here and in the constructor.
    const Services::Infrastructure::Ixtal Ixtal;
    const std::string DeviceTag;
};

// Answers every fetch with `Answer`, at once.
class RecordingResourcesService final : public Metagame::Domain::Services::ResourcesService {
public:
    RecordingResourcesService(Web webClient, Credentials credentials, Services::Infrastructure::Ixtal ixtal,
                              Rx::Observer<std::exception_ptr> errorBus)
        : WebClient(std::move(webClient)),
          CredentialsService(std::move(credentials)),
          Ixtal(std::move(ixtal)),
          ErrorBus(std::move(errorBus)) {}

    // The count rises at the call itself, whether or not the result is subscribed to: two calls
    // leave Fetches at 2 even if nobody listens.
    Rx::Observable<Metagame::Domain::Services::UserResources> FetchUserResources() override {
        ++Fetches;
        return Rx::Observable<Metagame::Domain::Services::UserResources>::Return(Answer);
    }

    const Web WebClient;
    const Credentials CredentialsService;
    const Services::Infrastructure::Ixtal Ixtal;
    const Rx::Observer<std::exception_ptr> ErrorBus;
    // Not const, so that the holder can set it before a fetch; until then a fetch yields a
    // default-constructed value.
    Metagame::Domain::Services::UserResources Answer;
    int Fetches = 0;
};

class RecordingRewardService final : public Metagame::Domain::Services::RewardService {
public:
    RecordingRewardService(Web webClient, Credentials credentials, Services::Infrastructure::Orvu orvu)
        : WebClient(std::move(webClient)), CredentialsService(std::move(credentials)), Orvu(std::move(orvu)) {}
    const Web WebClient;
    const Credentials CredentialsService;
    const Services::Infrastructure::Orvu Orvu;
};

// Overrides nothing, so it can be instantiated only while the base leaves no pure virtual
// function.
class RecordingShopIAPService final : public Metagame::Domain::Services::ShopIAPService {};

class RecordingFetchImageService final : public Metagame::Domain::Services::FetchImageService {
public:
    explicit RecordingFetchImageService(std::shared_ptr<Korvane::Web::Client::IWebClient> webClient)
        : WebClient(std::move(webClient)) {}
    const std::shared_ptr<Korvane::Web::Client::IWebClient> WebClient;
};

class RecordingRewardTimeService final : public Metagame::Domain::Services::RewardTimeService {
public:
    explicit RecordingRewardTimeService(SecondTimeline timeline) : Timeline(std::move(timeline)) {}
    // Held without being subscribed to, so building the service starts no ticking.
    const SecondTimeline Timeline;
};

// Every mission event reported, in order; each report yields one unit at once.
class RecordingMissionService final : public Stories::Services::MissionService {
public:
    RecordingMissionService(Web webClient, Credentials credentials, Services::Infrastructure::Platform platform,
                            Services::Infrastructure::Orvu orvu)
        : WebClient(std::move(webClient)),
          CredentialsService(std::move(credentials)),
          Platform(std::move(platform)),
          Orvu(std::move(orvu)) {}

    // Defer moves the recording to subscription: a result nobody subscribes to adds nothing, and
    // one subscribed to twice adds the task twice. The task is captured by value because the
    // caller's reference may be gone by then. The service itself is captured as a raw pointer, so
    // it must outlive any later subscription.
    Rx::Observable<Rx::Unit> UpdateMission(const Dashboard::Missions::MissionTask& task) override {
        return Rx::Observable<Rx::Unit>::Defer([this, task] {
            Reported.push_back(task);
            return Rx::Observable<Rx::Unit>::Return(Rx::unit);
        });
    }

    const Web WebClient;
    const Credentials CredentialsService;
    const Services::Infrastructure::Platform Platform;
    const Services::Infrastructure::Orvu Orvu;
    // Grows in order of subscription, not of the calls to UpdateMission, and has no lock, so
    // subscribing and reading belong on one thread.
    std::vector<Dashboard::Missions::MissionTask> Reported;
};

class RecordingMissionsTimeService final : public Dashboard::Missions::MissionsTimeService {
public:
    explicit RecordingMissionsTimeService(SecondTimeline timeline) : Timeline(std::move(timeline)) {}
    const SecondTimeline Timeline;
};

class RecordingMissionsMetrics final : public Dashboard::Missions::MissionMetrics {
public:
    explicit RecordingMissionsMetrics(Metrics metricsService) : MetricsService(std::move(metricsService)) {}
    const Metrics MetricsService;
};

}  // namespace Korvane::Tallorin::Shell::Composition::StandIns
