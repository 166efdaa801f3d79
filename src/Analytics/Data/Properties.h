#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Korvane::Analytics::Data {

using PropertyValue = std::variant<std::monostate, std::string, std::int64_t, double, bool>;

// An analytics property bag: text keys to values, in the order they were first set.
class Properties {
public:
    using Entry = std::pair<std::string, PropertyValue>;

    Properties() = default;
    explicit Properties(std::vector<Entry> source) {
        for (auto& [key, value] : source) Add(key, std::move(value));
    }

    // Sets the value under the key; a repeated key replaces the earlier value.
    void Add(const std::string& key, PropertyValue value) {
        for (auto& entry : data_) {
            if (entry.first == key) {
                entry.second = std::move(value);
                return;
            }
        }
        data_.emplace_back(key, std::move(value));
    }
    bool ContainsKey(const std::string& key) const {
        for (const auto& entry : data_) {
            if (entry.first == key) return true;
        }
        return false;
    }
    std::vector<Entry> Data() const { return data_; }
    friend bool operator==(const Properties&, const Properties&) = default;

private:
    std::vector<Entry> data_;
};

}  // namespace Korvane::Analytics::Data
