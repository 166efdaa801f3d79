#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

// Small functions over finite sequences. They hand back new vectors; the sources are never changed.
namespace Korvane::Generic::PlindraxLanguage::EnumerableExtensions {

// True when the sequence yields no element; looks at the first element at most.
template <std::ranges::range R>
bool IsEmpty(R&& source) {
    return std::ranges::begin(source) == std::ranges::end(source);
}

// All elements of `source`, then `item`.
template <std::ranges::input_range R>
std::vector<std::ranges::range_value_t<R>> Concat(R&& source, std::ranges::range_value_t<R> item) {
    std::vector<std::ranges::range_value_t<R>> result(std::ranges::begin(source), std::ranges::end(source));
    result.push_back(std::move(item));
    return result;
}

// A sequence of rows, each a sequence: a two-dimensional array.
template <class R>
concept Grid = std::ranges::input_range<R> && std::ranges::input_range<std::ranges::range_reference_t<R>>;

// The elements of a grid row by row, each row in column order.
template <Grid R>
auto Flatten(R&& rows) {
    std::vector<std::ranges::range_value_t<std::ranges::range_reference_t<R>>> result;
    for (auto&& row : rows) result.insert(result.end(), std::ranges::begin(row), std::ranges::end(row));
    return result;
}

// The distinct elements of `collection` in order of first appearance, without any element equal to
// `exception`: a set difference, so other duplicates go too.
template <std::ranges::input_range R>
std::vector<std::ranges::range_value_t<R>> ExceptSingle(R&& collection,
                                                        const std::ranges::range_value_t<R>& exception) {
    using T = std::ranges::range_value_t<R>;
    std::vector<T> result;
    if constexpr (requires(const T& v) { std::hash<T>{}(v); }) {
        std::unordered_set<T> seen{exception};
        for (auto&& element : collection) {
            if (seen.insert(element).second) result.push_back(element);
        }
    } else {
        for (auto&& element : collection) {
            if (element == exception || std::ranges::find(result, element) != result.end()) continue;
            result.push_back(element);
        }
    }
    return result;
}

// map(source): lets a whole-sequence transformation stand in a chain of calls.
template <class S, class F>
decltype(auto) Compose(S&& source, F&& map) {
    return std::invoke(std::forward<F>(map), std::forward<S>(source));
}

}  // namespace Korvane::Generic::PlindraxLanguage::EnumerableExtensions
