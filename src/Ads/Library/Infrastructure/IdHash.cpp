/*
 * Derives stable user ids from arbitrary text. NormalizedUserId keeps a text that is already a
 * 64-bit number, folds a UUID into one, and hashes the rest with IdHash, a 32-bit hash over UTF-16
 * units. The results depend on exact wrapping arithmetic, so a change to a constant, a width or
 * the order of the tests gives existing users other ids.
 */
#include "Ads/Library/Infrastructure/IdHash.h"

#include <limits>
#include <optional>

#include <unicode/unistr.h>

namespace Korvane::Zupo::Scripts::Infrastructure {
namespace {

// Wrapping negation of the most negative value keeps it negative, as two's complement does.
template <class S>
S WrappingAbs(S value) {
    using U = std::make_unsigned_t<S>;
    // Negates in the unsigned type, where wrapping is defined; negating the lowest signed value
    // directly would overflow. So -5 gives 5, while -2147483648 stays as it is.
    return value < 0 ? static_cast<S>(U(0) - static_cast<U>(value)) : value;
}

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Accepts blanks around the number and one sign directly before the digits; at least one digit is
// required.
bool IsInt64(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // The negative range reaches one further: 9223372036854775808 is accepted only with a minus.
    const std::uint64_t limit = negative ? std::uint64_t(1) << 63 : (std::uint64_t(1) << 63) - 1;
    std::uint64_t value = 0;
    std::size_t digits = 0;
    for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
        const std::uint64_t digit = static_cast<std::uint64_t>(text[i] - '0');
        // Tests before multiplying, so that value never passes the limit. With 922337203685477580
        // read so far, a final 7 fits the positive limit and an 8 does not.
        if (value > (limit - digit) / 10) return false;
        value = value * 10 + digit;
    }
    while (i < n && IsBlank(text[i])) ++i;
    return digits > 0 && i == n;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The 32 hex digits of a UUID in textual order: plain, or grouped 8-4-4-4-12 with hyphens and then optionally in
// braces or parentheses.
std::optional<std::string_view> UuidDigits(std::string_view text, std::string& digits) {
    if (text.size() == 38 &&
        ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')'))) {
        text = text.substr(1, 36);
    }
    digits.clear();
    if (text.size() == 36) {
        for (std::size_t i = 0; i < 36; ++i) {
            const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
            // Fails both for a missing hyphen and for one in the wrong place.
            if (hyphen != (text[i] == '-')) return std::nullopt;
            if (!hyphen) digits += text[i];
        }
    } else if (text.size() == 32) {
        digits.assign(text);
    } else {
        return std::nullopt;
    }
    for (char c : digits) {
        if (HexValue(c) < 0) return std::nullopt;
    }
    // The view points into the caller's buffer, which must outlive it unchanged.
    return std::string_view(digits);
}

std::optional<std::int64_t> UuidNumber(std::string_view text) {
    std::string buffer;
    auto digits = UuidDigits(text, buffer);
    if (!digits) return std::nullopt;
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    for (std::size_t i = 0; i < 16; ++i) high = high << 4 | static_cast<std::uint64_t>(HexValue((*digits)[i]));
    for (std::size_t i = 16; i < 32; ++i) low = low << 4 | static_cast<std::uint64_t>(HexValue((*digits)[i]));
    // XORs the two halves into 64 bits: with a high half of 1 and a low half of 3 the number is 2.
    return WrappingAbs(static_cast<std::int64_t>(high ^ low));
}

}  // namespace

std::int32_t IdHash(std::string_view utf8) {
    const auto text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<std::int32_t>(utf8.size())));
    const char16_t* units = text.getBuffer();
    const std::int32_t length = text.length();
    std::uint32_t h1 = 5381;
    std::uint32_t h2 = 5381;
    // Units at even positions feed h1 and those at odd positions h2. A zero unit ends the text
    // early, so whatever follows it does not affect the hash.
    for (std::int32_t i = 0; i < length && units[i] != 0; i += 2) {
        h1 = (h1 * 33u) ^ units[i];
        if (i + 1 >= length || units[i + 1] == 0) break;
        h2 = (h2 * 33u) ^ units[i + 1];
    }
    // For "a", h1 is 5381 * 33 = 177573, XOR 97 = 177604, h2 stays 5381, and the wrapped sum is
    // 372029373.
    return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

std::string DeviceUserId(std::string_view deviceIdentifier) {
    return std::to_string(WrappingAbs(IdHash(deviceIdentifier)));
}

std::string NormalizedUserId(std::string_view rawId, std::string_view deviceIdentifier) {
    // The hash keeps its sign here, unlike in DeviceUserId, so the id may begin with a minus.
    if (rawId.empty()) return std::to_string(IdHash(deviceIdentifier));
    // The text is returned untouched, with its blanks, plus sign or leading zeros. This test comes
    // before the UUID one, so 32 decimal digits with enough leading zeros count as a number.
    if (IsInt64(rawId)) return std::string(rawId);
    if (auto uuid = UuidNumber(rawId)) return std::to_string(*uuid);
    return std::to_string(IdHash(rawId));
}

}  // namespace Korvane::Zupo::Scripts::Infrastructure
