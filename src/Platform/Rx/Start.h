#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "Platform/Rx/Observable.h"

namespace Korvane::Rx {

// A cold stream of the one value that `function()` computes on `work`, delivered with its completion (or the
// error the function threw) in one action on `results`. `results` must run on the subscriber's thread: the
// main-thread queue, or the immediate scheduler when `work` is immediate too (then everything happens during the
// subscription). The function runs on another thread: it must hold copies of what it reads and touch nothing the
// main thread uses. Disposing before the delivery drops the result; a computation already under way finishes.
// The observer never leaves the subscriber's thread, so the chain behind it is released there.
template <class F>
auto Start(F function, SchedulerPtr work, SchedulerPtr results) -> Observable<std::decay_t<std::invoke_result_t<F&>>> {
    using R = std::decay_t<std::invoke_result_t<F&>>;
    return detail::MakeObservable<R>([function = std::move(function), work = std::move(work),
                                      results = std::move(results)](const Observer<R>& down, const Lifetime& life) {
        struct Delivery {
            Observer<R> down;
            std::weak_ptr<detail::CompositeState> life;
        };
        struct Outcome {
            std::optional<R> value;
            std::exception_ptr error;
        };
        auto delivery = std::make_shared<Delivery>(Delivery{down, life});
        auto cancelled = std::make_shared<std::atomic<bool>>(false);
        // The lifetime holds the one strong reference to the observer.
        life->Add(std::make_shared<detail::ActionState>([delivery, cancelled]() mutable {
            cancelled->store(true, std::memory_order_release);
            delivery.reset();
        }));
        std::weak_ptr<Delivery> weak = delivery;
        delivery.reset();
        auto task = [function, results, weak, cancelled]() mutable {
            if (cancelled->load(std::memory_order_acquire)) return;
            auto outcome = std::make_shared<Outcome>();
            try {
                outcome->value.emplace(function());
            } catch (...) {
                outcome->error = std::current_exception();
            }
            results->Schedule([weak, outcome] {
                auto target = weak.lock();
                if (!target) return;
                auto alive = target->life.lock();
                if (!alive || alive->IsDone()) return;
                if (outcome->error) {
                    target->down.OnError(outcome->error);
                    return;
                }
                target->down.OnNext(*outcome->value);
                if (!alive->IsDone()) target->down.OnCompleted();
            });
        };
        Disposable handle = work->Schedule(std::move(task));
        life->Add(handle.State());
    });
}

}  // namespace Korvane::Rx
