#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::EngineReactiveX::Observables {

// Turns the "RxEnd" animation event of its object's clips into a stream; completes with the component.
class ObservableAnimationTrigger : public Engine::Component {
public:
    ObservableAnimationTrigger() {
        RegisterMessage("RxEnd", [this] { RxEnd(); });
        Lifetime().Add(Rx::Disposable::Create([subject = subject_] { subject.OnCompleted(); }));
    }

    // At each subscription: one unit at the next "RxEnd", then completion; completion without a value when the
    // component is destroyed first.
    Rx::Observable<Rx::Unit> OnAnimationEnd() const { return subject_.AsObservable().Take(1); }
    void RxEnd() { subject_.OnNext(Rx::unit); }

private:
    Rx::Subject<Rx::Unit> subject_;
};

}  // namespace Korvane::EngineReactiveX::Observables
