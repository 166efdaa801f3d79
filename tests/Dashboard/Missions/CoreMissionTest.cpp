/*
 * Tests CoreMission by pushing inputs into its Fetch, Create, Claim and Update observers and
 * recording what its output streams give. The backend is a scripted service that takes its answers
 * from queues, so a test fills them before it pushes an input. Time passes only when a test ticks
 * the timeline, which drives the countdown to the next missions. Service, metrics and
 * notifications share one log, so the order of their effects can be compared, while failures are
 * collected from the error bus.
 */
#include "Dashboard/Missions/CoreMission.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Analytics/Data/Properties.h"
#include "Dashboard/Missions/EngineMissionsMetrics.h"
#include "Dashboard/Missions/EngineMissionsTimeService.h"
#include "Support/Recorder.h"
#include "Support/RegistryFakes.h"

namespace Korvane::Tallorin::Dashboard::Missions {
namespace {

using namespace std::chrono_literals;
using Stories::Dtos::MissionData;
using TimeSpan = std::chrono::duration<double>;
using MissionList = std::vector<MissionData>;

// Answers each call with the next scripted answer (an error when the script says so) and logs it, in the one
// log the metrics and notifications write to as well.
class ScriptedMissionService final : public Stories::Services::MissionService {
public:
    explicit ScriptedMissionService(std::shared_ptr<std::vector<std::string>> log) : log_(std::move(log)) {}

    Rx::Observable<MissionList> CreateMissions() override { return Answer("CreateMissions", created); }
    Rx::Observable<MissionList> FetchMissions(const std::string& status) override {
        return Answer("FetchMissions " + status, fetched);
    }
    Rx::Observable<Rx::Unit> ClaimReward(const std::string& id) override { return Answer("ClaimReward " + id, claims); }
    Rx::Observable<Rx::Unit> UpdateMission(const MissionTask& task) override {
        return Answer("UpdateMission " + ToString(task.EventId), updates);
    }
    Rx::Observable<TimeSpan> FetchNextMissionsTime() override { return Answer("FetchNextMissionsTime", nextTimes); }
    Rx::Observable<Rx::Unit> SendMissionsWereCreated() override {
        return Answer("SendMissionsWereCreated", createdSent);
    }

    // An absent answer fails the call.
    template <class T>
    using Script = std::deque<Maybe<T>>;
    // One queue per kind of request, used from the front: {{}, Open(3)} refuses the first fetch
    // and answers the second with three missions.
    Script<MissionList> created, fetched;
    Script<Rx::Unit> claims, updates, createdSent;
    Script<TimeSpan> nextTimes;

private:
    template <class T>
    Rx::Observable<T> Answer(std::string call, Script<T>& script) {
        // Deferring moves both the log entry and the taking of an answer to the moment of
        // subscription. A stream that is built but never observed leaves no trace, and each
        // subscription uses up one answer. The lambda holds this and the queue by reference, so
        // the service must outlive its streams.
        return Rx::Observable<T>::Defer([this, call, &script] {
            log_->push_back(call);
            Maybe<T> answer;
            if (!script.empty()) {
                answer = script.front();
                script.pop_front();
            }
            // An exhausted queue ends here just like a scripted refusal, so a request the test did
            // not plan for shows up as an error.
            if (!answer) return Rx::Observable<T>::Throw(std::runtime_error(call + " refused"));
            return Rx::Observable<T>::Return(*answer);
        });
    }
    std::shared_ptr<std::vector<std::string>> log_;
};

class LoggingNotifications final : public Metagame::Domain::Services::LocalNotificationService {
public:
    explicit LoggingNotifications(std::shared_ptr<std::vector<std::string>> log) : log_(std::move(log)) {}
    void Schedule(const std::string& title, const std::string& message, TimeSpan delay) override {
        // The delay stays out of the text, so a test can match the log line exactly and compare
        // the delays as durations.
        log_->push_back("Schedule " + title + " " + message);
        delays.push_back(delay);
    }
    std::vector<TimeSpan> delays;

private:
    std::shared_ptr<std::vector<std::string>> log_;
};

class LoggingMetrics final : public Generic::Metrics::MetricsService {
public:
    explicit LoggingMetrics(std::shared_ptr<std::vector<std::string>> log) : log_(std::move(log)) {}
    void PublishMetric(const std::string& key, const Analytics::Data::Properties& properties) override {
        log_->push_back(key + " " + properties.GetLog());
    }

private:
    std::shared_ptr<std::vector<std::string>> log_;
};

// Equal counts give equal lists with ids m0, m1 and so on, which lets tests compare a received
// list with a fresh one.
MissionList Open(std::size_t count) {
    MissionList missions;
    for (std::size_t i = 0; i < count; ++i) missions.push_back({.Id = "m" + std::to_string(i), .Status = "ACTIVE"});
    return missions;
}

// The daily missions over a scripted backend and a one-second timeline driven by hand.
class CoreMissionTest : public ::testing::Test {
protected:
    CoreMissionTest() {
        // The recorders subscribe before any test pushes an input. The claims are left out on
        // purpose here: one test depends on nobody observing them.
        errors.Attach(errorBus.AsObservable());
        updateTimes.Attach(core->OnUpdateTime());
        ready.Attach(core->OnNextMissionsReady());
        fetched.Attach(core->OnFetched());
        created.Attach(core->OnCreated());
    }

