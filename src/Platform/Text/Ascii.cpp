/*
 * Letter case and digits are handled one byte at a time through the constexpr character rules of
 * the header, so multi-byte UTF-8 sequences pass through unchanged.
 */
#include "Platform/Text/Ascii.h"

#include <algorithm>

namespace Korvane::Text {

std::string ToUpperAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = ToUpperAscii(c);
    return result;
}

std::string ToLowerAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = ToLowerAscii(c);
    return result;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    // The four-iterator form compares lengths too, so texts of different length are unequal and
    // neither is read past its end.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return ToLowerAscii(x) == ToLowerAscii(y); });
}

bool ReadDigits(std::string_view text, std::size_t& pos, std::size_t count, int& value) {
    // Testing `pos` first keeps the unsigned subtraction from wrapping around.
    if (pos > text.size() || text.size() - pos < count) return false;
    int read = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (!IsAsciiDigit(c)) return false;
        read = read * 10 + (c - '0');
    }
    pos += count;
    value = read;
    return true;
}

}  // namespace Korvane::Text
