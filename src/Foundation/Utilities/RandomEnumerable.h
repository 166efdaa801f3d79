#pragma once

#include <concepts>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "Foundation/Utilities/MathHelper.h"
#include "Platform/Maybe.h"

// One element of a sequence, picked at random. Every pick throws EmptySequenceError when there is nothing
// to pick from.
namespace Korvane::Generic::RandomEnumerable {

namespace detail {

template <class R>
using Element = std::ranges::range_value_t<R>;

template <class R, class F>
Element<R> PickAt(const R& collection, F&& index) {
    if constexpr (std::ranges::random_access_range<const R> && std::ranges::sized_range<const R>) {
        const auto count = static_cast<int>(std::ranges::size(collection));
        if (count == 0) throw EmptySequenceError();
        const int at = index(count);
        if (at < 0 || at >= count) throw std::out_of_range("The random index is outside the sequence");
        return *(std::ranges::begin(collection) + at);
    } else {
        std::vector<Element<R>> copied(std::ranges::begin(collection), std::ranges::end(collection));
        return PickAt(copied, std::forward<F>(index));
    }
}

}  // namespace detail

// Uniformly, from the process's one random source.
template <std::ranges::input_range R>
detail::Element<R> PickOne(const R& collection) {
    return detail::PickAt(collection, [](int count) { return Math::MathHelper::GetRandom(0, count); });
}

// With the index from withRandom(0, length), a function of (inclusive lower bound, exclusive upper bound).
template <std::ranges::input_range R, class F>
requires std::invocable<F&, int, int> detail::Element<R> PickOne(const R& collection, F withRandom) {
    return detail::PickAt(collection, [&withRandom](int count) { return static_cast<int>(withRandom(0, count)); });
}

// Always the same element for the same seed and sequence.
template <std::ranges::input_range R, std::integral S>
detail::Element<R> PickOne(const R& collection, S seed) {
    return detail::PickAt(collection, [seed](int count) {
        return Math::MathHelper::GetRandomWithSeed(static_cast<std::int64_t>(seed), count);
    });
}

// Among the elements that are not equal to `exclude`; among all of them when it is absent.
template <std::ranges::input_range R, class F>
requires std::invocable<F&, int, int> detail::Element<R> PickOneExcluding(const R& collection,
                                                                          const Maybe<detail::Element<R>>& exclude,
                                                                          F withRandom) {
    if (exclude.IsAbsent()) return PickOne(collection, std::move(withRandom));
    std::vector<detail::Element<R>> others;
    for (const auto& element : collection) {
        if (!(element == exclude.Value())) others.push_back(element);
    }
    return PickOne(others, std::move(withRandom));
}

template <std::ranges::input_range R>
detail::Element<R> PickOneExcluding(const R& collection, const Maybe<detail::Element<R>>& exclude) {
    return PickOneExcluding(collection, exclude,
                            [](int min, int max) { return Math::MathHelper::GetRandom(min, max); });
}

}  // namespace Korvane::Generic::RandomEnumerable