    void Tick(int seconds = 1) {
        // Runs synchronously, so all effects of a tick are visible when the call returns and a
        // whole day costs no real waiting.
        for (int i = 0; i < seconds; ++i) timeline.OnNext(1s);
    }
    // Whole seconds of the countdown's values.
    static std::vector<long> Seconds(const Korvane::Testing::Recorder<TimeSpan>& values) {
        std::vector<long> seconds;
        // The cast cuts off any fraction, so only the whole seconds are compared.
        for (const auto& value : values.Values()) seconds.push_back(static_cast<long>(value.count()));
        return seconds;
    }
    std::vector<long> Seconds() const { return Seconds(updateTimes); }

    // Comes first because the initializers below copy this pointer; likewise the timeline and the
    // error bus must precede the core that is built from them.
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<ScriptedMissionService> missions = std::make_shared<ScriptedMissionService>(log);
    Rx::Subject<TimeSpan> timeline;
    std::shared_ptr<LoggingNotifications> notifications = std::make_shared<LoggingNotifications>(log);
    Rx::Subject<std::exception_ptr> errorBus;
    std::shared_ptr<CoreMission> core = std::make_shared<CoreMission>(
        errorBus.AsObserver(), missions, std::make_shared<EngineMissionsTimeService>(timeline.AsObservable()),
        std::make_shared<EngineMissionsMetrics>(std::make_shared<LoggingMetrics>(log)), notifications,
        std::make_shared<Tallorin::Testing::NoLocalization>());
    Korvane::Testing::Recorder<std::exception_ptr> errors;
    Korvane::Testing::Recorder<TimeSpan> updateTimes;
    Korvane::Testing::Recorder<Rx::Unit> ready;
    Korvane::Testing::Recorder<MissionList> fetched;
    Korvane::Testing::Recorder<MissionList> created;
};

TEST_F(CoreMissionTest, ACountdownShowsWholeSecondsAboveZeroAndIsDueOnceAtItsFirstValueAtOrBelowZero) {
    struct Case {
        const char* name;
        TimeSpan next;
        int ticks;
        std::vector<long> shown;  // the first values at most
        int readyAfter;           // ticks until due; 0: at once
    };
    // With 5 s the ticks show 4, 3, 2 and 1, and the fifth reaches zero, which is signalled as due
    // but not shown. 5.5 s behaves the same and 0.5 s is due at once, so the fraction is dropped
    // before the counting starts.
    const Case cases[] = {
        {"5 s", 5s, 10, {4, 3, 2, 1}, 5},
        {"5.5 s", 5.5s, 10, {4, 3, 2, 1}, 5},
        {"0", 0s, 3, {}, 0},
        {"minus 3 h", -3h, 3, {}, 0},
        {"0.5 s", 0.5s, 3, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh recorders see only the values of their own case, while those of the fixture keep
        // collecting over the whole table.
        Korvane::Testing::Recorder<TimeSpan> shown(core->OnUpdateTime());
        Korvane::Testing::Recorder<Rx::Unit> ready(core->OnNextMissionsReady());
        // Three open missions keep notifications out of these cases, since only fewer than three
        // schedule one.
        missions->fetched.push_back(Open(3));
        missions->nextTimes.push_back(c.next);
        core->Fetch().OnNext("ACTIVE,COMPLETED");
        int dueAt = -1;
        for (int tick = 0; tick <= c.ticks; ++tick) {
            // Looks before it ticks, so dueAt is the number of ticks already done: 0 means that
            // the fetch alone made it due. The loop makes one pass more than there are ticks in
            // order to see the effect of the last one.
            if (dueAt < 0 && !ready.Values().empty()) dueAt = tick;
            if (tick < c.ticks) Tick();
        }
        EXPECT_EQ(Seconds(shown), c.shown);
        EXPECT_EQ(ready.Values().size(), 1u) << "due once, then the countdown ends";
        EXPECT_EQ(dueAt, c.readyAfter);
    }
    EXPECT_TRUE(errors.Values().empty());
}

TEST_F(CoreMissionTest, ADayAndTwoHoursIsDueAfterTwentySixHoursWithTheDaysKeptInTheHours) {
    missions->fetched.push_back(Open(3));
    missions->nextTimes.push_back(TimeSpan(24h + 2h));
    core->Fetch().OnNext("ACTIVE,COMPLETED");
    Tick();
    ASSERT_EQ(Seconds(), std::vector<long>{26 * 3600 - 1});
    // Now 7201 ticks have passed. A countdown that had lost the day and kept only the two hours
    // would have been due at 7200.
    Tick(2 * 3600);
    EXPECT_TRUE(ready.Values().empty()) << "not after two hours";
    // 1 + 7200 + 86398 makes 93599 ticks out of 93600, so exactly one second is left.
    Tick(24 * 3600 - 2);
    EXPECT_EQ(Seconds().back(), 1);
    EXPECT_TRUE(ready.Values().empty());
    Tick();
    EXPECT_EQ(ready.Values().size(), 1u);
    Tick(5);
    EXPECT_EQ(ready.Values().size(), 1u);
    // The values run from 93599 down to 1; neither the zero nor the five extra ticks add another.
    EXPECT_EQ(Seconds().size(), std::size_t{26 * 3600 - 1});
}

TEST_F(CoreMissionTest, ANewlyFetchedTimeReplacesTheRunningCountdown) {
    // Two ticks of the 10 s countdown show 9 and 8, then the 3 s one shows 2 and 1 and is due at
    // its third tick. Were the first still running, 7 and 6 would appear in between.
    missions->fetched = {Open(3), Open(3)};
    missions->nextTimes = {TimeSpan(10s), TimeSpan(3s)};
    core->Fetch().OnNext("ACTIVE,COMPLETED");
    Tick(2);
    core->Fetch().OnNext("ACTIVE,COMPLETED");
    Tick(4);
    EXPECT_EQ(Seconds(), (std::vector<long>{9, 8, 2, 1}));
    EXPECT_EQ(ready.Values().size(), 1u) << "the first countdown never reaches zero";
}

TEST_F(CoreMissionTest, AFetchAsksForTheMissionsThenTheNextTime) {
    missions->fetched.push_back(Open(2));
    missions->nextTimes.push_back(TimeSpan(1h));
    core->Fetch().OnNext("ACTIVE,COMPLETED");
    // The exact match also shows that two open missions schedule nothing as long as no countdown
    // value has been seen.
    EXPECT_EQ(*log, (std::vector<std::string>{"FetchMissions ACTIVE,COMPLETED", "FetchNextMissionsTime"}));
    ASSERT_EQ(fetched.Values().size(), 1u);
    EXPECT_EQ(fetched.Values()[0], Open(2));
}

TEST_F(CoreMissionTest, ACreationReportsTheNewMissionsToTheBackendBeforeItFetchesTheNextTime) {
    missions->created.push_back(Open(3));
    missions->createdSent.push_back(Rx::unit);
    missions->nextTimes.push_back(TimeSpan(24h));
    core->Create().OnNext(Rx::unit);
    EXPECT_EQ(*log, (std::vector<std::string>{"CreateMissions", "SendMissionsWereCreated", "FetchNextMissionsTime"}));
    ASSERT_EQ(created.Values().size(), 1u);
    EXPECT_EQ(created.Values()[0], Open(3));
    // A countdown begins after a creation just as after a fetch; its first value comes with the
    // first tick, one second below the full day.
    Tick();
    EXPECT_EQ(Seconds(), std::vector<long>{24 * 3600 - 1});
}

TEST_F(CoreMissionTest, AFailedStepOfACreationGoesOntoTheBusAndStartsNoCountdown) {
    const std::vector<std::string> firstFails{"CreateMissions"};
    const std::vector<std::string> secondFails{"CreateMissions", "SendMissionsWereCreated"};
    // The first creation is refused at once. The second gets its missions but has its report
    // refused, so it gives no created value and does not ask for the next time.
    missions->created = {{}, Open(3)};
    missions->createdSent = {{}};
    core->Create().OnNext(Rx::unit);
    EXPECT_EQ(*log, firstFails);
    log->clear();
    core->Create().OnNext(Rx::unit);
    EXPECT_EQ(*log, secondFails) << "the missions exist, but nothing is told of them";
    EXPECT_TRUE(created.Values().empty());
    EXPECT_EQ(errors.Values().size(), 2u);
}

TEST_F(CoreMissionTest, AClaimSendsItsRequestThenItsMetricThenGivesTheId) {
    // Writing the id into the shared log as it arrives makes its place after the metric testable.
    Korvane::Testing::Recorder<std::string> claimed(core->OnClaimed().Do([this](const std::string& id) {
        log->push_back("OnClaimed " + id);
    }));
    // The refused first claim leaves neither a metric nor an id, and the second is still served.
    missions->claims = {{}, Rx::unit};
    core->Claim().OnNext({"m0", "t0"});
    core->Claim().OnNext({"m1", "t1"});
    EXPECT_EQ(*log, (std::vector<std::string>{"ClaimReward m0", "ClaimReward m1",
                                              "nav_mission_claimed Key: mission_name - Value: t1\n", "OnClaimed m1"}));
    EXPECT_EQ(claimed.Values(), std::vector<std::string>{"m1"});
    ASSERT_EQ(errors.Values().size(), 1u);
    EXPECT_EQ(ErrorMessage(errors.Values()[0]), "ClaimReward m0 refused");
}

TEST_F(CoreMissionTest, AClaimRunsOnlyWhileTheClaimsAreObserved) {
    // An answer is ready, but no test recorder watches the claims. Even a refused request would be
    // logged, so the empty log means that none was made.
    missions->claims = {Rx::unit};
    core->Claim().OnNext({"m1", "t1"});
    EXPECT_TRUE(log->empty());
}

TEST_F(CoreMissionTest, FewerThanThreeOpenMissionsScheduleTheNotificationWithTheTimeLeft) {
    missions->fetched = {Open(2), Open(2), Open(3), Open(1)};
    // The extra second is used up by the first tick, so the second fetch finds 3 h 10 min on the
    // countdown. Each fetch then restarts it, and the tick before the fourth leaves 3 h 9 min 59
    // s. The delay is thus the last value shown before the fetch, not the newly fetched time.
    missions->nextTimes = {TimeSpan(3h + 10min + 1s), TimeSpan(3h + 10min), TimeSpan(3h + 10min), TimeSpan(3h + 10min)};
    core->Fetch().OnNext("ACTIVE,COMPLETED");
    EXPECT_TRUE(notifications->delays.empty()) << "no countdown value yet";
    Tick();
    core->Fetch().OnNext("ACTIVE,COMPLETED");  // 2 open: the countdown shows 3 h 10 min
    core->Fetch().OnNext("ACTIVE,COMPLETED");  // 3 open: nothing
    Tick();
    core->Fetch().OnNext("ACTIVE,COMPLETED");  // 1 open, 3 h 9 min 59 s left
    ASSERT_EQ(notifications->delays.size(), 2u);
    EXPECT_EQ(notifications->delays[0], TimeSpan(3h + 10min));
    EXPECT_EQ(notifications->delays[1], TimeSpan(3h + 9min + 59s));
    // With NoLocalization plugged in, the keys themselves are expected as title and message.
    EXPECT_EQ(std::count(log->begin(), log->end(),
                         "Schedule kv3_pushnoti_missions_ready_title kv3_pushnoti_missions_ready_message"),
              2);
}

TEST_F(CoreMissionTest, FailedRequestsGoOntoTheBusAndTheNextInputIsStillServed) {
    missions->fetched = {{}, Open(3)};
    missions->nextTimes = {{}, TimeSpan(5s)};
    missions->updates = {{}, Rx::unit};
    core->Fetch().OnNext("ACTIVE,COMPLETED");
    core->Update().OnNext({MissionEvents::RoundsPlayed, {}});
    // One error each for the missions, the next time and the update: the next time is requested
    // even though the missions were refused.
    EXPECT_EQ(errors.Values().size(), 3u);
    core->Fetch().OnNext("ACTIVE,COMPLETED");
    core->Update().OnNext({MissionEvents::PowerupUsed, {}});
    Tick();
    EXPECT_EQ(fetched.Values().size(), 1u);
    EXPECT_EQ(Seconds(), std::vector<long>{4});
    EXPECT_EQ(std::count(log->begin(), log->end(), "UpdateMission PowerupUsed"), 1);
    EXPECT_EQ(errors.Values().size(), 3u);
}

TEST_F(CoreMissionTest, OneRequestPerInputWhateverTheObservers) {
    // The fixture already observes the fetches, so this makes two observers, as there are for the
    // claims. A request made per observer would push the log beyond its four entries.
    Korvane::Testing::Recorder<MissionList> more(core->OnFetched());
    Korvane::Testing::Recorder<std::string> claims(core->OnClaimed());
    Korvane::Testing::Recorder<std::string> moreClaims(core->OnClaimed());
    missions->fetched.push_back(Open(3));
    missions->nextTimes.push_back(TimeSpan(5s));
    missions->claims.push_back(Rx::unit);
    core->Fetch().OnNext("ACTIVE,COMPLETED");
    core->Claim().OnNext({"m1", "t1"});
    EXPECT_EQ(log->size(), 4u);  // fetch, next time, claim, metric
    EXPECT_EQ(more.Values().size(), 1u);
    EXPECT_EQ(moreClaims.Values().size(), 1u);
}

}  // namespace
}  // namespace Korvane::Tallorin::Dashboard::Missions
