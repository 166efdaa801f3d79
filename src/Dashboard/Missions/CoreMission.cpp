/*
 * Turns the inputs for missions into backend requests and shares their results. A fetch asks for
 * the missions and, separately, for the time of the next ones; a creation asks for that time once
 * it has succeeded. The fetched time drives a single countdown, which is split into remaining time
 * and a ready signal and also supplies the delay of the local notification. Each request reports
 * its own failure inside its trigger, so the inputs keep working after an error.
 */
#include "Dashboard/Missions/CoreMission.h"

#include "Foundation/Utilities/ErrorReporter.h"

namespace Korvane::Tallorin::Dashboard::Missions {

namespace {

using Generic::ErrorReporter::ReportError;
using Stories::Services::MissionService;
using ErrorBus = Rx::Observer<std::exception_ptr>;
using Missions = CoreMission::Missions;
using TimeSpan = CoreMission::TimeSpan;

// The size of a full set: with 2 missions fetched a notification is scheduled, with 3 none is.
constexpr std::size_t kDailyMissions = 3;

// ReportError wraps the inner request, not the whole stream. Placed outside SelectMany, the first
// failure would end the stream and later fetches would go unanswered.
Rx::Observable<Missions> FetchMission(const Rx::Observable<std::string>& fetch,
                                      const std::shared_ptr<MissionService>& missions, const ErrorBus& errorBus) {
    return fetch.SelectMany([missions, errorBus](const std::string& status) {
        return ReportError(missions->FetchMissions(status), errorBus);
    });
}

// The missions once the backend has also restarted the time of the next ones.
Rx::Observable<Missions> CreateMission(const Rx::Observable<Rx::Unit>& create,
                                       const std::shared_ptr<MissionService>& missions, const ErrorBus& errorBus) {
    // The missions are held back until the second request succeeds. If that one fails, nothing is
    // emitted even though the first has returned missions, and one ReportError covers both steps.
    return create.SelectMany([missions, errorBus](Rx::Unit) {
        return ReportError(missions->CreateMissions().SelectMany([missions](const Missions& created) {
            return missions->SendMissionsWereCreated().Select([created](Rx::Unit) { return created; });
        }),
                           errorBus);
    });
}

// Tasks are sent independently, so a failing one does not hold up the next.
Rx::Observable<Rx::Unit> UpdateMission(const Rx::Observable<MissionTask>& update,
                                       const std::shared_ptr<MissionService>& missions, const ErrorBus& errorBus) {
    return update.SelectMany(
        [missions, errorBus](const MissionTask& task) { return ReportError(missions->UpdateMission(task), errorBus); });
}

// Every trigger fetches the time; every time fetched starts the one countdown, ending the one before.
Rx::Observable<TimeSpan> FetchNextMissionsTime(const Rx::Observable<Rx::Unit>& trigger,
                                               const std::shared_ptr<MissionService>& missions,
                                               const std::shared_ptr<MissionsTimeService>& missionsTime,
                                               const ErrorBus& errorBus) {
    // Select makes a countdown from each time and Switch drops the previous one. A failed time
    // request yields no value, so Switch sees nothing new and the running countdown continues.
    // With two requests under way, the reply that arrives last decides.
    return trigger
        .SelectMany(
            [missions, errorBus](Rx::Unit) { return ReportError(missions->FetchNextMissionsTime(), errorBus); })
        .Select([missionsTime, errorBus](TimeSpan next) { return ReportError(missionsTime->Update(next), errorBus); })
        .Switch();
}

// The metric is sent after the backend has accepted the claim, so a failed claim produces neither
// metric nor id.
Rx::Observable<std::string> ClaimMission(const Rx::Observable<MissionToClaim>& claim,
                                         const std::shared_ptr<MissionService>& missions,
                                         const std::shared_ptr<MissionMetrics>& metrics, const ErrorBus& errorBus) {
    return claim.SelectMany([missions, metrics, errorBus](const MissionToClaim& mission) {
        return ReportError(missions->ClaimReward(mission.Id), errorBus).Select([metrics, mission](Rx::Unit) {
            metrics->MissionClaimed(mission.Title);
            return mission.Id;
        });
    });
}

// Runs when missions are fetched, not when the time changes. Each fetch is paired with the latest
// countdown value already seen, and a fetch that arrives before any such value passes without a
// notification.
Rx::Observable<MissionsWithNextTime> ScheduleMissionNotification(
    const Rx::Observable<Missions>& fetched, const Rx::Observable<TimeSpan>& updateTime,
    const std::shared_ptr<Metagame::Domain::Services::LocalNotificationService>& notifications,
    const std::shared_ptr<Shell::Registry::LocalizationService>& localization, const ErrorBus& errorBus) {
    return fetched
        .WithLatestFrom(updateTime,
                        [](const Missions& missions, TimeSpan next) { return MissionsWithNextTime{missions, next}; })
        .Where([](const MissionsWithNextTime& open) { return open.Missions.size() < kDailyMissions; })
        .Do([notifications, localization, errorBus](const MissionsWithNextTime& open) {
            // An exception leaving this step would end the stream and with it all later
            // scheduling, so it is caught here and put onto the bus.
            try {
                notifications->Schedule(localization->Translate("kv3_pushnoti_missions_ready_title"),
                                        localization->Translate("kv3_pushnoti_missions_ready_message"), open.NextTime);
            } catch (...) {
                errorBus.OnNext(std::current_exception());
            }
        });
}

}  // namespace

CoreMission::CoreMission(Rx::Observer<std::exception_ptr> errorBus,
                         std::shared_ptr<Stories::Services::MissionService> missions,
                         std::shared_ptr<MissionsTimeService> missionsTime, std::shared_ptr<MissionMetrics> metrics,
                         std::shared_ptr<Metagame::Domain::Services::LocalNotificationService> notifications,
                         std::shared_ptr<Shell::Registry::LocalizationService> localization) {
    onFetched_ = FetchMission(fetch_.AsObservable(), missions, errorBus).Share();
    onCreated_ = CreateMission(create_.AsObservable(), missions, errorBus).Share();
    // Uses the fetch input itself, so the time is requested even when the missions fail to load.
    // For a creation it waits for onCreated_, because the backend has restarted the time by then.
    const auto trigger = fetch_.AsObservable().AsUnit().Merge(onCreated_.AsUnit());
    countdown_ = FetchNextMissionsTime(trigger, missions, missionsTime, errorBus).Share();
    // The countdown is split at zero: 0.5 goes out here, while 0 or -0.5 becomes the ready signal
    // below.
    onUpdateTime_ = countdown_.Where([](TimeSpan left) { return left.count() > 0; });
    onNextMissionsReady_ = countdown_.Where([](TimeSpan left) { return left.count() <= 0; }).AsUnit();
    // Shared so that several observers cause one claim and one metric. It gets no subscription
    // below, unlike the other use cases.
    onClaimed_ = ClaimMission(claim_.AsObservable(), missions, metrics, errorBus).Share();

    // The use cases that run whoever listens.
    own_.Add(onFetched_.Subscribe());
    // Creation has to run unobserved too, because the time request depends on its result.
    own_.Add(onCreated_.Subscribe());
    // Not shared, since this is its one subscriber and no output offers the result.
    own_.Add(UpdateMission(update_.AsObservable(), missions, errorBus).Subscribe());
    // Keeps the countdown going while no one observes the time, so a late observer joins the
    // running one.
    own_.Add(countdown_.Subscribe());
    own_.Add(ScheduleMissionNotification(onFetched_, onUpdateTime_, notifications, localization, errorBus).Subscribe());
}

// Stops the subscriptions that run without outside observers, the countdown's among them.
CoreMission::~CoreMission() {
    own_.Dispose();
}

}  // namespace Korvane::Tallorin::Dashboard::Missions
