#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Maybe.h"

namespace Korvane::Web::Client {

// Text to text in insertion order; keys compare exactly. Setting a present key replaces its value in place.
class OrderedMap {
public:
    using Entry = std::pair<std::string, std::string>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [k, v] : entries) Set(k, v);
    }

    void Set(const std::string& key, std::string value);
    Maybe<std::string> Get(const std::string& key) const;
    bool Contains(const std::string& key) const;
    void Clear() { entries_.clear(); }
    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    const std::vector<Entry>& Entries() const { return entries_; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    friend bool operator==(const OrderedMap&, const OrderedMap&) = default;

private:
    std::vector<Entry> entries_;
};

// A map held by reference: requests that hold one object see each other's writes.
using SharedMap = std::shared_ptr<OrderedMap>;

}  // namespace Korvane::Web::Client
