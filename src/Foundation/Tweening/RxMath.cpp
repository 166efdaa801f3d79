/*
 * Turns each pair of neighbouring values into one difference, then divides it by a time step, or
 * multiplies it and adds it to a running total. The step comes from a second stream, a constant or
 * the host, and the variants of each operation differ only in that source.
 */
#include "Foundation/Tweening/RxMath.h"

#include "Platform/Engine/Host.h"

namespace Korvane::Utilities::Rx::RxMath {

namespace {
FloatStream Differences(const FloatStream& xs) {
    return xs.Pairwise().Select([](const std::pair<float, float>& p) { return p.second - p.first; });
}

// Called inside the Select lambdas, so each pair reads the delta current when it completes, not
// one fixed when the stream was built.
float EngineDelta() {
    return Engine::Host::Current().Time().DeltaTime();
}

FloatStream RunningSum(const FloatStream& products) {
    return products.Scan(0.0f, [](float sum, float v) { return sum + v; });
}
}  // namespace

FloatStream Derive(const FloatStream& xs, const FloatStream& ts) {
    return Differences(xs).Zip(Differences(ts), [](float dx, float dt) { return dx / dt; });
}

FloatStream DeriveWithDelta(const FloatStream& xs, float dt) {
    return Differences(xs).Select([dt](float dx) { return dx / dt; });
}

FloatStream DeriveWithEngineDelta(const FloatStream& xs) {
    return Differences(xs).Select([](float dx) { return dx / EngineDelta(); });
}

FloatStream DeriveWithDeltas(const FloatStream& xs, const FloatStream& dts) {
    // The first difference arrives with the second value, so the first delta is dropped to keep
    // them aligned: values 1, 3, 6 with deltas 0.5, 0.5, 1 give 2 / 0.5 = 4, then 3 / 1 = 3.
    return Differences(xs).Zip(dts.Skip(1), [](float dx, float dt) { return dx / dt; });
}

FloatStream Integrate(const FloatStream& xs, const FloatStream& ts) {
    // Values 0, 2, 5 at times 0, 1, 3 give products 2 and 6, emitted as 2, then 8.
    return RunningSum(Differences(xs).Zip(Differences(ts), [](float dx, float dt) { return dx * dt; }));
}

FloatStream IntegrateWithDelta(const FloatStream& xs, float dt) {
    return RunningSum(Differences(xs).Select([dt](float dx) { return dx * dt; }));
}

FloatStream IntegrateWithEngineDelta(const FloatStream& xs) {
    return RunningSum(Differences(xs).Select([](float dx) { return dx * EngineDelta(); }));
}

FloatStream IntegrateWithDeltas(const FloatStream& xs, const FloatStream& dts) {
    return RunningSum(Differences(xs).Zip(dts.Skip(1), [](float dx, float dt) { return dx * dt; }));
}

}  // namespace Korvane::Utilities::Rx::RxMath
