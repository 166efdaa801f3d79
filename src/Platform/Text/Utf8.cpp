/*
 * Decodes, encodes, measures and cuts UTF-8 text. DecodeAt reads one character and Walk repeats it
 * over a text, handing each character to a callback that decides whether to go on. The counting
 * functions use callbacks that accept everything, while the cutting functions stop at the first
 * character that would exceed the limit and keep the bytes walked so far. Malformed bytes
 * therefore count the same way in every measure and cut.
 */
#include "Platform/Text/Utf8.h"

namespace Korvane::Text {

namespace {

// Walks the text character by character while `keep(character)` holds; the byte length walked.
template <class Keep>
std::size_t Walk(std::string_view text, Keep keep) {
    std::size_t at = 0;
    while (at < text.size()) {
        const Decoded c = DecodeAt(text, at);
        // The refused character is not added to the length, so a cut falls just before it.
        if (!keep(c)) break;
        // DecodeAt reports a length of at least one even for a bad byte, so the walk always moves
        // on and ends.
        at += c.Length;
    }
    return at;
}

std::size_t Units(const Decoded& c) {
    return c.Valid && c.CodePoint > 0xFFFF ? 2 : 1;
}

}  // namespace

Decoded DecodeAt(std::string_view text, std::size_t at) {
    // Reads the byte without a bounds check: `at` must be less than the text's size.
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {lead, 1, true};
    const Decoded invalid{lead, 1, false};
    std::size_t length;
    char32_t code;
    char32_t least;  // the smallest code point of that length: anything below is an overlong form
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, least = 0x10000;
    } else {
        // The lead is a continuation byte (0x80 to 0xBF) or 0xF8 and above, neither of which
        // starts a sequence.
        return invalid;
    }
    if (text.size() - at < length) return invalid;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return invalid;
        // Each continuation byte adds six bits: E2 82 AC starts with 2, becomes 0x82, then 0x20AC,
        // the euro sign.
        code = (code << 6) | (next & 0x3F);
    }
    // These checks need the complete value: C0 80 has the right bit pattern but yields 0, below
    // the 0x80 that two bytes must reach.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return invalid;
    return {code, length, true};
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // The lead byte takes the bits left above the six of each continuation byte: U+00E9 gives
        // 0xC3 and 0xA9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string EncodeUtf8(char32_t codePoint) {
    std::string out;
    AppendUtf8(out, codePoint);
    return out;
}

std::optional<std::u32string> DecodeUtf8(std::string_view text) {
    std::u32string out;
    bool valid = true;
    Walk(text, [&](const Decoded& c) {
        // Returning false ends the walk at the first bad character, so `valid` keeps that verdict.
        // Empty text never runs the callback and yields an empty string, not nullopt.
        valid = c.Valid;
        if (valid) out += c.CodePoint;
        return valid;
    });
    if (!valid) return std::nullopt;
    return out;
}

std::size_t CodePointCount(std::string_view text) {
    std::size_t count = 0;
    Walk(text, [&](const Decoded&) { return ++count, true; });
    return count;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    Walk(text, [&](const Decoded& c) { return units += Units(c), true; });
    return units;
}

std::string_view FirstCodePoints(std::string_view text, std::size_t count) {
    std::size_t taken = 0;
    // The count rises after the comparison: with a limit of 2 the third character sees 2 < 2 and
    // stops the walk.
    return text.substr(0, Walk(text, [&](const Decoded&) { return taken++ < count; }));
}

std::string_view FirstUtf16Units(std::string_view text, std::size_t count) {
    std::size_t units = 0;
    return text.substr(0, Walk(text, [&](const Decoded& c) {
                           // The units are added before the test, so a surrogate pair is taken
                           // whole or not at all: "a" followed by an emoji, cut to 2 units, would
                           // reach 3 and gives "a".
                           units += Units(c);
                           return units <= count;
                       }));
}

std::string_view FirstBytes(std::string_view text, std::size_t count) {
    std::size_t bytes = 0;
    return text.substr(0, Walk(text, [&](const Decoded& c) {
                           bytes += c.Length;
                           return bytes <= count;
                       }));
}

}  // namespace Korvane::Text
