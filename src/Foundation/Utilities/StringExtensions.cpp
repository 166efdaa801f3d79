/*
 * Shortens display names, reads the query parameters of a URL and converts dates to and from a
 * fixed text form. Both name cutters go through Trunk and differ only in their limit. The date
 * parser throws on a text that does not fit, while the formatter clamps its input, so what it
 * writes can be parsed again.
 */
#include "Foundation/Utilities/StringExtensions.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "Platform/Text/Ascii.h"
#include "Platform/Text/Split.h"
#include "Platform/Text/Utf8.h"

namespace Korvane::Generic {
namespace {

// The dots come on top of the limit: with a limit of 9, a name of ten letters becomes nine letters
// and "...", 12 characters in all.
std::string Trunk(std::string_view name, std::size_t limit) {
    if (Text::Utf16Length(name) <= limit) return std::string(name);
    return std::string(Text::FirstUtf16Units(name, limit)) + "...";
}

}  // namespace

std::string StringExtensions::TrunkLongName(std::string_view name) {
    return Trunk(name, LongNameLength);
}

std::string StringExtensions::TrunkShortName(std::string_view name) {
    return Trunk(name, ShortNameLength);
}

std::unordered_map<std::string, std::string> StringExtensions::ParseUrlParameters(std::string_view url) {
    std::unordered_map<std::string, std::string> parameters;
    const auto parts = Text::Split(url, '?');
    if (parts.size() < 2) return parameters;
    for (std::string_view piece : Text::Split(parts[1], '&')) {
        const auto pair = Text::Split(piece, '=');
        if (pair.size() < 2) continue;
        // try_emplace leaves an entry that is already there alone, so "?a=1&a=2" gives 1 for a.
        parameters.try_emplace(std::string(pair[0]), std::string(pair[1]));
    }
    return parameters;
}

DateTime StringExtensions::ParseExpirationDate(std::string_view date) {
    const auto parts = Text::Split(date, ' ');
    const auto invalid = [&] {
        return DateFormatError("String '" + std::string(date) + "' was not recognized as a valid DateTime.");
    };
    if (parts.size() < 2) throw invalid();
    // Only the first two parts are joined again, so a word after the time, as in "01/31/2024
    // 10:00:00 UTC", has no effect.
    const std::string text = std::string(parts[0]) + " " + std::string(parts[1]);
    // MM/dd/yyyy HH:mm:ss
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        throw invalid();
    }
    int month, day, year, hour, minute, second;
    const auto digits = [&](std::size_t at, std::size_t count, int& value) {
        return Text::ReadDigits(text, at, count, value);
    };
    if (!digits(0, 2, month) || !digits(3, 2, day) || !digits(6, 4, year) || !digits(11, 2, hour) ||
        !digits(14, 2, minute) || !digits(17, 2, second)) {
        throw invalid();
    }
    using namespace std::chrono;
    const year_month_day calendarDate{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                      std::chrono::day(static_cast<unsigned>(day))};
    // ok() turns down a month of 13 or a day such as 02/30. Year 0 needs its own test, because the
    // chrono calendar accepts it.
    if (year < 1 || !calendarDate.ok() || hour > 23 || minute > 59 || second > 59) throw invalid();
    // Every four-digit year is within the range of a DateTime.
    return sys_days(calendarDate) + hours(hour) + minutes(minute) + seconds(second);
}

std::string StringExtensions::FormatExpirationDate(DateTime date) {
    using namespace std::chrono;
    // Clamping comes first so that the year fits four digits and the text keeps its 19 characters.
    date = std::clamp(date, SmallestDate, LargestDate);
    // floor rounds towards the past, so a moment before 1970 keeps its own day and a time that is
    // not negative: 12/31/1969 23:00:00 gives that day and 23 hours.
    const auto day = floor<days>(date);
    const year_month_day calendarDate(day);
    const hh_mm_ss time(floor<seconds>(date - day));
    char text[32];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(calendarDate.month()),
                  static_cast<unsigned>(calendarDate.day()), static_cast<int>(calendarDate.year()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

}  // namespace Korvane::Generic
