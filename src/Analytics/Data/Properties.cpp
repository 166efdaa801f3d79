/*
 * Keeps property bags as a flat vector of entries, which preserves the order of first insertion at
 * the price of a linear search per lookup. The constructor and Add both replace the value of a key
 * already held, so a key appears once, and lookups and comparison rely on that.
 */
#include "Analytics/Data/Properties.h"

#include <algorithm>
#include <charconv>

#include "Analytics/Helper/DictionaryExtensions.h"
#include "Foundation/Collections/Map.h"

namespace Korvane::Analytics::Data {

namespace {

// The longest shortest-form double takes 24 characters, such as -1.7976931348623157e+308, so 32
// are enough. A whole number has no point: 2.0 gives "2", and 100000.0 gives the shorter "1e+05".
std::string DoubleText(double value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace

std::string ToText(const PropertyValue& value) {
    // There is one overload per alternative of PropertyValue; a new alternative needs its own
    // here.
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(std::int64_t number) const { return std::to_string(number); }
        std::string operator()(double number) const { return DoubleText(number); }
        std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    };
    return std::visit(Visitor{}, value);
}

Properties::Properties(Map source) {
    entries_.reserve(source.size());
    for (auto& entry : source) {
        // For a:1, b:2, a:3 the third entry finds the first and overwrites it, leaving a:3, b:2.
        auto held = std::find_if(entries_.begin(), entries_.end(),
                                 [&](const Entry& kept) { return kept.first == entry.first; });
        if (held != entries_.end()) {
            held->second = std::move(entry.second);
        } else {
            entries_.push_back(std::move(entry));
        }
    }
}

// The pointer leads into the vector, so it must not be kept across an Add, which may reallocate.
const PropertyValue* Properties::Find(const std::string& key) const {
    for (const auto& entry : entries_) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

void Properties::Add(const std::string& key, PropertyValue value) {
    for (auto& entry : entries_) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(key, std::move(value));
}

const PropertyValue& Properties::operator[](const std::string& key) const {
    const auto* value = Find(key);
    // Unlike std::map, a lookup never inserts the missing key.
    if (!value) throw Collections::KeyNotFoundError();
    return *value;
}

Properties Properties::Merge(const Map& map) const {
    Properties merged;
    // The result is stored without the constructor's pass over repeated keys, so the helper must
    // return each key once.
    merged.entries_ = Helper::DictionaryExtensions::Merge(entries_, map);
    return merged;
}

std::string Properties::GetLog() const {
    std::string log;
    for (const auto& [key, value] : entries_) {
        log += "Key: ";
        log += key;
        log += " - Value: ";
        log += ToText(value);
        log += '\n';
    }
    return log;
}

bool operator==(const Properties& self, const Properties& other) {
    for (const auto& [key, value] : self.entries_) {
        const auto* theirs = other.Find(key);
        // Variants compare their kind first, so integer 1 differs from double 1.0. An empty self
        // equals any bag.
        if (!theirs || *theirs != value) return false;
    }
    return true;
}

}  // namespace Korvane::Analytics::Data
