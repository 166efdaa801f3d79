#include "Foundation/Utilities/MathHelper.h"

#include <chrono>

namespace Korvane::Generic::Math::MathHelper {

std::mt19937& Random() {
    static std::mt19937 rnd(
        static_cast<std::mt19937::result_type>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    return rnd;
}

int GetRandom(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(Random());
}

int GetRandomWithSeed(std::int64_t seed, int length) {
    if (length <= 0) return 0;
    // The engine's sequence is fixed by the standard; the reduction is ours, so the pick never depends on
    // the library's distributions.
    std::mt19937_64 seeded(static_cast<std::uint64_t>(seed));
    return static_cast<int>(seeded() % static_cast<std::uint64_t>(length));
}

int RollD100() {
    return GetRandom(0, 100);
}

bool RollD100Chance(int chance) {
    return chance >= RollD100();
}

}  // namespace Korvane::Generic::Math::MathHelper
