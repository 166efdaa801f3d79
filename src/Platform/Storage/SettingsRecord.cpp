/*
 * Loads one record at construction and hands out its values by name. Each getter fetches the value
 * through Required, tests its kind and range, and only then converts it; failures go through Fail,
 * which puts the record's path in front. Values are tested when they are read, so a bad one goes
 * unnoticed until its getter is called.
 */
#include "Platform/Storage/SettingsRecord.h"

#include <array>
#include <cstdint>

namespace Korvane::Storage {

SettingsRecord::SettingsRecord(const Resources& resources, std::string path) : path_(std::move(path)) {
    auto record = resources.LoadRecord(path_);
    if (!record) Fail("no settings record");
    // Without this test an array would have every value reported as missing, since find on
    // anything but an object gives end().
    if (!record->is_object()) Fail("not an object");
    record_ = std::move(*record);
}

const nlohmann::json& SettingsRecord::Required(const char* name) const {
    const auto found = record_.find(name);
    if (found == record_.end()) Fail(std::string("\"") + name + "\" is missing");
    return *found;
}

void SettingsRecord::Wrong(const char* name, const char* kind) const {
    Fail(std::string("\"") + name + "\" is not " + kind);
}

void SettingsRecord::Fail(const std::string& what) const {
    throw ResourceFormatError(path_ + ": " + what);
}

float SettingsRecord::Number(const char* name) const {
    const auto& value = Required(name);
    // Integers pass too, so 2 is read as 2.0f.
    if (!value.is_number()) Wrong(name, "a number");
    return value.get<float>();
}

float SettingsRecord::Seconds(const char* name) const {
    const auto& value = Required(name);
    if (!value.is_number() || value.get<double>() < 0) Wrong(name, "a length in seconds");
    return value.get<float>();
}

int SettingsRecord::Count(const char* name) const {
    const auto& value = Required(name);
    // The kind is tested first because get would throw the JSON library's own exception on a text.
    // 2.0 is refused, being stored as a float. The range is compared in 64 bits before narrowing,
    // so 4294967297 is refused rather than cut to 1.
    if (!value.is_number_integer() || value.get<std::int64_t>() < 0 || value.get<std::int64_t>() > 1000)
        Wrong(name, "a count");
    return value.get<int>();
}

std::string SettingsRecord::Text(const char* name) const {
    const auto& value = Required(name);
    if (!value.is_string()) Wrong(name, "a text");
    return value.get<std::string>();
}

std::vector<std::string> SettingsRecord::Texts(const char* name) const {
    const auto& value = Required(name);
    if (!value.is_array()) Wrong(name, "a list of texts");
    std::vector<std::string> texts;
    for (const auto& entry : value) {
        // One wrong entry refuses the whole list; an empty list passes.
        if (!entry.is_string()) Wrong(name, "a list of texts");
        texts.push_back(entry.get<std::string>());
    }
    return texts;
}

Engine::Color SettingsRecord::Color(const char* name) const {
    const auto& value = Required(name);
    std::array<float, 4> parts{};
    bool valid = value.is_array() && value.size() == parts.size();
    // The loop stops at the first bad part: [1, 0, 0, 2] fails at index 3, while [1, 0, 0] fails
    // on its size and is never indexed.
    for (std::size_t i = 0; valid && i < parts.size(); ++i) {
        valid = value[i].is_number() && value[i].get<double>() >= 0 && value[i].get<double>() <= 1;
        if (valid) parts[i] = value[i].get<float>();
    }
    if (!valid) Wrong(name, "a colour [r, g, b, a]");
    return {parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace Korvane::Storage
