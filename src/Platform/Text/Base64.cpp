/*
 * Turns bytes into Base64 text and back in groups of 24 bits: three bytes on one side, four
 * characters of six bits on the other. Encoding cuts each group with shifts and pads a short last
 * one. Decoding drops the whitespace, checks the length, counts the padding and then gathers six
 * bits per character, throwing before any bytes are returned when the text is malformed.
 */
#include "Platform/Text/Base64.h"

namespace Korvane::Text {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The six bits of an alphabet character; -1 for any other character.
int SixBits(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsSkipped(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string EncodeBase64(const std::uint8_t* bytes, std::size_t count) {
    std::string text;
    text.reserve((count + 2) / 3 * 4);
    std::size_t i = 0;
    // Adding to `i` rather than subtracting from `count` avoids an unsigned wrap when there are
    // fewer than two bytes.
    for (; i + 2 < count; i += 3) {
        const unsigned v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        text += kAlphabet[v >> 18];
        text += kAlphabet[(v >> 12) & 63];
        text += kAlphabet[(v >> 6) & 63];
        text += kAlphabet[v & 63];
    }
    if (i < count) {
        const bool two = i + 1 < count;
        // A missing second byte counts as zero bits: the single byte 0x4D gives the indexes 19 and
        // 16, hence "TQ==".
        const unsigned v = (bytes[i] << 16) | (two ? bytes[i + 1] << 8 : 0);
        text += kAlphabet[v >> 18];
        text += kAlphabet[(v >> 12) & 63];
        text += two ? kAlphabet[(v >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

std::vector<std::uint8_t> DecodeBase64(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text) {
        if (!IsSkipped(c)) kept += c;
    }
    if (kept.size() % 4 != 0) throw Base64FormatError("The Base64 text's length is not a multiple of four");
    std::size_t padding = 0;
    while (padding < 2 && padding < kept.size() && kept[kept.size() - 1 - padding] == '=') ++padding;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(kept.size() / 4 * 3);
    unsigned group = 0;
    const std::size_t digits = kept.size() - padding;
    for (std::size_t i = 0; i < digits; ++i) {
        const int bits = SixBits(kept[i]);
        // "=" has no six-bit value, so padding before the last two places, or a third "=", ends
        // here.
        if (bits < 0) throw Base64FormatError("The Base64 text holds a character outside its alphabet");
        group = (group << 6) | static_cast<unsigned>(bits);
        if (i % 4 == 3) {
            bytes.push_back(static_cast<std::uint8_t>(group >> 16));
            bytes.push_back(static_cast<std::uint8_t>((group >> 8) & 0xFF));
            bytes.push_back(static_cast<std::uint8_t>(group & 0xFF));
            group = 0;
        }
    }
    // The last group of two or three characters holds one or two bytes; its unused bits are ignored.
    if (padding == 2) {
        // Two characters carry 12 bits and the top 8 are the byte: "TQ" gives 19 * 64 + 16 = 1232,
        // and 1232 >> 4 = 77 = 0x4D.
        bytes.push_back(static_cast<std::uint8_t>(group >> 4));
    } else if (padding == 1) {
        // Three characters carry 18 bits: 8 for each byte and 2 left over.
        bytes.push_back(static_cast<std::uint8_t>(group >> 10));
        bytes.push_back(static_cast<std::uint8_t>((group >> 2) & 0xFF));
    }
    return bytes;
}

}  // namespace Korvane::Text
