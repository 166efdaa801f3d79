#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "Foundation/Utilities/ErrorReporter.h"
#include "Platform/Rx/Rx.h"
#include "Services/CredentialsService.h"

namespace Korvane::Tallorin::Dashboard::Domain::Actions {

using ErrorBus = Rx::Observer<std::exception_ptr>;

// The request for the user signed in now, made at once; when nobody is, a stream of that error instead.
template <class T, class F>
Rx::Observable<T> ForUser(const std::shared_ptr<Tallorin::Services::CredentialsService>& credentials, F request) {
    std::int64_t userId = 0;
    try {
        userId = credentials->UserId();
    } catch (...) {
        return Rx::Observable<T>::Throw(std::current_exception());
    }
    return request(userId);
}

// One trigger's backend work for the signed-in user, read when the trigger arrives. Its failures (the missing
// user's too) go onto the bus and end only that trigger.
template <class T, class F>
Rx::Observable<T> ForUser(const std::shared_ptr<Tallorin::Services::CredentialsService>& credentials, const ErrorBus& bus,
                          F request) {
    return Generic::ErrorReporter::ReportError(
        Rx::Observable<T>::Defer([credentials, request] { return ForUser<T>(credentials, request); }), bus);
}

// A picture download that keeps `value` as it was when it fails, the failure going onto the bus.
template <class T, class F>
Rx::Observable<T> WithPicture(const Rx::Observable<std::vector<std::uint8_t>>& picture, const ErrorBus& bus,
                              const T& value, F withBytes) {
    return Generic::ErrorReporter::ReportError(picture, bus)
        .Select([value, withBytes](const std::vector<std::uint8_t>& bytes) { return withBytes(value, bytes); })
        .DefaultIfEmpty(value);
}

}  // namespace Korvane::Tallorin::Dashboard::Domain::Actions
