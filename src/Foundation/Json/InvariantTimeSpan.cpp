/*
 * Parses a time span strictly from left to right, with one position that the helpers ReadNumber
 * and Skip move forward. The fields are gathered as integers, checked for range, and turned into
 * seconds as a double only at the end, so the limits are tested exactly.
 */
#include "Foundation/Json/InvariantTimeSpan.h"

#include <cstdint>

namespace Korvane::Json {

namespace {

using TimeSpanRange::TicksPerSecond;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads minDigits to maxDigits decimal digits at pos.
bool ReadNumber(std::string_view text, std::size_t& pos, std::size_t minDigits, std::size_t maxDigits,
                std::int64_t& value) {
    const std::size_t start = pos;
    value = 0;
    while (pos < text.size() && IsDigit(text[pos]) && pos - start < maxDigits) value = value * 10 + (text[pos++] - '0');
    // A digit left over after maxDigits fails the read, so minutes written as "123" are refused
    // instead of being read as 12.
    return pos - start >= minDigits && (pos >= text.size() || !IsDigit(text[pos]));
}

// Moves pos only on a match, so an optional separator can be tried without undoing anything.
bool Skip(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

TimeSpanFormatError::TimeSpanFormatError(std::string_view text)
    : Korvane::Error("String '" + std::string(text) + "' was not recognized as a valid TimeSpan.") {}

std::chrono::duration<double> ParseInvariantTimeSpan(std::string_view text) {
    std::size_t pos = 0;
    const bool negative = Skip(text, pos, '-');
    std::int64_t days = 0, hours = 0, minutes = 0, seconds = 0, ticks = 0;
    // Days as long as the longest span's days have digits (and a digit more, refused below).
    if (!ReadNumber(text, pos, 1, 9, days)) throw TimeSpanFormatError(text);
    if (pos == text.size()) {
        // A bare whole number counts days.
    } else {
        if (Skip(text, pos, '.')) {
            if (!ReadNumber(text, pos, 1, 2, hours)) throw TimeSpanFormatError(text);
        } else {
            if (days > 99) throw TimeSpanFormatError(text);  // what was read is the hours
            // With no dot after it, the first number was the hours: "12:30" gives 12 hours and 0
            // days.
            hours = days;
            days = 0;
        }
        if (!Skip(text, pos, ':') || !ReadNumber(text, pos, 1, 2, minutes)) throw TimeSpanFormatError(text);
        if (Skip(text, pos, ':')) {
            if (!ReadNumber(text, pos, 1, 2, seconds)) throw TimeSpanFormatError(text);
            if (Skip(text, pos, '.')) {
                const std::size_t start = pos;
                std::int64_t fraction = 0;
                if (!ReadNumber(text, pos, 1, 7, fraction)) throw TimeSpanFormatError(text);
                // Pads the fraction to seven digits so that it counts ticks: ".5" becomes 5000000,
                // half a second.
                for (std::size_t digits = pos - start; digits < 7; ++digits) fraction *= 10;
                ticks = fraction;
            }
        }
        if (pos != text.size()) throw TimeSpanFormatError(text);
    }
    if (days > TimeSpanRange::LongestDays || hours > 23 || minutes > 59 || seconds > 59) throw TimeSpanFormatError(text);
    // For "1.02:03:04.5" this goes 26 hours, 1563 minutes, 93784 seconds; the half second stays in
    // ticks.
    const std::int64_t total = ((days * 24 + hours) * 60 + minutes) * 60 + seconds;
    const std::uint64_t allTicks =
        static_cast<std::uint64_t>(total) * TicksPerSecond + static_cast<std::uint64_t>(ticks);
    // The day limit alone still lets 10675199.23:59:59 through, which is past the longest span.
    // Its tick count exceeds the signed 64-bit range but fits the unsigned one, so it can be
    // computed without overflow and refused here.
    if (!TimeSpanRange::Holds(allTicks, negative)) throw TimeSpanFormatError(text);
    const double value = static_cast<double>(total) + static_cast<double>(ticks) / static_cast<double>(TicksPerSecond);
    return std::chrono::duration<double>(negative ? -value : value);
}

}  // namespace Korvane::Json
