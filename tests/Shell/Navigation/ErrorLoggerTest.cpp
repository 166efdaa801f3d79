/*
 * Checks that an error pushed into either of two buses becomes one metrics event, one console line
 * and one line of the in-app log, with tokens masked in all three. The fixture subscribes the
 * logger in its constructor, so it is the first listener on the reported bus. The last test relies
 * on that when it adds a Navigator to the same bus and checks who hears an error first.
 */
#include "Shell/Navigation/ErrorLogger.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Foundation/Logging/LogTool.h"
#include "Platform/Engine/Host.h"
#include "Services/EconomyErrors.h"
#include "Services/Infrastructure/ClientErrors.h"
#include "Shell/Coordination/Navigator.h"
#include "Shell/ShellFakes.h"
#include "Support/ConsoleCapture.h"
#include "Support/RegistryFakes.h"

namespace Korvane::Tallorin::Shell::Navigation {
namespace {

using Analytics::Data::Properties;
using Korvane::Testing::ConsoleCapture;
using Tallorin::Testing::RecordingMetricsService;
namespace LogTool = Generic::Logger::LogTool;

// The in-app log bound to a text, so that it keeps what it is given.
class BoundLog final : public LogTool::LogText {
public:
    // Nothing is kept here, as the tests read the lines back from LogTool itself.
    void SetText(const std::string&) override {}
};

class ErrorLoggerTest : public ::testing::Test {
protected:
    ErrorLoggerTest() {
        // LogTool's state is shared by the whole process, so it is cleared before and after each
        // test; lines left by another test would upset the counts.
        LogTool::Reset();
        LogTool::SetLogger(text);
        logging = ErrorLogger::Log(reported.AsObservable(), ignored.AsObservable(), metrics);
    }
    ~ErrorLoggerTest() override {
        // The logger stops listening before the log is cleared, so that nothing can be written to
        // it in between.
        logging.Dispose();
        LogTool::Reset();
    }

    ConsoleCapture console;
    std::shared_ptr<BoundLog> text = std::make_shared<BoundLog>();
    std::shared_ptr<RecordingMetricsService> metrics = std::make_shared<RecordingMetricsService>();
    Rx::Subject<std::exception_ptr> reported, ignored;
    Rx::Disposable logging;
};

TEST_F(ErrorLoggerTest, EachBusCountsItsErrorsUnderItsOwnEventAndLogsThemOnce) {
    reported.OnNext(MakeError<Services::Infrastructure::NoConnectionError>("https://ixtal/api"));
    ignored.OnNext(std::make_exception_ptr(std::runtime_error("mission update refused")));
    ASSERT_EQ(metrics->events.size(), 2u);
    EXPECT_EQ(metrics->events[0].name, "err_reported_error");
    // The text handed to NoConnectionError does not show up: its message is logged as empty, and
    // so the console line ends after "NoConnectionError: ".
    EXPECT_EQ(metrics->events[0].properties.Data(),
              (Properties::Map{{"error_type", std::string("NoConnectionError")}, {"error_message", std::string()}}));
    EXPECT_EQ(metrics->events[1].name, "err_ignored_error");
    EXPECT_EQ(metrics->events[1].properties.Data(),
              (Properties::Map{{"error_type", std::string("runtime_error")},
                               {"error_message", std::string("mission update refused")}}))
        << "the class name without its namespace";
    EXPECT_EQ(console.Lines(),
              (std::vector<std::string>{"NoConnectionError: ", "runtime_error: mission update refused"}));
    ASSERT_EQ(LogTool::Lines().size(), 2u);
    // Looks for a part of the line, because the in-app log adds markup around the message.
    EXPECT_NE(LogTool::Lines()[1].find("Error:  </color> mission update refused"), std::string::npos)
        << LogTool::Lines()[1];
}

TEST_F(ErrorLoggerTest, AReplyBodyInTheMessageIsMaskedInTheEventTheConsoleAndTheLog) {
    const std::string body = R"({"jwt_token":"eyJhbGciOiJIUzI1NiJ9.secret","coins":10})";
    reported.OnNext(MakeError<Services::CouldNotTrade>(body));
    const auto message = std::get<std::string>(metrics->events.at(0).properties["error_message"]);
    EXPECT_EQ(message.find("secret"), std::string::npos) << message;
    // The mask keeps the first ten characters of the token and puts "... " in place of the rest.
    // The word "secret" stands at the token's end, so finding it in an output would mean that the
    // token got through whole.
    EXPECT_NE(message.find(R"("jwt_token":"eyJhbGciOi... ")"), std::string::npos) << message;
    EXPECT_NE(message.find(R"("coins":10)"), std::string::npos) << "the rest is kept: " << message;
    EXPECT_NE(message.find("error trading: "), std::string::npos);
    for (const auto& line : console.Lines()) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    for (const auto& line : LogTool::Lines()) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
}

TEST_F(ErrorLoggerTest, AnErrorIsCountedBeforeTheNavigatorAbortsAndPresentsIt) {
    Engine::Host host;
    auto journal = Testing::NewJournal();
    // Subscribes to the reported bus after the fixture's logger, and the subject calls its
    // listeners in the order they subscribed. Connecting the navigator first would turn that order
    // round.
    Coordination::Navigator navigator(std::make_shared<Testing::RecordingLoader>(journal),
                                      std::make_shared<Testing::RecordingErrorPresenter>(journal),
                                      reported.AsObservable(), {});
    Rx::Subject<Rx::Unit> trigger;
    // The wait never gives a value, so it is the error that closes the transition. The close
    // action notes how many events had been counted by then; "counted 0" would show that the
    // navigator heard the error before the logger.
    navigator
        .Navigate(
            trigger.AsObservable(), [] {},
            [journal, this] { journal->push_back("close, counted " + std::to_string(metrics->events.size())); },
            Rx::Observable<Rx::Unit>::Never(), nullptr)
        .OnOtherError([] {});
    trigger.OnNext(Rx::unit);
    // Removes the entries for the welcome splash and the loading panel, leaving just what the
    // error causes.
    journal->clear();
    reported.OnNext(std::make_exception_ptr(std::runtime_error("matches")));
    EXPECT_EQ(*journal,
              (std::vector<std::string>{"close, counted 1", "DeactivateLoading", "present std::runtime_error"}));
    EXPECT_EQ(metrics->Count("err_reported_error"), 1);
    EXPECT_EQ(console.Lines().size(), 1u);
}

}  // namespace
}  // namespace Korvane::Tallorin::Shell::Navigation
