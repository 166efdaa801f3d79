/*
 * Pins down how CatchReport turns a failure of one error class into a report on a bus and a normal
 * end of the stream, while other errors pass through. A source, a bus and two recorders work
 * together in these tests. The recorder on the bus is attached before the result is subscribed,
 * because the sources are cold and run to their end during that subscription, and a Subject does
 * not replay what was sent earlier.
 */
#include <gtest/gtest.h>

#include <string>

#include "Foundation/Reactive/Generic/ObservableExtensions.h"
#include "Foundation/Reactive/Streams.h"
#include "Support/Recorder.h"

namespace Korvane::Generic {
namespace {

using namespace Korvane::Testing;
using ObservableExtensions::CatchReport;
using Rx::Observable;

TEST(CatchReportTest, ReportsOnlyTheCaughtClassAndItsSubclasses) {
    enum class End { Completed, Failed };
    struct Case {
        std::string name;
        Observable<int> source;
        Ints values;
        End end;
        int reports;
    };
    // Emits the values first and then fails, so a case can show that values ahead of the error
    // survive the catch.
    auto after = [](Ints values, std::exception_ptr error) {
        return Of(std::move(values)).Concat(Observable<int>::Throw(std::move(error)));
    };
    const Case cases[] = {
        {"the caught class", after({1}, Raise<BaseError>("network")), {1}, End::Completed, 1},
        {"a subclass", after({}, Raise<DerivedError>("timeout")), {}, End::Completed, 1},
        {"another class", after({2}, Raise<OtherError>("http")), {2}, End::Failed, 0},
        {"no error", Of({1, 2}), {1, 2}, End::Completed, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rx::Subject<std::exception_ptr> bus;
        Recorder<std::exception_ptr> reported(bus.AsObservable());
        Recorder<int> r(CatchReport<BaseError>(c.source, bus));
        EXPECT_EQ(r.Values(), c.values);
        EXPECT_EQ(r.Completed(), c.end == End::Completed);
        EXPECT_EQ(static_cast<int>(reported.Values().size()), c.reports);
        // The error travels over the bus as an ordinary value, so the bus stays open for later
        // reports.
        EXPECT_FALSE(reported.Ended());
        if (c.end == End::Failed) {
            EXPECT_TRUE(r.FailedWith<OtherError>());
        }
        if (c.reports == 1) {
            EXPECT_TRUE(IsError<BaseError>(reported.Values()[0]));
        }
    }
}

TEST(CatchReportTest, EveryFailingSubscriptionOfAColdSourceReports) {
    Rx::Subject<std::exception_ptr> bus;
    Recorder<std::exception_ptr> reported(bus.AsObservable());
    auto caught = CatchReport<BaseError>(Observable<int>::Throw(BaseError()), bus);
    // Each subscription runs Throw again, so two subscribers make two reports.
    Recorder<int> first(caught);
    Recorder<int> second(caught);
    EXPECT_EQ(reported.Values().size(), 2u);
}

TEST(CatchReportTest, ABusThatThrowsFailsTheResult) {
    auto bus = Rx::Observer<std::exception_ptr>::Create([](const std::exception_ptr&) { throw OtherError("bus"); });
    Recorder<int> r(CatchReport<BaseError>(Observable<int>::Throw(BaseError()), bus));
    // The exception thrown by the bus replaces the BaseError that was being reported.
    EXPECT_TRUE(r.FailedWith<OtherError>());
}

}  // namespace
}  // namespace Korvane::Generic
