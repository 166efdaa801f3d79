#pragma once

#include <utility>
#include <vector>

namespace Korvane::Analytics::Helper::DictionaryExtensions {

// The union of two maps held as ordered entries with unique keys: the first map's keys in its order, then the
// keys only the second holds, in its order; where both hold a key, the second map's value wins.
template <class K, class V>
std::vector<std::pair<K, V>> Merge(const std::vector<std::pair<K, V>>& first,
                                   const std::vector<std::pair<K, V>>& second) {
    std::vector<std::pair<K, V>> merged = first;
    merged.reserve(first.size() + second.size());
    for (const auto& entry : second) {
        bool replaced = false;
        for (std::size_t i = 0; i < first.size(); ++i) {
            if (merged[i].first == entry.first) {
                merged[i].second = entry.second;
                replaced = true;
                break;
            }
        }
        if (!replaced) merged.push_back(entry);
    }
    return merged;
}

}  // namespace Korvane::Analytics::Helper::DictionaryExtensions
