#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// ASCII-only character rules, for identifiers, member names, keys and numbers: they never change with the
// device's locale, and every byte outside a-z, A-Z and 0-9 is kept as it is.
namespace Korvane::Text {

constexpr bool IsAsciiUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
constexpr bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr char ToLowerAscii(char c) {
    return IsAsciiUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char ToUpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string ToUpperAscii(std::string_view text);
std::string ToLowerAscii(std::string_view text);
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

// Reads exactly `count` ASCII digits at `pos` as a number and moves `pos` past them; false, with `pos` and
// `value` unchanged, when the text holds fewer.
bool ReadDigits(std::string_view text, std::size_t& pos, std::size_t count, int& value);

}  // namespace Korvane::Text
