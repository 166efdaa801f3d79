#pragma once

#include <concepts>
#include <string>
#include <type_traits>
#include <utility>

#include "Foundation/Reactive/detail/InstanceOf.h"
#include "Platform/Rx/Unit.h"

namespace Korvane::Generic {

namespace detail {
template <class T>
struct MatchValue {
    using type = T;
};
// Text literals are matched and kept as texts, never as pointers.
template <>
struct MatchValue<const char*> {
    using type = std::string;
};
template <>
struct MatchValue<char*> {
    using type = std::string;
};
template <class T>
using MatchValueT = typename MatchValue<std::decay_t<T>>::type;
}  // namespace detail

// Tests one input against a chain of cases and keeps the result of the first case that applies. Cases run
// when they are added, in chain order; once one has applied, later cases are skipped without evaluating them.
// An absent input (a null handle, an absent optional value) matches no value case and no type case.
template <class TI = void, class TO = void>
class Matcher {
public:
    Matcher(TI input, TO defaultOutput) : input_(std::move(input)), output_(std::move(defaultOutput)) {}

    // Applies when the input equals `match` by the input type's own equality.
    Matcher& Case(const TI& match, TO to) requires std::equality_comparable<TI> {
        return Step([&match](const TI& input) { return !Reactive::detail::IsAbsent(input) && input == match; },
                    [&to](const TI&) { return std::move(to); });
    }

    // Applies when matcher(input) holds: `map` either gives the output or is an action, which leaves the
    // empty value of TO as the output (not the default).
    template <std::predicate<const TI&> P, std::invocable F>
    Matcher& Case(P matcher, F map) {
        return Step(matcher, [&map](const TI&) -> TO {
            if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
                map();
                return TO{};
            } else {
                return map();
            }
        });
    }

    // Applies when the input is an instance of TM or of a class derived from it; `map` gets the input viewed
    // as a TM and either gives the output or is an action, which leaves the empty value of TO.
    template <class TM, class F>
    Matcher& Case(F map) {
        if (matched_) return *this;
        Reactive::detail::VisitInstance<TM>(input_, [this, &map](const auto& view) {
            matched_ = true;
            using R = decltype(Reactive::detail::InvokeWithView(map, view));
            if constexpr (std::is_void_v<R>) {
                Reactive::detail::InvokeWithView(map, view);
                output_ = TO{};
            } else {
                output_ = Reactive::detail::InvokeWithView(map, view);
            }
        });
        return *this;
    }

    TO Done() const { return output_; }

private:
    // Every case reduces to this step: a test of the input and the output it gives when it is the first to apply.
    template <class P, class F>
    Matcher& Step(P&& predicate, F&& map) {
        if (matched_ || !predicate(input_)) return *this;
        matched_ = true;
        output_ = map(input_);
        return *this;
    }

    TI input_;
    TO output_;
    bool matched_ = false;
};

// The entry points: Matcher<>::Match(value, defaultValue) and Matcher<>::MatchDo(value).
template <>
class Matcher<void, void> {
public:
    template <class TI, class TO>
    static Matcher<detail::MatchValueT<TI>, detail::MatchValueT<TO>> Match(TI value, TO defaultValue) {
        return {std::move(value), std::move(defaultValue)};
    }

    // A matcher whose cases only run actions.
    template <class TI>
    static Matcher<detail::MatchValueT<TI>, Rx::Unit> MatchDo(TI value) {
        return {std::move(value), Rx::unit};
    }
};

}  // namespace Korvane::Generic
