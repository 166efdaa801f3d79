/*
 * Turns an exception pointer into a short class name and a masked message, and publishes the two
 * as the properties of one metric, whose name alone tells reported from ignored errors.
 */
#include "Shell/Navigation/ErrorMetrics.h"

#include "Foundation/Web/Masking.h"
#include "Platform/Error.h"

namespace Korvane::Tallorin::Shell::Navigation {

using Analytics::Data::Properties;

std::string ErrorMetrics::ClassName(const std::exception_ptr& error) {
    std::string name = ErrorTypeName(error);
    // The system's errors name themselves; other exceptions come with their namespaces, and templates keep theirs.
    if (name.find('<') != std::string::npos) return name;
    // Cuts through the last "::": in "A::B::Timeout" it is found at 4, so 6 characters go and
    // "Timeout" is left. A name without "::" stays whole.
    if (const auto at = name.rfind("::"); at != std::string::npos) name.erase(0, at + 2);
    return name;
}

std::string ErrorMetrics::MaskedMessage(const std::exception_ptr& error) {
    return Web::Client::Masking::Body(ErrorMessage(error));
}

void ErrorMetrics::LogReportedError(const std::exception_ptr& error) {
    Publish("err_reported_error", error);
}

void ErrorMetrics::LogIgnoredError(const std::exception_ptr& error) {
    Publish("err_ignored_error", error);
}

void ErrorMetrics::Publish(const char* name, const std::exception_ptr& error) {
    metricsService_->PublishMetric(
        name, Properties({{"error_type", ClassName(error)}, {"error_message", MaskedMessage(error)}}));
}

}  // namespace Korvane::Tallorin::Shell::Navigation
