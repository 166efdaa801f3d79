#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

namespace Korvane::Translation {

// A value put into a translated text, of any type, kept as its text form (numbers in decimal).
class ParameterValue {
public:
    ParameterValue(std::string text) : text_(std::move(text)) {}
    ParameterValue(std::string_view text) : text_(text) {}
    ParameterValue(const char* text) : text_(text) {}
    ParameterValue(bool value) : text_(value ? "True" : "False") {}
    template <class T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) ParameterValue(T value)
        : text_(fmt::format("{}", value)) {}

    const std::string& Text() const { return text_; }
    friend bool operator==(const ParameterValue&, const ParameterValue&) = default;

private:
    std::string text_;
};

}  // namespace Korvane::Translation
