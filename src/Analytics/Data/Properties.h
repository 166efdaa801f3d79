#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Korvane::Analytics::Data {

// A property value: none, text, a number or a flag.
using PropertyValue = std::variant<std::monostate, std::string, std::int64_t, double, bool>;

// The value's text form: none is the empty text, a flag "true" or "false", a number its shortest exact decimal
// text with a point, whatever the locale.
std::string ToText(const PropertyValue& value);

// An analytics property bag: text keys to values, in the order the keys were first set. A bag owns its entries;
// every operation that returns a bag returns a new one.
class Properties {
public:
    using Entry = std::pair<std::string, PropertyValue>;
    using Map = std::vector<Entry>;

    Properties() = default;
    // A copy of the source; a repeated key keeps its first place and its last value.
    explicit Properties(Map source);

    // A new empty bag on every call.
    static Properties Empty() { return Properties(); }
    static Properties From(const Properties& bag) { return Properties(bag.entries_); }

    // Sets the value under the key, replacing an earlier value of the key.
    void Add(const std::string& key, PropertyValue value);
    // The value under the key; Collections::KeyNotFoundError when the bag lacks it.
    const PropertyValue& operator[](const std::string& key) const;
    bool ContainsKey(const std::string& key) const { return Find(key) != nullptr; }
    // A copy of the entries.
    Map Data() const { return entries_; }

    // A new bag with the keys of both, this bag's first; where both hold a key, the argument's value wins.
    Properties Merge(const Map& map) const;
    Properties Merge(const Properties& bag) const { return Merge(bag.entries_); }

    Map::const_iterator begin() const { return entries_.begin(); }
    Map::const_iterator end() const { return entries_.end(); }

    // "Key: k - Value: v\n" for every entry in order; the empty text for an empty bag.
    std::string GetLog() const;

    // One-way: every key of `self` is in `other` with an equal value (of the same kind); keys that only `other`
    // holds don't matter, so {a: 1} equals {a: 1, b: 2} but not the other way round.
    friend bool operator==(const Properties& self, const Properties& other);

private:
    const PropertyValue* Find(const std::string& key) const;

    Map entries_;
};

}  // namespace Korvane::Analytics::Data
