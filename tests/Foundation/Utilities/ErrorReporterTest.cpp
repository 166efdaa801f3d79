/*
 * Checks the operator that diverts a stream's failure onto an error bus and lets the stream itself
 * complete. The values pass through unchanged, an optional map may replace the error first, and
 * the bus is told before the subscriber sees completion. The fixture's recorder listens on the bus
 * from the start, because failing sources report while they are being subscribed.
 */
#include "Foundation/Utilities/ErrorReporter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Foundation/Reactive/Streams.h"
#include "Support/Recorder.h"

namespace Korvane::Generic {
namespace {

using namespace Korvane::Testing;
using Rx::Observable;

class ErrorReporterTest : public ::testing::Test {
protected:
    // Must stay declared before reported, whose initializer subscribes to it; members are
    // initialized in order of declaration.
    Rx::Subject<std::exception_ptr> bus;
    Recorder<std::exception_ptr> reported{bus.AsObservable()};
};

TEST_F(ErrorReporterTest, AFailureGoesOntoTheBusAndTheStreamCompletes) {
    struct Case {
        std::string name;
        Observable<int> source;
        Ints values;
        int reports;
    };
    const Case cases[] = {
        {"values then a failure", Of({1, 2}).Concat(Observable<int>::Throw(OtherError("lost"))), {1, 2}, 1},
        {"empty completion", Observable<int>::Empty(), {}, 0},
        {"values then completion", Of({3}), {3}, 0},
    };
    // The bus and its recorder serve all cases, so the reports add up and each case is compared
    // with the running total.
    int reportsSoFar = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder<int> r(ErrorReporter::ReportError(c.source, bus));
        EXPECT_EQ(r.Values(), c.values);
        EXPECT_TRUE(r.Completed());
        EXPECT_FALSE(r.Failed());
        reportsSoFar += c.reports;
        ASSERT_EQ(static_cast<int>(reported.Values().size()), reportsSoFar);
    }
    EXPECT_TRUE(IsError<OtherError>(reported.Values().front()));
    // The error travelled as an ordinary value, so the bus stays open for later failures.
    EXPECT_FALSE(reported.Ended());
}

TEST_F(ErrorReporterTest, TheBusHearsOfTheErrorBeforeTheCallerSeesTheCompletion) {
    std::vector<std::string> order;
    // Subscribed before the source is, since Throw fails during subscription and a later listener
    // would miss the report.
    auto onBus = bus.Subscribe([&order](const std::exception_ptr&) { order.push_back("bus"); });
    auto onResult = ErrorReporter::ReportError(Observable<int>::Throw(OtherError()), bus)
                        .Subscribe([](int) {}, [&order](const std::exception_ptr&) { order.push_back("error"); },
                                   [&order] { order.push_back("completed"); });
    // There is no "error" entry: the subscriber's error callback was never called.
    EXPECT_EQ(order, (std::vector<std::string>{"bus", "completed"}));
    onBus.Dispose();
    onResult.Dispose();
}

TEST_F(ErrorReporterTest, TheMapDecidesWhatTheBusReceives) {
    // Replaces only OtherError and hands anything else back unchanged. The bus must then receive
    // the replacement and not the network error.
    auto toDomain = [](const std::exception_ptr& e) {
        return IsError<OtherError>(e) ? Raise<DerivedError>("domain") : e;
    };
    Recorder<int> r(ErrorReporter::ReportError(Observable<int>::Throw(OtherError("network")), bus, toDomain));
    ASSERT_EQ(reported.Values().size(), 1u);
    EXPECT_TRUE(IsError<DerivedError>(reported.Values()[0]));
    EXPECT_EQ(ErrorMessage(reported.Values()[0]), "domain");
    EXPECT_TRUE(r.Completed());
}

TEST_F(ErrorReporterTest, EverySubscriptionOfAFailingColdSourceReportsAgain) {
    // Building the stream reports nothing. Each of the two subscriptions below runs the source
    // anew and adds one report, which makes exactly 2.
    auto reporting = ErrorReporter::ReportError(Observable<int>::Throw(OtherError()), bus);
    Recorder<int> first(reporting);
    Recorder<int> second(reporting);
    EXPECT_EQ(reported.Values().size(), 2u);
}

TEST_F(ErrorReporterTest, ABusThatThrowsFailsTheResult) {
    // The exception thrown by the bus takes the place of the OtherError, and the result ends in
    // failure instead of completing.
    auto throwing = Rx::Observer<std::exception_ptr>::Create([](const std::exception_ptr&) { throw BaseError("bus"); });
    Recorder<int> r(ErrorReporter::ReportError(Observable<int>::Throw(OtherError()), throwing));
    EXPECT_TRUE(r.FailedWith<BaseError>());
}

}  // namespace
}  // namespace Korvane::Generic
