#pragma once

#include "Platform/Rx/Rx.h"

// Per-frame stream calculus over consecutive values a then b of a stream (nothing for the first value).
namespace Korvane::Utilities::Rx::RxMath {

using FloatStream = ::Korvane::Rx::Observable<float>;

// (b - a) / (t1 - t0), the value and time differences zipped one to one.
FloatStream Derive(const FloatStream& xs, const FloatStream& ts);
FloatStream DeriveWithDelta(const FloatStream& xs, float dt);
// Divided by the running host's frame delta at the moment the pair completes.
FloatStream DeriveWithEngineDelta(const FloatStream& xs);
// Zipped with the delta stream after its first element.
FloatStream DeriveWithDeltas(const FloatStream& xs, const FloatStream& dts);

// The running sum of (b - a) times the matching time step.
FloatStream Integrate(const FloatStream& xs, const FloatStream& ts);
FloatStream IntegrateWithDelta(const FloatStream& xs, float dt);
FloatStream IntegrateWithEngineDelta(const FloatStream& xs);
FloatStream IntegrateWithDeltas(const FloatStream& xs, const FloatStream& dts);

}  // namespace Korvane::Utilities::Rx::RxMath
