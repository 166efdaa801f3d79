/*
 * Wraps std::optional so that callers can chain steps on a value that may be missing instead of
 * testing for it each time. Select, SelectMany and Where yield another Maybe, Or and Match leave
 * the wrapper, and IfPresent and IfAbsent run a side effect and return the same object for further
 * chaining. A function passed in runs at once, or not at all.
 */
#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace Korvane {

// An optional value with query-style operators: every lookup that may find nothing returns one.
template <class T>
class Maybe {
public:
    using ValueType = T;

    Maybe() = default;
    Maybe(std::nullopt_t) {}
    Maybe(const T& value) : value_(value) {}
    Maybe(T&& value) : value_(std::move(value)) {}

    static Maybe Of(T value) { return Maybe(std::move(value)); }
    static Maybe Empty() { return Maybe(); }

    bool IsPresent() const { return value_.has_value(); }
    bool IsAbsent() const { return !value_.has_value(); }
    explicit operator bool() const { return IsPresent(); }

    // The content; only valid when present.
    const T& Value() const& { return *value_; }
    T& Value() & { return *value_; }
    T&& Value() && { return std::move(*value_); }
    const T& operator*() const { return *value_; }
    const T* operator->() const { return &*value_; }

    // The result of f is wrapped as it is, so an f that returns a Maybe would give a nested one;
    // SelectMany is for that case.
    template <class F>
    auto Select(F&& f) const -> Maybe<std::decay_t<std::invoke_result_t<F, const T&>>> {
        if (!value_) return {};
        return std::invoke(std::forward<F>(f), *value_);
    }

    // f returns a Maybe; absent stays absent.
    template <class F>
    auto SelectMany(F&& f) const -> std::decay_t<std::invoke_result_t<F, const T&>> {
        if (!value_) return {};
        return std::invoke(std::forward<F>(f), *value_);
    }

    template <class P>
    Maybe Where(P&& predicate) const {
        if (value_ && std::invoke(std::forward<P>(predicate), *value_)) return *this;
        return {};
    }

    // The content, or the fallback value (or the fallback function's result) when absent.
    template <class U>
    T Or(U&& fallback) const {
        // A callable fallback runs only when the value is absent, so a costly default costs
        // nothing otherwise.
        if constexpr (std::is_invocable_v<U>) {
            return value_ ? *value_ : static_cast<T>(std::invoke(std::forward<U>(fallback)));
        } else {
            return value_ ? *value_ : static_cast<T>(std::forward<U>(fallback));
        }
    }

    // This one when present, else the other optional value.
    Maybe OrElse(const Maybe& other) const { return value_ ? *this : other; }

    template <class F>
    const Maybe& IfPresent(F&& f) const {
        if (value_) std::invoke(std::forward<F>(f), *value_);
        return *this;
    }

    template <class F>
    const Maybe& IfAbsent(F&& f) const {
        if (!value_) std::invoke(std::forward<F>(f));
        return *this;
    }

    // Both functions must return the same type, because the result type is deduced from two return
    // statements.
    template <class FP, class FA>
    auto Match(FP&& present, FA&& absent) const {
        if (value_) return std::invoke(std::forward<FP>(present), *value_);
        return std::invoke(std::forward<FA>(absent));
    }

    // Two absent values are equal; an absent one never equals a present one.
    friend bool operator==(const Maybe& a, const Maybe& b) { return a.value_ == b.value_; }

private:
    std::optional<T> value_;
};

// Decaying drops references and const, so Just(x) on a variable stores a copy of it.
template <class T>
Maybe<std::decay_t<T>> Just(T&& value) {
    return Maybe<std::decay_t<T>>(std::forward<T>(value));
}

}  // namespace Korvane
