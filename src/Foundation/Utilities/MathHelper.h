#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Error.h"

namespace Korvane::Generic {

// A random pick with nothing to pick from.
class EmptySequenceError final : public Korvane::Error {
public:
    explicit EmptySequenceError(const std::string& message = "Sequence contains no elements")
        : Korvane::Error(message) {}
    std::string_view TypeName() const override { return "EmptySequenceError"; }
};

}  // namespace Korvane::Generic

// The process's one random source and the draws made from it. Main thread only.
namespace Korvane::Generic::Math::MathHelper {

// Seeded from the clock when first used.
std::mt19937& Random();

// Uniform in [min, max); min when the range is empty.
int GetRandom(int min, int max);
// Uniform in [0, length), from a source seeded with the seed alone: the same seed and length give the same
// result in every run.
int GetRandomWithSeed(std::int64_t seed, int length);
// Uniform in [0, 100).
int RollD100();
// True when the chance is at least a roll: chance 0 holds once in a hundred rolls, 99 or more always.
bool RollD100Chance(int chance);

// `winners` distinct elements, in the order drawn. Throws EmptySequenceError when more winners than
// elements are asked for.
template <class T>
std::vector<T> Lottery(std::vector<T> elements, int winners) {
    if (winners > static_cast<int>(elements.size())) {
        throw EmptySequenceError("More winners than elements to draw from");
    }
    std::vector<T> drawn;
    int top = static_cast<int>(elements.size()) - 1;
    for (int i = 0; i < winners; ++i) {
        const int at = GetRandom(0, top + 1);
        drawn.push_back(std::move(elements[static_cast<std::size_t>(at)]));
        elements[static_cast<std::size_t>(at)] = std::move(elements[static_cast<std::size_t>(top)]);
        --top;
    }
    return drawn;
}

}  // namespace Korvane::Generic::Math::MathHelper
