#pragma once

#include <exception>

#include "Platform/Error.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Generic::ObservableExtensions {

// Catches the errors of class TException (and its subclasses): each goes onto `errorBus` as one value and the
// stream then completes. Errors of any other class pass unchanged and leave the bus alone.
template <class TException, class TSource>
Rx::Observable<TSource> CatchReport(const Rx::Observable<TSource>& source,
                                    const Rx::Observer<std::exception_ptr>& errorBus) {
    return source.CatchAll([errorBus](const std::exception_ptr& e) {
        if (!IsError<TException>(e)) return Rx::Observable<TSource>::Throw(e);
        errorBus.OnNext(e);
        return Rx::Observable<TSource>::Empty();
    });
}

}  // namespace Korvane::Generic::ObservableExtensions
