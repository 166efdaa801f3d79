#pragma once

#include <chrono>
#include <cstddef>
#include <random>
#include <vector>

#include "Foundation/Utilities/MathHelper.h"

namespace Korvane::Generic {

template <class T>
struct WeightedListItem {
    T Item{};
    int Weight = 0;

    WeightedListItem() = default;
    WeightedListItem(T item, int weight) : Item(std::move(item)), Weight(weight) {}

    const T& GetItem() const { return Item; }
    int GetWeight() const { return Weight; }

    friend bool operator==(const WeightedListItem&, const WeightedListItem&) = default;
};

// A list of items, each drawn with a chance of its weight over the sum of the weights.
template <class T>
class WeightedList {
public:
    using value_type = WeightedListItem<T>;

    void Add(WeightedListItem<T> item) { items_.push_back(std::move(item)); }
    void Add(T item, int weight) { items_.emplace_back(std::move(item), weight); }
    // Removes the first equal item; false when there is none.
    bool Remove(const WeightedListItem<T>& item) {
        for (auto it = items_.begin(); it != items_.end(); ++it) {
            if (*it == item) {
                items_.erase(it);
                return true;
            }
        }
        return false;
    }
    void RemoveAt(std::size_t index) { items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index)); }

    std::size_t Count() const { return items_.size(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    // Throws EmptySequenceError when no item has a positive weight.
    const T& GetItem() const {
        // Drawing over the running sums picks what a table of every item repeated Weight times would.
        long long total = 0;
        for (const auto& item : items_) total += item.Weight > 0 ? item.Weight : 0;
        if (total < 1) throw EmptySequenceError("No item of the weighted list has a weight");
        long long at = std::uniform_int_distribution<long long>(0, total - 1)(Seed());
        for (const auto& item : items_) {
            if (item.Weight <= 0) continue;
            if (at < item.Weight) return item.Item;
            at -= item.Weight;
        }
        return items_.back().Item;  // not reached
    }

    // One source for all lists of the same item type, seeded from the clock when first used.
    static std::mt19937& Seed() {
        static std::mt19937 seed(static_cast<std::mt19937::result_type>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count()));
        return seed;
    }

private:
    std::vector<WeightedListItem<T>> items_;
};

}  // namespace Korvane::Generic
