/*
 * Each error from either stream goes to one shared ErrorMetrics first and then to LogError, which
 * takes both its class name and its masked text from that same class, so analytics, console and
 * in-app log agree on the wording.
 */
#include "Shell/Navigation/ErrorLogger.h"

#include <stdexcept>

#include "Foundation/Logging/Console.h"
#include "Foundation/Logging/LogTool.h"
#include "Shell/Navigation/ErrorMetrics.h"

namespace Korvane::Tallorin::Shell::Navigation::ErrorLogger {

namespace Logger = Generic::Logger;

Rx::Disposable Log(const Rx::Observable<std::exception_ptr>& reportedErrors,
                   const Rx::Observable<std::exception_ptr>& ignoredErrors,
                   std::shared_ptr<Generic::Metrics::MetricsService> metricsService) {
    // Both handlers hold this object by shared pointer, so it outlives this call for as long as a
    // handler does.
    auto metrics = std::make_shared<ErrorMetrics>(std::move(metricsService));
    Rx::CompositeDisposable subscriptions;
    subscriptions.Add(reportedErrors.Subscribe([metrics](const std::exception_ptr& error) {
        metrics->LogReportedError(error);
        LogError(error);
    }));
    subscriptions.Add(ignoredErrors.Subscribe([metrics](const std::exception_ptr& error) {
        metrics->LogIgnoredError(error);
        LogError(error);
    }));
    // One handle stands for both subscriptions: disposing it ends them together.
    return subscriptions;
}

void LogError(const std::exception_ptr& error) {
    const std::string message = ErrorMetrics::MaskedMessage(error);
    Logger::Console::LogError(ErrorMetrics::ClassName(error) + ": " + message);
    // The in-app log shows the masked message in place of the error's own.
    Logger::LogTool::AddException("Error: ", std::make_exception_ptr(std::runtime_error(message)));
}

}  // namespace Korvane::Tallorin::Shell::Navigation::ErrorLogger
