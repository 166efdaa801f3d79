#pragma once

#include <exception>
#include <utility>

#include "Platform/Rx/Rx.h"

// Where a use case ends a failing stream: the error goes onto an error bus and the stream ends quietly.
namespace Korvane::Generic::ErrorReporter {

using ErrorBus = Rx::Observer<std::exception_ptr>;

namespace detail {
inline std::exception_ptr Identity(const std::exception_ptr& error) {
    return error;
}
}  // namespace detail

// Passes every value of `source`; when it fails with e, pushes errorMap(e) onto `errorBus` and then completes.
// The bus's observers have run before the result completes. A throwing map or bus fails the result.
template <class T, class M>
Rx::Observable<T> ReportError(const Rx::Observable<T>& source, const ErrorBus& errorBus, M errorMap) {
    return source.CatchAll([errorBus, errorMap = std::move(errorMap)](const std::exception_ptr& e) mutable {
        errorBus.OnNext(errorMap(e));
        return Rx::Observable<T>::Empty();
    });
}

template <class T>
Rx::Observable<T> ReportError(const Rx::Observable<T>& source, const ErrorBus& errorBus) {
    return ReportError(source, errorBus, &detail::Identity);
}

}  // namespace Korvane::Generic::ErrorReporter
