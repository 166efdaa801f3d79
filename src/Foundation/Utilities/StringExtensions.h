#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Platform/Clock/DateTime.h"
#include "Platform/Error.h"

namespace Korvane::Generic {

// A date text that does not fit the stored date form.
class DateFormatError final : public Korvane::Error {
public:
    explicit DateFormatError(const std::string& message) : Korvane::Error(message) {}
    std::string_view TypeName() const override { return "DateFormatError"; }
};

namespace StringExtensions {

inline constexpr std::size_t LongNameLength = 20;
inline constexpr std::size_t ShortNameLength = 9;

// The name itself when it has at most 20 characters (UTF-16 units), else its first 20 and "...". The cut
// never splits a UTF-8 sequence or a surrogate pair: a character that would straddle it is left out.
std::string TrunkLongName(std::string_view name);
// The same with 9 characters.
std::string TrunkShortName(std::string_view name);

// The query parameters after the first "?", up to the next "?": the first occurrence of a key wins,
// nothing is decoded or trimmed, a value is cut at its own "=", and a piece without "=" is skipped.
std::unordered_map<std::string, std::string> ParseUrlParameters(std::string_view url);

// The date of "MM/dd/yyyy HH:mm:ss" (the first two blank-separated parts of the text), read exactly;
// no time zone is applied. DateFormatError when the text does not fit.
DateTime ParseExpirationDate(std::string_view date);
// The date in the same form. A date before the earliest one, 01/01/0001 00:00:00, is written as it; one after
// the last second of 9999 as 12/31/9999 23:59:59.
std::string FormatExpirationDate(DateTime date);

}  // namespace StringExtensions
}  // namespace Korvane::Generic
