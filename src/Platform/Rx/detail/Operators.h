/*
 * Implements the stream operators as closures: subscribing to a result builds fresh state for that
 * subscription, wraps the downstream observer and subscribes the source with the wrapper. Values
 * and ends then travel down by direct calls, while the lifetime handed to the source lets the
 * subscription be ended from below. Where one source must end before the rest, it gets a child
 * lifetime of its own. A throw from a mapping function, predicate or accumulator becomes a stream
 * error. The sharing operators push through a subject made when the operator is called, and Delay,
 * ObserveOn, Timer and Interval hand their deliveries to a scheduler.
 */
#pragma once

// Definitions of the operators declared in Observable.h.

#include <map>

#include "Platform/Rx/Observable.h"
#include "Platform/Rx/Subject.h"

namespace Korvane::Rx {

namespace detail {

// The returned closure holds its own copy of the observer, so it stays usable after the
// subscribing function that made it has returned.
inline auto ForwardError(const auto& down) {
    return [down](const std::exception_ptr& e) { down.OnError(e); };
}
// For operators with nothing left to do at the end; those that hold values back or count sources
// have a completion handler of their own.
inline auto ForwardCompleted(const auto& down) {
    return [down] { down.OnCompleted(); };
}

// Passes on what a caller's function returns; a throw ends the stream with that error instead.
template <class R, class F>
void EmitResult(const Observer<R>& down, F&& call) {
    // An optional lets R be a type without a default constructor and gives the result a place that
    // outlives the try block.
    std::optional<R> result;
    try {
        result.emplace(call());
    } catch (...) {
        down.OnError(std::current_exception());
        return;
    }
    // Delivered outside the try block, so that a throw from the observer's own handler is not
    // taken for a failure of the caller's function and sent back to that observer as an error.
    down.OnNext(*result);
}

// A caller's predicate; a throw ends the stream with that error and gives no answer.
template <class D, class P>
std::optional<bool> Evaluate(const D& down, P&& predicate) {
    // The answer has three states: true, false, and nullopt for a throw whose error has already
    // been sent down. A caller that gets nullopt must return without sending anything more.
    try {
        return static_cast<bool>(predicate());
    } catch (...) {
        down.OnError(std::current_exception());
        return std::nullopt;
    }
}

// The state of one subscription to a Concat or Repeat stream, shared by the handlers of its
// successive sources. Concat moves through the list with index, Repeat counts with remaining, and
// the flags subscribing and again let ConcatNext loop where it would otherwise call itself.
template <class T>
struct ConcatState {
    std::vector<Observable<T>> sources;
    std::size_t index = 0;
    std::int64_t remaining = -1;  // for Repeat: -1 forever
    bool repeat = false;
    bool subscribing = false;
    bool again = false;
    Observer<T> down;
    Lifetime lifetime;
};

// Subscribes the next source; a source that ends during its own subscription does not nest another one
// (the loop takes it), so long synchronous chains never grow the stack.
template <class T>
void ConcatNext(const std::shared_ptr<ConcatState<T>>& s) {
    // A source that ends inside the SubscribeRaw call below comes back here while subscribing is
    // still true: again is set, and the loop takes the next source once SubscribeRaw has returned.
    // A source that ends later finds subscribing false and starts the loop itself.
    if (s->subscribing) {
        s->again = true;
        return;
    }
    s->subscribing = true;
    do {
        // Cleared before each subscription, since only a completion that arrives during that
        // subscription may cause another round.
        s->again = false;
        // The observer may have ended the stream during the previous source; no further source is
        // started then.
        if (s->lifetime->IsDone()) break;
        Observable<T> next;
        if (s->repeat) {
            // Repeat(3) subscribes with remaining at 3, 2 and 1 and completes when it comes back
            // with 0; Repeat(0) completes without subscribing at all.
            if (s->remaining == 0) {
                Observer<T>(s->down).OnCompleted();
                break;
            }
            // The forever value -1 is neither 0 nor positive, so it is not lowered and the
            // completion above is never reached.
            if (s->remaining > 0) --s->remaining;
            // Repeat keeps its one source at the front of the list, so the list must not be empty
            // here.
            next = s->sources.front();
        } else {
            if (s->index >= s->sources.size()) {
                Observer<T>(s->down).OnCompleted();
                break;
            }
            // The index moves on before the subscription, so a completion during it leads to the
            // next source. With two sources it goes 0, 1, 2, and 2 ends the stream; an empty list
            // completes at once.
            next = s->sources[s->index++];
        }
        // Each source gets its own child, so that its end releases only that source and the
        // stream's lifetime stays open for the next one.
        auto child = ChildLifetime(s->lifetime);
        // Calls go through a copy of `down`: ending the subscription during a call clears s->down.
        next.SubscribeRaw(MakeObserver<T>([s](const T& v) { Observer<T>(s->down).OnNext(v); },
                                          [s](const std::exception_ptr& e) { Observer<T>(s->down).OnError(e); },
                                          [s, child] {
                                              // The finished source is released before the next
                                              // one is subscribed. Only a completion gets here: an
                                              // error goes straight down, so the sources after a
                                              // failed one are not subscribed.
                                              EndChild(s->lifetime, child);
                                              ConcatNext(s);
                                          }),
                          child);
    } while (s->again);
    s->subscribing = false;
}

// Backs both Concat and Repeat; count is read only when repeat is true. The list is copied into a
// new state for each subscription, so two observers walk through the sources independently.
template <class T>
Observable<T> ConcatOrRepeat(std::vector<Observable<T>> sources, bool repeat, std::int64_t count) {
    return MakeObservable<T>(
        [sources = std::move(sources), repeat, count](const Observer<T>& down, const Lifetime& life) {
            auto s = std::make_shared<ConcatState<T>>();
            s->sources = sources;
            s->repeat = repeat;
            s->remaining = count;
            s->down = down;
            s->lifetime = life;
            // The state refers to the lifetime, which may refer back to the state; ending it breaks that.
            life->Add(std::make_shared<ActionState>([weak = std::weak_ptr<ConcatState<T>>(s)] {
                if (auto state = weak.lock()) state->down = {};
            }));
            // Started only after the clean-up action is in place, because a source may end the
            // whole stream during its own subscription.
            ConcatNext(s);
        });
}

}  // namespace detail

// ---- combining -------------------------------------------------------------------------------------------

template <class T>
Observable<T> Observable<T>::Merge(std::vector<Observable<T>> sources) {
    return detail::MakeObservable<T>([sources = std::move(sources)](const Observer<T>& down, const Lifetime& life) {
        // Without a source there is no completion handler to bring the count below to 0, so the
        // end has to be sent here.
        if (sources.empty()) {
            down.OnCompleted();
            return;
        }
        // Counts the sources that have not completed. It starts at the full number, because with a
        // count raised per subscription a first source that completes during SubscribeRaw would
        // bring it to 0 and end the stream before the second one is subscribed.
        auto active = std::make_shared<std::size_t>(sources.size());
        for (const auto& source : sources) {
            // The observer can end the stream while an earlier source delivers during its
            // subscription; the remaining sources are then left alone.
            if (life->IsDone()) return;
            auto child = detail::ChildLifetime(life);
            source.SubscribeRaw(
                detail::MakeObserver<T>([down](const T& v) { down.OnNext(v); }, detail::ForwardError(down),
                                        [down, active, life, child] {
                                            detail::EndChild(life, child);
                                            // With three sources the count goes 3, 2, 1, 0, and
                                            // only the last completion is passed on. An error
                                            // takes the other handler and goes down at once,
                                            // whatever the count.
                                            if (--*active == 0) down.OnCompleted();
                                        }),
                child);
        }
    });
}

template <class T>
Observable<T> Observable<T>::Concat(std::vector<Observable<T>> sources) {
    return detail::ConcatOrRepeat<T>(std::move(sources), false, -1);
}

// Mirrors whichever source delivers first. An error or a completion counts as a delivery too, so a
// source that completes without a value can win and leave the result empty.
template <class T>
Observable<T> Observable<T>::Amb(std::vector<Observable<T>> sources) {
    return detail::MakeObservable<T>([sources = std::move(sources)](const Observer<T>& down, const Lifetime& life) {
        if (sources.empty()) {
            down.OnCompleted();
            return;
        }
        struct State {
            std::vector<Lifetime> children;
            // -1 while the race is open, then the index of the winner, which does not change
            // again.
            int winner = -1;
        };
        auto s = std::make_shared<State>();
        // All children are made before the first subscription: a source that delivers while being
        // subscribed makes claim walk the whole list, and the sources not yet subscribed must be
        // in it.
        for (std::size_t i = 0; i < sources.size(); ++i) s->children.push_back(detail::ChildLifetime(life));
        // The first source to deliver anything wins; the others are released.
        auto claim = [s, life](int i) {
            if (s->winner == -1) {
                // Recorded before the losers are released, so a loser that delivers something
                // while it is being released finds the race decided.
                s->winner = i;
                for (int j = 0; j < static_cast<int>(s->children.size()); ++j) {
                    if (j != i) detail::EndChild(life, s->children[j]);
                }
            }
            return s->winner == i;
        };
        for (std::size_t i = 0; i < sources.size(); ++i) {
            // A source that delivered during its subscription has already won, so the later ones
            // are not subscribed at all.
            if (life->IsDone() || s->winner != -1) break;
            const int index = static_cast<int>(i);
            sources[i].SubscribeRaw(detail::MakeObserver<T>(
                                        [down, claim, index](const T& v) {
                                            if (claim(index)) down.OnNext(v);
                                        },
                                        [down, claim, index](const std::exception_ptr& e) {
                                            if (claim(index)) down.OnError(e);
                                        },
                                        [down, claim, index] {
                                            if (claim(index)) down.OnCompleted();
                                        }),
                                    s->children[i]);
        }
    });
}

// Follows only the newest inner stream. Each inner one gets a number that its handlers compare
// with latest, so a value or completion that still arrives from a replaced one is ignored. With A
// numbered 1 and B numbered 2, A's values fail the test as soon as B has arrived.
template <class T>
auto Observable<T>::Switch() const requires detail::IsObservable<T>::value {
    using U = typename T::ValueType;
    return detail::MakeObservable<U>([src = *this](const Observer<U>& down, const Lifetime& life) {
        struct State {
            std::uint64_t latest = 0;
            Lifetime current;
            bool outerDone = false;
        };
        auto s = std::make_shared<State>();
        auto outer = detail::ChildLifetime(life);
        src.SubscribeRaw(detail::MakeObserver<T>(
                             [down, life, s](const T& inner) {
                                 // Raised before the old inner stream is ended, so any value it
                                 // sends while ending is already out of date.
                                 const std::uint64_t id = ++s->latest;
                                 if (s->current) detail::EndChild(life, s->current);
                                 auto child = detail::ChildLifetime(life);
                                 // Set before subscribing, since an inner stream that completes
                                 // during SubscribeRaw clears it. Set afterwards, it would bring
                                 // back a finished stream, and the outer end would wait for that
                                 // one forever.
                                 s->current = child;
                                 inner.SubscribeRaw(detail::MakeObserver<U>(
                                                        [down, s, id](const U& v) {
                                                            if (s->latest == id) down.OnNext(v);
                                                        },
                                                        detail::ForwardError(down),
                                                        [down, s, id, life, child] {
                                                            detail::EndChild(life, child);
                                                            if (s->latest != id) return;
                                                            s->current = nullptr;
                                                            // The result ends when both the outer stream and the
                                                            // current inner one have ended, and the later of the
                                                            // two sends the completion. Here the inner one came
                                                            // last.
                                                            if (s->outerDone) down.OnCompleted();
                                                        }),
                                                    child);
                             },
                             detail::ForwardError(down),
                             [down, s, life, outer] {
                                 detail::EndChild(life, outer);
                                 s->outerDone = true;
                                 // If current is set, an inner stream is still running and its
                                 // completion will end the result.
                                 if (!s->current) down.OnCompleted();
                             }),
                         outer);
    });
}

// Pairs the values of the two streams by position: left 1, 2, 3 against right a, b gives f(1, a)
// and f(2, b). At most one of the two queues holds values at a time, because an arriving value is
// stored only when the other side has none waiting.
template <class T>
template <class U, class F>
auto Observable<T>::Zip(const Observable<U>& other, F f) const
    -> Observable<std::decay_t<std::invoke_result_t<F&, const T&, const U&>>> {
    using R = std::decay_t<std::invoke_result_t<F&, const T&, const U&>>;
    return detail::MakeObservable<R>([a = *this, b = other, f = std::move(f)](const Observer<R>& down,
                                                                              const Lifetime& life) {
        struct State {
            std::deque<T> left;
            std::deque<U> right;
            bool leftDone = false;
            bool rightDone = false;
            F f;
        };
        // The function lives in the shared state, so both handlers call the same object, and data
        // it keeps carries over whichever side completes a pair.
        auto s = std::make_shared<State>(State{{}, {}, false, false, f});
        auto emit = [down, s](const T& x, const U& y) { detail::EmitResult(down, [&] { return s->f(x, y); }); };
        // A value pairs with the oldest unpaired one of the other side or waits for one; an ended side with
        // nothing left to pair ends the zip.
        auto arrive = [down](const auto& value, auto& mine, auto& theirs, bool theirsDone, auto&& pair) {
            if (!theirs.empty()) {
                // Taken off the queue before the function runs and its result is delivered, so a
                // value pushed from inside that delivery pairs with the next waiting one and not
                // with this one again.
                auto other = std::move(theirs.front());
                theirs.pop_front();
                pair(value, other);
                // The other side has ended and this was its last waiting value, so no later value
                // can find a partner. With left 1, 2 and its end, then right a, b, the completion
                // follows the second pair.
                if (theirsDone && theirs.empty()) down.OnCompleted();
            } else if (!theirsDone) {
                // Stored only while the other side can still send a partner; otherwise the value
                // is dropped, since nothing would ever take it off the queue.
                mine.push_back(value);
            }
        };
        a.SubscribeRaw(detail::MakeObserver<T>(
                           [s, emit, arrive](const T& x) {
                               arrive(x, s->left, s->right, s->rightDone, [&](const T& l, const U& r) { emit(l, r); });
                           },
                           detail::ForwardError(down),
                           [down, s] {
                               s->leftDone = true;
                               // Left values that still wait can be paired with later right ones.
                               // The end is then held back until arrive has used up the last of
                               // them.
                               if (s->left.empty()) down.OnCompleted();
                           }),
                       life);
        b.SubscribeRaw(detail::MakeObserver<U>(
                           [s, emit, arrive](const U& y) {
                               // The sides are swapped in this call, so the lambda turns the pair
                               // round again: the caller's function gets the left value first in
                               // both cases.
                               arrive(y, s->right, s->left, s->leftDone, [&](const U& r, const T& l) { emit(l, r); });
                           },
                           detail::ForwardError(down),
                           [down, s] {
                               s->rightDone = true;
                               if (s->right.empty()) down.OnCompleted();
                           }),
                       life);
    });
}

// Emits the function of the newest value of each side whenever one changes, once both have one.
// Left 1, right 10, left 2 gives f(1, 10) and f(2, 10); a left value before the first right one
// emits nothing but is kept.
template <class T>
template <class U, class F>
auto Observable<T>::CombineLatest(const Observable<U>& other, F f) const
    -> Observable<std::decay_t<std::invoke_result_t<F&, const T&, const U&>>> {
    using R = std::decay_t<std::invoke_result_t<F&, const T&, const U&>>;
    return detail::MakeObservable<R>(
        [a = *this, b = other, f = std::move(f)](const Observer<R>& down, const Lifetime& life) {
            struct State {
                std::optional<T> left;
                std::optional<U> right;
                bool leftDone = false;
                bool rightDone = false;
                F f;
            };
            auto s = std::make_shared<State>(State{{}, {}, false, false, f});
            auto emit = [down, s] {
                if (s->left && s->right) detail::EmitResult(down, [&] { return s->f(*s->left, *s->right); });
            };
            // Ends when both sides have ended, or when one ends without ever having had a value.
            auto ended = [down, s](bool leftSide) {
                if (leftSide) {
                    s->leftDone = true;
                    // Without a left value no pair can ever form, so there is nothing to wait for.
                    // Otherwise the last left value stays in use until the right side ends too.
                    if (!s->left || s->rightDone) down.OnCompleted();
                } else {
                    s->rightDone = true;
                    if (!s->right || s->leftDone) down.OnCompleted();
                }
            };
            // The left side is subscribed first. If it delivers 1, 2, 3 during its subscription
            // and the right side then delivers 10, the only result is f(3, 10).
            a.SubscribeRaw(detail::MakeObserver<T>(
                               [s, emit](const T& x) {
                                   s->left = x;
                                   emit();
                               },
                               detail::ForwardError(down), [ended] { ended(true); }),
                           life);
            b.SubscribeRaw(detail::MakeObserver<U>(
                               [s, emit](const U& y) {
                                   s->right = y;
                                   emit();
                               },
                               detail::ForwardError(down), [ended] { ended(false); }),
                           life);
        });
}

// Only this stream's values cause output; those of the other one just replace the stored value.
// Values that come before the other side has delivered are dropped, not queued: x1, y1, x2, y2, x3
// gives f(x2, y1) and f(x3, y2).
template <class T>
template <class U, class F>
auto Observable<T>::WithLatestFrom(const Observable<U>& other, F f) const
    -> Observable<std::decay_t<std::invoke_result_t<F&, const T&, const U&>>> {
    using R = std::decay_t<std::invoke_result_t<F&, const T&, const U&>>;
    return detail::MakeObservable<R>(
        [a = *this, b = other, f = std::move(f)](const Observer<R>& down, const Lifetime& life) {
            auto latest = std::make_shared<std::optional<U>>();
            // The other side is subscribed first; its end leaves its last value in force.
            auto otherLife = detail::ChildLifetime(life);
            // In this order a value that the other side delivers while being subscribed is already
            // there for this stream's first one. An error of the other side is passed on, while
            // its completion only releases its own child.
            b.SubscribeRaw(detail::MakeObserver<U>([latest](const U& y) { *latest = y; }, detail::ForwardError(down),
                                                   [life, otherLife] { detail::EndChild(life, otherLife); }),
                           otherLife);
            a.SubscribeRaw(detail::MakeObserver<T>(
                               [down, latest, f](const T& x) mutable {
                                   if (*latest) detail::EmitResult(down, [&] { return f(x, **latest); });
                               },
                               detail::ForwardError(down), detail::ForwardCompleted(down)),
                           life);
        });
}

// ---- transforming and filtering --------------------------------------------------------------------------

template <class T>
template <class F>
auto Observable<T>::Select(F f) const -> Observable<detail::ResultOf<F, T>> {
    using R = detail::ResultOf<F, T>;
    // The function is copied into each subscription's handler, so data it holds by value is not
    // shared between observers.
    return detail::MakeObservable<R>([src = *this, f = std::move(f)](const Observer<R>& down, const Lifetime& life) {
        src.SubscribeRaw(
            detail::MakeObserver<T>([down, f](const T& v) mutable { detail::EmitResult(down, [&] { return f(v); }); },
                                    detail::ForwardError(down), detail::ForwardCompleted(down)),
            life);
    });
}

template <class T>
template <class P>
Observable<T> Observable<T>::Where(P predicate) const {
    return detail::MakeObservable<T>(
        [src = *this, predicate = std::move(predicate)](const Observer<T>& down, const Lifetime& life) {
            src.SubscribeRaw(detail::MakeObserver<T>(
                                 [down, predicate](const T& v) mutable {
                                     const auto pass = detail::Evaluate(down, [&] { return predicate(v); });
                                     // An empty answer means that the predicate threw and the
                                     // error has been sent, so it must not count as a pass.
                                     if (pass && *pass) down.OnNext(v);
                                 },
                                 detail::ForwardError(down), detail::ForwardCompleted(down)),
                             life);
        });
}

// Emits each step of a running fold but not the seed itself: seed 0 with addition over 1, 2, 3
// gives 1, 3, 6, and an empty source gives just its end. The seed is copied into each
// subscription, so a second observer starts from it again.
template <class T>
template <class A, class F>
Observable<A> Observable<T>::Scan(A seed, F accumulator) const {
    return detail::MakeObservable<A>([src = *this, seed = std::move(seed), f = std::move(accumulator)](
                                         const Observer<A>& down, const Lifetime& life) {
        src.SubscribeRaw(detail::MakeObserver<T>(
                             [down, f, acc = seed](const T& v) mutable {
                                 try {
                                     acc = f(acc, v);
                                 } catch (...) {
                                     down.OnError(std::current_exception());
                                     return;
                                 }
                                 // Kept out of the try block for the same reason as in EmitResult:
                                 // a throw from the observer is not the accumulator's failure.
                                 down.OnNext(acc);
                             },
                             detail::ForwardError(down), detail::ForwardCompleted(down)),
                         life);
    });
}

// The first value serves as the seed and is emitted as it is, without a call to the accumulator:
// 1, 2, 3 with addition gives 1, 3, 6 from two calls.
template <class T>
template <class F>
Observable<T> Observable<T>::Scan(F accumulator) const {
    return detail::MakeObservable<T>(
        [src = *this, f = std::move(accumulator)](const Observer<T>& down, const Lifetime& life) {
            src.SubscribeRaw(detail::MakeObserver<T>(
                                 [down, f, acc = std::optional<T>()](const T& v) mutable {
                                     try {
                                         if (acc) {
                                             acc = f(*acc, v);
                                         } else {
                                             acc = v;
                                         }
                                     } catch (...) {
                                         down.OnError(std::current_exception());
                                         return;
                                     }
                                     down.OnNext(*acc);
                                 },
                                 detail::ForwardError(down), detail::ForwardCompleted(down)),
                             life);
        });
}

// Subscribes an inner stream for each value and passes on what they deliver as it comes, so the
// results of different inner streams can interleave. Unlike in Switch, a new inner stream leaves
// the earlier ones running.
template <class T>
template <class F>
auto Observable<T>::SelectMany(F f) const -> Observable<typename detail::ResultOf<F, T>::ValueType> {
    using Inner = detail::ResultOf<F, T>;
    using R = typename Inner::ValueType;
    return detail::MakeObservable<R>([src = *this, f = std::move(f)](const Observer<R>& down, const Lifetime& life) {
        // The outer stream's own 1 keeps the count above 0 while more values may come. Two values
        // raise it to 3, and the two inner completions and the outer one, in whatever order, bring
        // it to 0.
        auto active = std::make_shared<std::size_t>(1);  // the outer stream and each running inner one
        auto outer = detail::ChildLifetime(life);
        src.SubscribeRaw(detail::MakeObserver<T>(
                             [down, f, life, active](const T& v) mutable {
                                 std::optional<Inner> inner;
                                 try {
                                     // The function runs before a child is made or counted, so a
                                     // throw leaves nothing to undo.
                                     inner.emplace(f(v));
                                 } catch (...) {
                                     down.OnError(std::current_exception());
                                     return;
                                 }
                                 auto child = detail::ChildLifetime(life);
                                 // Raised before subscribing, because an inner stream that
                                 // completes during SubscribeRaw lowers it again.
                                 ++*active;
                                 inner->SubscribeRaw(detail::MakeObserver<R>([down](const R& r) { down.OnNext(r); },
                                                                             detail::ForwardError(down),
                                                                             [down, life, child, active] {
                                                                                 detail::EndChild(life, child);
                                                                                 if (--*active == 0) down.OnCompleted();
                                                                             }),
                                                     child);
                             },
                             detail::ForwardError(down),
                             [down, active, life, outer] {
                                 // Ends only the outer stream's child; the inner streams have
                                 // children of their own under life and go on.
                                 detail::EndChild(life, outer);
                                 if (--*active == 0) down.OnCompleted();
                             }),
                         outer);
    });
}

// The values are converted to T and stored once, when the operator is called. Each subscription
// delivers them in the order given before it subscribes the source.
template <class T>
template <class... Vs>
Observable<T> Observable<T>::StartWith(Vs... values) const {
    std::vector<T> first{T(std::move(values))...};
    return detail::MakeObservable<T>(
        [src = *this, first = std::move(first)](const Observer<T>& down, const Lifetime& life) {
            for (const auto& v : first) {
                // The observer may end the stream on an early value; the rest are then not
                // delivered and the source is not subscribed.
                if (life->IsDone()) return;
                down.OnNext(v);
            }
            src.SubscribeRaw(down, life);
        });
}

// Take(2) over a, b, c gives a, b and the end: remaining goes 2, 1, 0, the completion is sent
// right after b, and c is stopped by the first test.
template <class T>
Observable<T> Observable<T>::Take(std::int64_t count) const {
    return detail::MakeObservable<T>([src = *this, count](const Observer<T>& down, const Lifetime& life) {
        // The value handler completes only after a value has lowered the count to 0, so a count
        // that starts at 0 or below has to end here. The source is not subscribed at all.
        if (count <= 0) {
            down.OnCompleted();
            return;
        }
        // Shared by the handlers: once it has completed itself, the source's own end is not passed on again.
        auto remaining = std::make_shared<std::int64_t>(count);
        src.SubscribeRaw(detail::MakeObserver<T>(
                             [down, remaining](const T& v) {
                                 if (*remaining <= 0) return;
                                 // Lowered before the delivery, so a source that ends from inside
                                 // the handler of the last value finds 0 and its end is dropped;
                                 // the completion two lines down is sent in its place.
                                 --*remaining;
                                 down.OnNext(v);
                                 if (*remaining == 0) down.OnCompleted();
                             },
                             [down, remaining](const std::exception_ptr& e) {
                                 if (*remaining > 0) down.OnError(e);
                             },
                             [down, remaining] {
                                 if (*remaining > 0) down.OnCompleted();
                             }),
                         life);
    });
}

// Passes values on until the predicate first fails. The failing value is not delivered, and later
// ones are not even tested: with v < 3 the values 1, 2, 3, 1 give 1, 2 and the end.
template <class T>
template <class P>
Observable<T> Observable<T>::TakeWhile(P predicate) const {
    return detail::MakeObservable<T>(
        [src = *this, predicate = std::move(predicate)](const Observer<T>& down, const Lifetime& life) {
            // Shared by the handlers: once it has ended itself, the source's own end is not passed on again.
            auto open = std::make_shared<bool>(true);
            src.SubscribeRaw(detail::MakeObserver<T>(
                                 [down, predicate, open](const T& v) {
                                     if (!*open) return;
                                     const auto pass = detail::Evaluate(down, [&] { return predicate(v); });
                                     // The predicate threw and Evaluate has sent the error, so
                                     // only the flag is left to close; a completion here would be
                                     // a second end.
                                     if (!pass) {
                                         *open = false;
                                         return;
                                     }
                                     if (*pass) {
                                         down.OnNext(v);
                                     } else {
                                         *open = false;
                                         down.OnCompleted();
                                     }
                                 },
                                 [down, open](const std::exception_ptr& e) {
                                     if (*open) down.OnError(e);
                                 },
                                 [down, open] {
                                     if (*open) down.OnCompleted();
                                 }),
                             life);
        });
}

template <class T>
template <class U>
Observable<T> Observable<T>::TakeUntil(const Observable<U>& other) const {
    return detail::MakeObservable<T>([src = *this, other](const Observer<T>& down, const Lifetime& life) {
        // A value or the end of the other stream ends this one.
        auto otherLife = detail::ChildLifetime(life);
        // Subscribed ahead of the source, so a signal delivered during this subscription reaches
        // the observer before any value of the source. An error of the other stream is passed on
        // as an error, not turned into a completion.
        other.SubscribeRaw(detail::MakeObserver<U>([down](const U&) { down.OnCompleted(); }, detail::ForwardError(down),
                                                   [down] { down.OnCompleted(); }),
                           otherLife);
        src.SubscribeRaw(down, life);
    });
}

// Skip(2) over a, b, c gives c, as remaining goes 2, 1, 0; a zero or negative count passes
// everything. Only the value handler uses the counter, so it can live in the closure, where Take
// needs a shared one.
template <class T>
Observable<T> Observable<T>::Skip(std::int64_t count) const {
    return detail::MakeObservable<T>([src = *this, count](const Observer<T>& down, const Lifetime& life) {
        src.SubscribeRaw(detail::MakeObserver<T>(
                             [down, remaining = count](const T& v) mutable {
                                 if (remaining > 0) {
                                     --remaining;
                                     return;
                                 }
                                 down.OnNext(v);
                             },
                             detail::ForwardError(down), detail::ForwardCompleted(down)),
                         life);
    });
}

// Once the predicate has failed it is not called again, and the failing value is the first one
// delivered: with v < 3 the values 1, 3, 1 give 3, 1.
template <class T>
template <class P>
Observable<T> Observable<T>::SkipWhile(P predicate) const {
    return detail::MakeObservable<T>(
        [src = *this, predicate = std::move(predicate)](const Observer<T>& down, const Lifetime& life) {
            src.SubscribeRaw(detail::MakeObserver<T>(
                                 [down, predicate, skipping = true](const T& v) mutable {
                                     if (skipping) {
                                         const auto skip = detail::Evaluate(down, [&] { return predicate(v); });
                                         // The predicate threw and the error has been sent, so the
                                         // value must not follow it.
                                         if (!skip) return;
                                         skipping = *skip;
                                         if (skipping) return;
                                     }
                                     down.OnNext(v);
                                 },
                                 detail::ForwardError(down), detail::ForwardCompleted(down)),
                             life);
        });
}

// Values 1, 2, 3 give (1, 2) and (2, 3); a source with fewer than two values gives only its end.
template <class T>
Observable<std::pair<T, T>> Observable<T>::Pairwise() const {
    using P = std::pair<T, T>;
    return detail::MakeObservable<P>([src = *this](const Observer<P>& down, const Lifetime& life) {
        src.SubscribeRaw(detail::MakeObserver<T>(
                             [down, previous = std::optional<T>()](const T& v) mutable {
                                 if (previous) {
                                     P pair{*previous, v};
                                     // Updated before the delivery, so a value pushed from inside
                                     // it is paired with v. The pair holds copies and is not
                                     // affected.
                                     previous = v;
                                     down.OnNext(pair);
                                 } else {
                                     previous = v;
                                 }
                             },
                             detail::ForwardError(down), detail::ForwardCompleted(down)),
                         life);
    });
}

// Compares with the last delivered value only, so an older one can return: 1, 1, 2, 1 gives 1, 2,
// 1. T needs an equality operator.
template <class T>
Observable<T> Observable<T>::DistinctUntilChanged() const {
    return detail::MakeObservable<T>([src = *this](const Observer<T>& down, const Lifetime& life) {
        src.SubscribeRaw(detail::MakeObserver<T>(
                             [down, previous = std::optional<T>()](const T& v) mutable {
                                 if (previous && *previous == v) return;
                                 // Stored before the delivery, so the same value pushed again from
                                 // inside it is dropped.
                                 previous = v;
                                 down.OnNext(v);
                             },
                             detail::ForwardError(down), detail::ForwardCompleted(down)),
                         life);
    });
}

template <class T>
template <class N>
Observable<T> Observable<T>::Do(N onNext) const {
    // Only values are watched; the error and the completion pass with hooks that do nothing.
    return Do(std::move(onNext), detail::NoOp{}, detail::NoOp{});
}

// Calls the matching hook ahead of the observer for each event and passes the event on unchanged
// if the hook returns.
template <class T>
template <class N, class E, class C>
Observable<T> Observable<T>::Do(N onNext, E onError, C onCompleted) const {
    auto next = detail::AdaptOnNext<T>(std::move(onNext));
    return detail::MakeObservable<T>(
        [src = *this, next = std::move(next), onError = std::move(onError), onCompleted = std::move(onCompleted)](
            const Observer<T>& down, const Lifetime& life) {
            src.SubscribeRaw(detail::MakeObserver<T>(
                                 [down, next](const T& v) mutable {
                                     try {
                                         next(v);
                                     } catch (...) {
                                         // The value whose hook threw is not delivered; the error
                                         // takes its place and ends the stream.
                                         down.OnError(std::current_exception());
                                         return;
                                     }
                                     down.OnNext(v);
                                 },
                                 [down, onError](const std::exception_ptr& e) mutable {
                                     try {
                                         onError(e);
                                     } catch (...) {
                                         // The hook's own error replaces the one that came from
                                         // the source, so the observer gets one error and not two.
                                         down.OnError(std::current_exception());
                                         return;
                                     }
                                     down.OnError(e);
                                 },
                                 [down, onCompleted]() mutable {
                                     try {
                                         onCompleted();
                                     } catch (...) {
                                         // A throw from the completion hook turns the normal end
                                         // into an error.
                                         down.OnError(std::current_exception());
                                         return;
                                     }
                                     down.OnCompleted();
                                 }),
                             life);
        });
}

namespace detail {

// The common core of Catch and CatchAll. Values and completion pass through; only an error leads
// to the handler, and the stream it returns carries on with the same observer and lifetime.
template <class T, class Handler>
Observable<T> CatchWith(const Observable<T>& src, Handler handler) {
    // handler(error) returns the fallback stream, or nothing when the error is not caught.
    return MakeObservable<T>([src, handler = std::move(handler)](const Observer<T>& down, const Lifetime& life) {
        // The source sits on a child so that it can be released alone; ending life itself would
        // leave the fallback nothing to run on.
        auto upstream = ChildLifetime(life);
        src.SubscribeRaw(MakeObserver<T>([down](const T& v) { down.OnNext(v); },
                                         [down, handler, life, upstream](const std::exception_ptr& e) mutable {
                                             // Released before the handler runs, so the failed
                                             // source and the fallback are not subscribed at the
                                             // same time.
                                             EndChild(life, upstream);
                                             std::optional<Observable<T>> fallback;
                                             try {
                                                 fallback = handler(e);
                                             } catch (...) {
                                                 // An error thrown by the handler goes down in place
                                                 // of the one it was given.
                                                 down.OnError(std::current_exception());
                                                 return;
                                             }
                                             if (fallback) {
                                                 // The fallback is subscribed with the observer
                                                 // itself, so an error of its own goes straight down
                                                 // and does not come back to this handler.
                                                 fallback->SubscribeRaw(down, life);
                                             } else {
                                                 down.OnError(e);
                                             }
                                         },
                                         [down] { down.OnCompleted(); }),
                         upstream);
    });
}

}  // namespace detail

// Handles the errors that a catch clause for E matches, derived classes included. Others give
// nullopt, which makes CatchWith pass on the original error.
template <class T>
template <class E, class F>
Observable<T> Observable<T>::Catch(F handler) const {
    return detail::CatchWith<T>(
        *this, [handler = std::move(handler)](const std::exception_ptr& e) mutable -> std::optional<Observable<T>> {
            try {
                // An exception_ptr does not show the type of what it holds, so the error is thrown
                // again to let the catch clauses sort it.
                std::rethrow_exception(e);
            } catch (const E& error) {
                // A throw from the caller's handler is not caught by the clause below, which
                // covers only the try block. It leaves this lambda, and CatchWith sends it down.
                return Observable<T>(handler(error));
            } catch (...) {
                return std::nullopt;
            }
        });
}

// Does not look at the type of the error and never returns nullopt, so an error leads to a
// fallback unless the handler itself throws.
template <class T>
template <class F>
Observable<T> Observable<T>::CatchAll(F handler) const {
    return detail::CatchWith<T>(
        *this, [handler = std::move(handler)](const std::exception_ptr& e) mutable -> std::optional<Observable<T>> {
            return Observable<T>(handler(e));
        });
}

// The action hangs on the child lifetime that carries the source, so one mechanism covers
// completion, an error and a subscription that is ended from outside.
template <class T>
template <class F>
Observable<T> Observable<T>::Finally(F action) const {
    return detail::MakeObservable<T>(
        [src = *this, action = std::move(action)](const Observer<T>& down, const Lifetime& life) {
            auto upstream = detail::ChildLifetime(life);
            // Added before the source is subscribed, so it is in place even for a source that ends
            // during its subscription.
            upstream->Add(std::make_shared<detail::ActionState>(action));
            src.SubscribeRaw(detail::MakeObserver<T>([down](const T& v) { down.OnNext(v); },
                                                     [down, life, upstream](const std::exception_ptr& e) {
                                                         down.OnError(e);
                                                         // The end of the child sets off the action, so it
                                                         // must follow on both ending paths, after the
                                                         // observer has been told.
                                                         detail::EndChild(life, upstream);
                                                     },
                                                     [down, life, upstream] {
                                                         down.OnCompleted();
                                                         detail::EndChild(life, upstream);
                                                     }),
                             upstream);
        });
}

namespace detail {

// Emits one value when the source completes: the last value, or the fallback (or an error) without one.
template <class T>
Observable<T> LastWith(const Observable<T>& src, std::optional<T> fallback) {
    // Nothing is emitted before the source completes: 1, 2, 3 gives 3 and then the end, and a
    // source that never completes gives no value. After an error the stored value is dropped.
    return MakeObservable<T>([src, fallback](const Observer<T>& down, const Lifetime& life) {
        auto last = std::make_shared<std::optional<T>>();
        src.SubscribeRaw(MakeObserver<T>([last](const T& v) { *last = v; }, ForwardError(down),
                                         [down, last, fallback] {
                                             if (*last) {
                                                 down.OnNext(**last);
                                             } else if (fallback) {
                                                 down.OnNext(*fallback);
                                             } else {
                                                 down.OnError(std::make_exception_ptr(SequenceContainsNoElements()));
                                                 // The error is already an end; without this return a
                                                 // completion would follow it.
                                                 return;
                                             }
                                             down.OnCompleted();
                                         }),
                         life);
    });
}

// Ends the result at the first value without waiting for the source: 1, 2, 3 gives 1 and the end
// at once. A source that completes empty gives the fallback, or SequenceContainsNoElements when
// there is none.
template <class T>
Observable<T> FirstWith(const Observable<T>& src, std::optional<T> fallback) {
    return MakeObservable<T>([src, fallback](const Observer<T>& down, const Lifetime& life) {
        src.SubscribeRaw(MakeObserver<T>(
                             [down, seen = false](const T& v) mutable {
                                 if (seen) return;
                                 // Marked before the delivery, so another value pushed from inside
                                 // it is dropped.
                                 seen = true;
                                 down.OnNext(v);
                                 down.OnCompleted();
                             },
                             ForwardError(down),
                             [down, fallback] {
                                 if (fallback) {
                                     down.OnNext(*fallback);
                                     down.OnCompleted();
                                 } else {
                                     down.OnError(std::make_exception_ptr(SequenceContainsNoElements()));
                                 }
                             }),
                         life);
    });
}

}  // namespace detail

template <class T>
Observable<T> Observable<T>::LastOrDefault(T defaultValue) const {
    // The default fills the optional, and a filled optional is what keeps LastWith from reporting
    // an empty source as an error.
    return detail::LastWith<T>(*this, std::move(defaultValue));
}
template <class T>
Observable<T> Observable<T>::Last() const {
    return detail::LastWith<T>(*this, std::nullopt);
}
template <class T>
Observable<T> Observable<T>::First() const {
    return detail::FirstWith<T>(*this, std::nullopt);
}
template <class T>
Observable<T> Observable<T>::FirstOrDefault(T defaultValue) const {
    return detail::FirstWith<T>(*this, std::move(defaultValue));
}

// Passes values on as they come and adds the default only ahead of the completion of an empty
// source; an error without earlier values goes through without it.
template <class T>
Observable<T> Observable<T>::DefaultIfEmpty(T defaultValue) const {
    return detail::MakeObservable<T>([src = *this, defaultValue](const Observer<T>& down, const Lifetime& life) {
        // Shared because the value handler sets it and the completion handler reads it.
        auto seen = std::make_shared<bool>(false);
        src.SubscribeRaw(detail::MakeObserver<T>(
                             [down, seen](const T& v) {
                                 *seen = true;
                                 down.OnNext(v);
                             },
                             detail::ForwardError(down),
                             [down, seen, defaultValue] {
                                 if (!*seen) down.OnNext(defaultValue);
                                 down.OnCompleted();
                             }),
                         life);
    });
}

template <class T>
Observable<T> Observable<T>::Repeat() const {
    return detail::ConcatOrRepeat<T>({*this}, true, -1);
}
template <class T>
Observable<T> Observable<T>::Repeat(std::int64_t count) const {
    // Negative counts become 0 because ConcatState reads -1 as forever: Repeat(-1) completes at
    // once and does not run without end.
    return detail::ConcatOrRepeat<T>({*this}, true, count < 0 ? 0 : count);
}

template <class T>
Observable<T> Observable<T>::IgnoreElements() const {
    // Rejecting every value leaves only the end, so the result completes or fails when the source
    // does.
    return Where([](const T&) { return false; });
}

template <class T>
Observable<Unit> Observable<T>::AsUnit() const {
    return Select([](const T&) { return Unit{}; });
}

// Delivers one list when the source completes, an empty one if there were no values. After an
// error the values gathered so far are dropped.
template <class T>
Observable<std::vector<T>> Observable<T>::ToVector() const {
    using V = std::vector<T>;
    return detail::MakeObservable<V>([src = *this](const Observer<V>& down, const Lifetime& life) {
        auto values = std::make_shared<V>();
        src.SubscribeRaw(
            detail::MakeObserver<T>([values](const T& v) { values->push_back(v); }, detail::ForwardError(down),
                                    [down, values] {
                                        down.OnNext(*values);
                                        down.OnCompleted();
                                    }),
            life);
    });
}

// ---- sharing ---------------------------------------------------------------------------------------------

template <class T>
ConnectableObservable<T> Observable<T>::Publish() const {
    // Made once per Publish call, so the observers of the result share it. The copies handed over
    // below refer to that same subject, and the one in the last lambda lets RefCount see that the
    // source has ended and not connect again.
    Subject<T> subject;
    return ConnectableObservable<T>(*this, subject.AsObserver(), subject.AsObservable(),
                                    [subject] { return subject.IsTerminated(); });
}

// Like Publish, but an observer that joins late first gets the values pushed so far. The buffer
// has no practical limit, so it grows with each value for as long as the subject lives.
template <class T>
ConnectableObservable<T> Observable<T>::Replay() const {
    ReplaySubject<T> subject;
    return ConnectableObservable<T>(*this, subject.AsObserver(), subject.AsObservable(),
                                    [subject] { return subject.IsTerminated(); });
}

// With a bufferSize of 2 and 1, 2, 3 already pushed, a late observer gets 2, 3 and then what
// follows; a size of 0 keeps nothing.
template <class T>
ConnectableObservable<T> Observable<T>::Replay(std::size_t bufferSize) const {
    ReplaySubject<T> subject(bufferSize);
    return ConnectableObservable<T>(*this, subject.AsObserver(), subject.AsObservable(),
                                    [subject] { return subject.IsTerminated(); });
}

// The first observer connects the source, further ones join the running subscription, and the last
// to leave disconnects it. One that joins midway misses the earlier values, since a plain subject
// keeps none.
template <class T>
Observable<T> Observable<T>::Share() const {
    return Publish().RefCount();
}

// ---- time ------------------------------------------------------------------------------------------------

template <class T>
Observable<T> Observable<T>::ThrottleFirst(double seconds, SchedulerPtr scheduler) const {
    return detail::MakeObservable<T>([src = *this, seconds, scheduler](const Observer<T>& down, const Lifetime& life) {
        src.SubscribeRaw(detail::MakeObserver<T>(
                             [down, seconds, scheduler, opensAt = std::optional<double>()](const T& v) mutable {
                                 const double now = scheduler->Now();
                                 // For a window of 1 second, values at 0, 0.4, 1.0 and 1.5 pass at
                                 // 0 and 1.0: the test is strict, so a value exactly at the
                                 // opening time passes. Dropped values do not lengthen the window,
                                 // as opensAt moves only when one passes.
                                 if (opensAt && now < *opensAt) return;
                                 opensAt = now + seconds;
                                 down.OnNext(v);
                             },
                             detail::ForwardError(down), detail::ForwardCompleted(down)),
                         life);
    });
}

template <class T>
Observable<T> Observable<T>::Delay(double seconds, SchedulerPtr scheduler) const {
    return detail::MakeObservable<T>([src = *this, seconds, scheduler](const Observer<T>& down, const Lifetime& life) {
        struct State {
            // The handles of deliveries still waiting, by number, so that a fired one can be taken
            // out and the rest cancelled when the subscription ends.
            std::map<std::uint64_t, Disposable> pending;
            std::uint64_t next = 0;
        };
        auto s = std::make_shared<State>();
        life->Add(std::make_shared<detail::ActionState>([s] {
            // Moved out first, so that an action that erases its entry during the loop does not
            // change the map being walked.
            auto pending = std::move(s->pending);
            s->pending.clear();
            for (auto& [id, d] : pending) d.Dispose();
        }));
        // Held weakly, because life owns the state, the state owns the handles, and a strong
        // pointer in the scheduled actions could close a circle.
        std::weak_ptr<detail::CompositeState> weak = life;
        auto later = [s, scheduler, seconds, weak](std::function<void()> deliver) {
            const std::uint64_t id = s->next++;
            auto fired = std::make_shared<bool>(false);
            auto handle = scheduler->Schedule(seconds, [s, id, weak, fired, deliver = std::move(deliver)] {
                *fired = true;
                s->pending.erase(id);
                auto l = weak.lock();
                if (l && !l->IsDone()) deliver();
            });
            // If the scheduler runs the action inside Schedule, the erase comes before this line.
            // Without the flag the handle of a delivery already made would stay in the map until
            // the lifetime ends.
            if (!*fired) s->pending.emplace(id, handle);
        };
        // Completion is delayed like a value, so it does not cut off the values still waiting. An
        // error is passed on at once and overtakes them.
        src.SubscribeRaw(detail::MakeObserver<T>([down, later](const T& v) { later([down, v] { down.OnNext(v); }); },
                                                 detail::ForwardError(down),
                                                 [down, later] { later([down] { down.OnCompleted(); }); }),
                         life);
    });
}

template <class T>
Observable<T> Observable<T>::ObserveOn(SchedulerPtr scheduler) const {
    return detail::MakeObservable<T>([src = *this, scheduler](const Observer<T>& down, const Lifetime& life) {
        std::weak_ptr<detail::CompositeState> weak = life;
        // Values, errors and completion all go through post, so the scheduler's order decides
        // theirs. On a WorkerPoolScheduler with several threads two deliveries can run at the same
        // time; one thread keeps them apart.
        auto post = [scheduler, weak](std::function<void()> deliver) {
            scheduler->Schedule([weak, deliver = std::move(deliver)] {
                auto l = weak.lock();
                // The handle from Schedule is not kept, so a queued delivery is not cancelled;
                // this test drops it when the subscription has ended meanwhile.
                if (l && !l->IsDone()) deliver();
            });
        };
        src.SubscribeRaw(
            detail::MakeObserver<T>([down, post](const T& v) { post([down, v] { down.OnNext(v); }); },
                                    [down, post](const std::exception_ptr& e) { post([down, e] { down.OnError(e); }); },
                                    [down, post] { post([down] { down.OnCompleted(); }); }),
            life);
    });
}

// Emits a single 0 after the delay and completes. The element type is int64_t whatever T is, since
// T only names the class the function is called on.
template <class T>
Observable<std::int64_t> Observable<T>::Timer(double seconds, SchedulerPtr scheduler) {
    return detail::MakeObservable<std::int64_t>(
        [seconds, scheduler](const Observer<std::int64_t>& down, const Lifetime& life) {
            std::weak_ptr<detail::CompositeState> weak = life;
            auto handle = scheduler->Schedule(seconds, [down, weak] {
                auto l = weak.lock();
                if (!l || l->IsDone()) return;
                down.OnNext(0);
                down.OnCompleted();
            });
            // Ties the scheduled action to the subscription, so ending that before the delay is
            // over cancels the action.
            life->Add(handle.State());
        });
}

// Emits 0, 1, 2 and so on, the first after one full period. The next tick is scheduled only when
// the observer has returned, so its time adds up: a period of 1 second and a handler of 0.1 give
// about 1.1 between ticks.
template <class T>
Observable<std::int64_t> Observable<T>::Interval(double period, SchedulerPtr scheduler) {
    return detail::MakeObservable<std::int64_t>(
        [period, scheduler](const Observer<std::int64_t>& down, const Lifetime& life) {
            struct State {
                std::int64_t tick = 0;
                SerialDisposable current;
            };
            auto s = std::make_shared<State>();
            // Cancels whichever tick is pending when the subscription ends; current is replaced on
            // each round.
            life->Add(std::make_shared<detail::ActionState>([s] { s->current.Dispose(); }));
            std::weak_ptr<detail::CompositeState> weak = life;
            auto tick = std::make_shared<std::function<void()>>();
            // The function needs itself to schedule the next tick. A strong pointer to itself
            // would keep it alive forever.
            std::weak_ptr<std::function<void()>> weakTick = tick;
            *tick = [s, down, weak, period, scheduler, weakTick] {
                auto l = weak.lock();
                if (!l || l->IsDone()) return;
                down.OnNext(s->tick++);
                // The observer may have ended the stream on this value, and another tick must not
                // be scheduled after that.
                if (l->IsDone()) return;
                if (auto next = weakTick.lock()) s->current.Set(scheduler->Schedule(period, [next] { (*next)(); }));
            };
            // The pending scheduled action owns the tick function, so it lives as long as a tick is due.
            s->current.Set(scheduler->Schedule(period, [tick] { (*tick)(); }));
        });
}

// Free forms for streams given as a list.
template <class T>
Observable<T> Merge(std::vector<Observable<T>> sources) {
    // Here T is deduced from the argument, so a caller need not spell out the element type as the
    // static member requires.
    return Observable<T>::Merge(std::move(sources));
}
template <class T>
Observable<T> Concat(std::vector<Observable<T>> sources) {
    return Observable<T>::Concat(std::move(sources));
}

}  // namespace Korvane::Rx
