#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "Platform/Maybe.h"
#include "Platform/Storage/Preferences.h"

namespace Korvane::Storage {

using PreferenceValue = std::variant<std::string, std::int32_t, float>;

// Preferences held in memory only: for tests, and the base of the durable store's cache.
class InMemoryPreferences final : public Preferences {
public:
    void SetString(std::string_view key, std::string_view value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetInt(std::string_view key, std::int32_t value) override;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const override;
    void SetFloat(std::string_view key, float value) override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;

    // How often Save() was called, for tests of callers that must save.
    int SaveCount() const { return saveCount_; }
    Maybe<PreferenceValue> Value(std::string_view key) const;
    void Put(std::string key, PreferenceValue value);

private:
    std::map<std::string, PreferenceValue, std::less<>> values_;
    int saveCount_ = 0;
};

}  // namespace Korvane::Storage
