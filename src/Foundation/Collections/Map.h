#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Platform/Error.h"
#include "Platform/Maybe.h"

namespace Korvane::Collections {

// Reading a map by index with a key it does not hold.
class KeyNotFoundError final : public Korvane::Error {
public:
    KeyNotFoundError() : Korvane::Error("The given key was not present in the dictionary.") {}
    std::string_view TypeName() const override { return "KeyNotFoundError"; }
};

template <class K, class V>
class DictionaryMap;

// A key-value map whose look-up gives an optional value instead of failing.
template <class K, class V>
class Map {
public:
    struct Entry {
        K Key;
        V Value;
        Entry(K key, V value) : Key(std::move(key)), Value(std::move(value)) {}
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    virtual ~Map() = default;

    virtual bool IsEmpty() const = 0;
    virtual bool ContainsKey(const K& key) const = 0;
    virtual Maybe<V> Get(const K& key) const = 0;
    // Adds the entry, or replaces the value of a held key.
    virtual void Put(const K& key, V value) = 0;
    // Read by index: throws KeyNotFoundError when the key is not held.
    virtual const V& At(const K& key) const = 0;
    // The removed value, or absent when the key was not held.
    virtual Maybe<V> Remove(const K& key) = 0;
    virtual std::int32_t Size() const = 0;
    virtual std::vector<K> Keys() const = 0;

    const V& operator[](const K& key) const { return At(key); }

    static std::shared_ptr<Map> Empty();
    // Puts the entries in order: a later entry with the same key replaces an earlier one.
    static std::shared_ptr<Map> Of(std::initializer_list<Entry> values);
    static std::shared_ptr<Map> Of(const std::vector<Entry>& values);
    // Wraps the dictionary without copying it: changes through either are the same changes.
    static std::shared_ptr<Map> ToMap(std::shared_ptr<std::unordered_map<K, V>> dictionary);
};

// Builds map entries with the key and value types deduced.
struct Entry {
    template <class K, class V>
    static typename Map<std::decay_t<K>, std::decay_t<V>>::Entry Create(K&& key, V&& value) {
        return {std::forward<K>(key), std::forward<V>(value)};
    }
};

}  // namespace Korvane::Collections

#include "Foundation/Collections/DictionaryMap.h"
