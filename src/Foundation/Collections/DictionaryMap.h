/*
 * Implements Map over a std::unordered_map held by shared pointer, and defines Map's static
 * factories, which build this class. Map.h includes it at its end, so whoever includes Map.h also
 * gets the factory bodies.
 */
#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Foundation/Collections/Map.h"

namespace Korvane::Collections {

// The one map: a hash dictionary, its own or one it wraps and shares with whoever gave it.
template <class K, class V>
class DictionaryMap final : public Map<K, V> {
public:
    using Dictionary = std::unordered_map<K, V>;

    DictionaryMap() : innerDictionary_(std::make_shared<Dictionary>()) {}
    // A null dictionary is replaced by a new empty one, so the other methods can dereference
    // innerDictionary_ without a check.
    explicit DictionaryMap(std::shared_ptr<Dictionary> dictionary)
        : innerDictionary_(dictionary ? std::move(dictionary) : std::make_shared<Dictionary>()) {}

    bool IsEmpty() const override { return innerDictionary_->empty(); }
    bool ContainsKey(const K& key) const override { return innerDictionary_->contains(key); }

    Maybe<V> Get(const K& key) const override {
        auto it = innerDictionary_->find(key);
        if (it == innerDictionary_->end()) return {};
        return it->second;
    }

    void Put(const K& key, V value) override { innerDictionary_->insert_or_assign(key, std::move(value)); }

    // The reference points into the dictionary itself. It survives rehashing but dangles once the
    // entry is removed, and a Put on the same key changes the value seen through it.
    const V& At(const K& key) const override {
        auto it = innerDictionary_->find(key);
        if (it == innerDictionary_->end()) throw KeyNotFoundError();
        return it->second;
    }

    // Extracting takes the whole node out of the dictionary, so the value can be moved to the
    // caller rather than copied.
    Maybe<V> Remove(const K& key) override {
        auto node = innerDictionary_->extract(key);
        if (node.empty()) return {};
        return std::move(node.mapped());
    }

    std::int32_t Size() const override { return static_cast<std::int32_t>(innerDictionary_->size()); }

    // The keys are a copy in the hash table's unspecified order, so the map may be changed while a
    // caller walks them.
    std::vector<K> Keys() const override {
        std::vector<K> keys;
        keys.reserve(innerDictionary_->size());
        for (const auto& [key, value] : *innerDictionary_) keys.push_back(key);
        return keys;
    }

private:
    std::shared_ptr<Dictionary> innerDictionary_;
};

template <class K, class V>
std::shared_ptr<Map<K, V>> Map<K, V>::Empty() {
    return std::make_shared<DictionaryMap<K, V>>();
}

template <class K, class V>
std::shared_ptr<Map<K, V>> Map<K, V>::Of(std::initializer_list<Entry> values) {
    return Of(std::vector<Entry>(values));
}

template <class K, class V>
std::shared_ptr<Map<K, V>> Map<K, V>::Of(const std::vector<Entry>& values) {
    auto map = std::make_shared<DictionaryMap<K, V>>();
    for (const auto& entry : values) map->Put(entry.Key, entry.Value);
    return map;
}

// Given null, this returns a usable empty map that shares nothing with the caller.
template <class K, class V>
std::shared_ptr<Map<K, V>> Map<K, V>::ToMap(std::shared_ptr<std::unordered_map<K, V>> dictionary) {
    return std::make_shared<DictionaryMap<K, V>>(std::move(dictionary));
}

}  // namespace Korvane::Collections
