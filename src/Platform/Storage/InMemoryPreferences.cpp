/*
 * Keeps typed values in one ordered map, where a key has a single entry whatever its kind. The
 * setters go through Put, which replaces value and kind together, and the typed getters go through
 * Read, which falls back to the caller's default. Value hands out the stored variant itself, for
 * callers that need to know the kind.
 */
#include "Platform/Storage/InMemoryPreferences.h"

namespace Korvane::Storage {
namespace {

template <class T>
T Read(const std::map<std::string, PreferenceValue, std::less<>>& values, std::string_view key, T fallback) {
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    // Nothing is converted: after SetInt("volume", 3), GetFloat("volume", 0.5f) gives 0.5, not 3.
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return fallback;
}

}  // namespace

void InMemoryPreferences::SetString(std::string_view key, std::string_view value) {
    Put(std::string(key), std::string(value));
}

std::string InMemoryPreferences::GetString(std::string_view key, std::string_view defaultValue) const {
    return Read<std::string>(values_, key, std::string(defaultValue));
}

void InMemoryPreferences::SetInt(std::string_view key, std::int32_t value) {
    Put(std::string(key), value);
}

std::int32_t InMemoryPreferences::GetInt(std::string_view key, std::int32_t defaultValue) const {
    return Read<std::int32_t>(values_, key, defaultValue);
}

void InMemoryPreferences::SetFloat(std::string_view key, float value) {
    Put(std::string(key), value);
}

float InMemoryPreferences::GetFloat(std::string_view key, float defaultValue) const {
    return Read<float>(values_, key, defaultValue);
}

bool InMemoryPreferences::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void InMemoryPreferences::DeleteKey(std::string_view key) {
    // The transparent comparator lets find take the view as it is, while erasing by key would need
    // a std::string before C++23.
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void InMemoryPreferences::DeleteAll() {
    values_.clear();
}

bool InMemoryPreferences::Save() {
    ++saveCount_;
    return true;
}

Maybe<PreferenceValue> InMemoryPreferences::Value(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return {};
    return it->second;
}

void InMemoryPreferences::Put(std::string key, PreferenceValue value) {
    values_.insert_or_assign(std::move(key), std::move(value));
}

}  // namespace Korvane::Storage
