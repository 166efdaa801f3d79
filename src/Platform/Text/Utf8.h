#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The one reader and writer of UTF-8 text, and the cuts that never split a character.
namespace Korvane::Text {

struct Decoded {
    char32_t CodePoint = 0;
    std::size_t Length = 1;  // bytes
    bool Valid = false;
};

// The character whose sequence starts at `at`. A byte that starts no well-formed sequence (a stray continuation,
// a cut, overlong or surrogate sequence, a value past U+10FFFF) is read as one invalid character of one byte whose
// code point is the byte itself.
Decoded DecodeAt(std::string_view text, std::size_t at);

void AppendUtf8(std::string& out, char32_t codePoint);
std::string EncodeUtf8(char32_t codePoint);
// The code points of well-formed UTF-8 text; nothing for anything else.
std::optional<std::u32string> DecodeUtf8(std::string_view text);

std::size_t CodePointCount(std::string_view text);
// Number of UTF-16 code units (the length the original platform's strings report): two for a character past
// U+FFFF, one for any other character.
std::size_t Utf16Length(std::string_view text);

// The longest beginning of the text that ends on a character boundary and holds at most `count` code points,
// UTF-16 code units or bytes.
std::string_view FirstCodePoints(std::string_view text, std::size_t count);
std::string_view FirstUtf16Units(std::string_view text, std::size_t count);
std::string_view FirstBytes(std::string_view text, std::size_t count);

}  // namespace Korvane::Text
