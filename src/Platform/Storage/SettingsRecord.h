#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Engine/Math.h"
#include "Platform/Storage/Resources.h"

namespace Korvane::Storage {

// One scene-settings record ("Settings/<Name>") and the checks of its values. Every fault is a
// ResourceFormatError that names the record and the value: a record that is missing or not an object, a value that
// is missing or of the wrong kind.
class SettingsRecord {
public:
    SettingsRecord(const Resources& resources, std::string path);

    float Number(const char* name) const;
    // A number of seconds, not negative.
    float Seconds(const char* name) const;
    // A whole number from 0 to 1000.
    int Count(const char* name) const;
    std::string Text(const char* name) const;
    std::vector<std::string> Texts(const char* name) const;
    // [r, g, b, a], each from 0 to 1.
    Engine::Color Color(const char* name) const;
    // The whole record, an object, for what reads more of it than one value (the screen's layout).
    const nlohmann::json& Json() const { return record_; }

private:
    const nlohmann::json& Required(const char* name) const;
    [[noreturn]] void Wrong(const char* name, const char* kind) const;
    [[noreturn]] void Fail(const std::string& what) const;

    std::string path_;
    nlohmann::json record_;
};

}  // namespace Korvane::Storage
