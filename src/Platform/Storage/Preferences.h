#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Korvane::Storage {

// The engine's key-value preference store. A key holds one text, integer or float value; reading it as
// another kind gives the default. Writes take effect at once for readers and reach the disk with Save().
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Writes every change so far to disk as one step; false when it could not (the changes stay pending).
    virtual bool Save() = 0;
};

}  // namespace Korvane::Storage
