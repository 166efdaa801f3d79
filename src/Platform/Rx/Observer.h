#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "Platform/Rx/Unit.h"

namespace Korvane::Rx {

// Receives the values of a stream, then at most one end: an error or a completion.
template <class T>
class ObserverBase {
public:
    virtual ~ObserverBase() = default;
    virtual void OnNext(const T& value) = 0;
    virtual void OnError(const std::exception_ptr& error) = 0;
    virtual void OnCompleted() = 0;
};

// Called with every error that reaches a subscriber that gave no error handler. The host logs it; tests
// make it fail the test. It is never silently dropped. Setting one gives back the one it replaced, so that a
// caller can put it back.
using UnhandledErrorHandler = std::function<void(const std::exception_ptr&)>;
UnhandledErrorHandler SetUnhandledErrorHandler(UnhandledErrorHandler handler);
void ReportUnhandledError(const std::exception_ptr& error);

namespace detail {

template <class T, class N, class E, class C>
class LambdaObserver final : public ObserverBase<T> {
public:
    LambdaObserver(N onNext, E onError, C onCompleted)
        : onNext_(std::move(onNext)), onError_(std::move(onError)), onCompleted_(std::move(onCompleted)) {}
    void OnNext(const T& value) override { onNext_(value); }
    void OnError(const std::exception_ptr& error) override { onError_(error); }
    void OnCompleted() override { onCompleted_(); }

private:
    N onNext_;
    E onError_;
    C onCompleted_;
};

struct NoOp {
    template <class... A>
    void operator()(const A&...) const {}
};

struct ReportError {
    void operator()(const std::exception_ptr& error) const { ReportUnhandledError(error); }
};

// Lets a value handler of a stream of units take no argument.
template <class T, class F>
auto AdaptOnNext(F&& f) {
    if constexpr (std::is_invocable_v<F&, const T&>) {
        return std::forward<F>(f);
    } else {
        static_assert(std::is_invocable_v<F&>, "the value handler must take the value or nothing");
        return [g = std::forward<F>(f)](const T&) mutable { g(); };
    }
}

}  // namespace detail

// A handle on an observer; copies share it. Subjects convert to it.
template <class T>
class Observer {
public:
    using ValueType = T;

    Observer() = default;
    Observer(std::shared_ptr<ObserverBase<T>> impl) : impl_(std::move(impl)) {}

    template <class N, class E = detail::ReportError, class C = detail::NoOp>
    static Observer Create(N onNext, E onError = {}, C onCompleted = {}) {
        auto next = detail::AdaptOnNext<T>(std::move(onNext));
        return Observer(std::make_shared<detail::LambdaObserver<T, decltype(next), E, C>>(
            std::move(next), std::move(onError), std::move(onCompleted)));
    }

    void OnNext(const T& value) const { impl_->OnNext(value); }
    void OnError(const std::exception_ptr& error) const { impl_->OnError(error); }
    void OnCompleted() const { impl_->OnCompleted(); }

    explicit operator bool() const { return static_cast<bool>(impl_); }
    ObserverBase<T>* Get() const { return impl_.get(); }
    const std::shared_ptr<ObserverBase<T>>& Impl() const { return impl_; }

private:
    std::shared_ptr<ObserverBase<T>> impl_;
};

namespace detail {

// The observer of an operator's internal subscription, made from lambdas.
template <class T, class N, class E, class C>
Observer<T> MakeObserver(N onNext, E onError, C onCompleted) {
    return Observer<T>(
        std::make_shared<LambdaObserver<T, N, E, C>>(std::move(onNext), std::move(onError), std::move(onCompleted)));
}

}  // namespace detail

}  // namespace Korvane::Rx
