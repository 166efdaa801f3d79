#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "Platform/Rx/Rx.h"

namespace Korvane::Reactive::detail {

// Runs the fallback stream for an observer. The fallback is subscribed apart from the result's subscription:
// once started it runs to its end even when the result is disposed, but nothing reaches the observer after
// that disposal.
template <class T, class F>
void SubscribeFallback(F& other, const Rx::Observer<T>& down, const Rx::Lifetime& life) {
    Rx::Observable<T> fallback;
    try {
        fallback = other();
    } catch (...) {
        down.OnError(std::current_exception());
        return;
    }
    auto own = std::make_shared<Rx::detail::CompositeState>();
    // The observer keeps `own` alive for as long as the fallback holds it, and releases it at the end.
    fallback.SubscribeRaw(Rx::detail::MakeObserver<T>(
                              [down, life](const T& v) {
                                  if (!life->IsDone()) down.OnNext(v);
                              },
                              [down, life, own](const std::exception_ptr& e) {
                                  if (!life->IsDone()) down.OnError(e);
                                  own->Dispose();
                              },
                              [down, life, own] {
                                  if (!life->IsDone()) down.OnCompleted();
                                  own->Dispose();
                              }),
                          own);
}

// The first value of `source`, then completion. An empty completion (when `switchOnEmpty`) or an error for
// which `switchOnError` holds hands the observer over to the stream that `other` returns; `other` is called
// at most once per subscription, and only then.
template <class T, class F, class P>
Rx::Observable<T> FirstValueOr(Rx::Observable<T> source, F other, bool switchOnEmpty, P switchOnError) {
    return Rx::detail::MakeObservable<T>(
        [source = std::move(source), other = std::move(other), switchOnEmpty, switchOnError = std::move(switchOnError)](
            const Rx::Observer<T>& down, const Rx::Lifetime& life) {
            struct State {
                bool ended = false;  // a value, an end or a switch has been seen
                F other;
                P switchOnError;
            };
            auto s = std::make_shared<State>(State{false, other, switchOnError});
            auto upstream = Rx::detail::ChildLifetime(life);
            source.SubscribeRaw(Rx::detail::MakeObserver<T>(
                                    [down, life, upstream, s](const T& v) {
                                        if (s->ended) return;
                                        s->ended = true;
                                        Rx::detail::EndChild(life, upstream);
                                        down.OnNext(v);
                                        down.OnCompleted();
                                    },
                                    [down, life, upstream, s](const std::exception_ptr& e) {
                                        if (s->ended) return;
                                        s->ended = true;
                                        Rx::detail::EndChild(life, upstream);
                                        bool take;
                                        try {
                                            take = s->switchOnError(e);
                                        } catch (...) {
                                            down.OnError(std::current_exception());
                                            return;
                                        }
                                        if (take) {
                                            SubscribeFallback<T>(s->other, down, life);
                                        } else {
                                            down.OnError(e);
                                        }
                                    },
                                    [down, life, upstream, s, switchOnEmpty] {
                                        if (s->ended) return;
                                        s->ended = true;
                                        Rx::detail::EndChild(life, upstream);
                                        if (switchOnEmpty) {
                                            SubscribeFallback<T>(s->other, down, life);
                                        } else {
                                            down.OnCompleted();
                                        }
                                    }),
                                upstream);
        });
}

}  // namespace Korvane::Reactive::detail
