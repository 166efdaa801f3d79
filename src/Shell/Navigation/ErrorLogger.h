#pragma once

#include <exception>
#include <memory>

#include "Analytics/MetricsService.h"
#include "Platform/Rx/Rx.h"

// Writes every error of the two error buses to the console and the in-app log, and counts it in analytics.
namespace Korvane::Tallorin::Shell::Navigation::ErrorLogger {

// Subscribes both buses: each error is first counted ("err_reported_error" or "err_ignored_error"), then logged.
// Subscribed before anything else listens to the buses, it sees every error before it is presented. The
// subscriptions last until the returned handle is disposed.
Rx::Disposable Log(const Rx::Observable<std::exception_ptr>& reportedErrors,
                   const Rx::Observable<std::exception_ptr>& ignoredErrors,
                   std::shared_ptr<Generic::Metrics::MetricsService> metricsService);

// One console error line with the error's class name and its masked message, and the same message in the in-app
// log after "Error: ". No stack trace is kept with an error here.
void LogError(const std::exception_ptr& error);

}  // namespace Korvane::Tallorin::Shell::Navigation::ErrorLogger
