#pragma once

#include <exception>
#include <memory>
#include <string>

#include "Analytics/MetricsService.h"

namespace Korvane::Tallorin::Shell::Navigation {

// Counts the errors of the two error buses, each with its class name and its message, masked as the web
// client masks its logs (a message can hold a reply body).
class ErrorMetrics {
public:
    explicit ErrorMetrics(std::shared_ptr<Generic::Metrics::MetricsService> metricsService)
        : metricsService_(std::move(metricsService)) {}

    // "err_reported_error" with "error_type" and "error_message".
    void LogReportedError(const std::exception_ptr& error);
    // "err_ignored_error" with the same two properties.
    void LogIgnoredError(const std::exception_ptr& error);

    // The error's class name without its namespace.
    static std::string ClassName(const std::exception_ptr& error);
    // The error's message with its secrets masked.
    static std::string MaskedMessage(const std::exception_ptr& error);

private:
    void Publish(const char* name, const std::exception_ptr& error);

    std::shared_ptr<Generic::Metrics::MetricsService> metricsService_;
};

}  // namespace Korvane::Tallorin::Shell::Navigation
