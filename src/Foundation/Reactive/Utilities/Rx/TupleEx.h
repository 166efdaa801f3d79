#pragma once

#include <tuple>
#include <type_traits>
#include <utility>

#include "Platform/Rx/Rx.h"

namespace Korvane::Utilities::Rx::TupleEx {

// selector(items...) for each pair, triple or quadruple of the stream.
template <class T, class F>
auto SelectTup(const ::Korvane::Rx::Observable<T>& observable, F selector) {
    return observable.Select(
        [selector = std::move(selector)](const T& items) mutable { return std::apply(selector, items); });
}

}  // namespace Korvane::Utilities::Rx::TupleEx
