#include "Foundation/Utilities/StringExtensions.h"

#include <cstdio>
#include <vector>

namespace Korvane::Generic {
namespace {

// Bytes of the UTF-8 sequence at `at`; an invalid or cut sequence counts as one byte.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80             ? 1
                               : (lead & 0xE0) == 0xC0 ? 2
                               : (lead & 0xF0) == 0xE0 ? 3
                               : (lead & 0xF8) == 0xF0 ? 4
                                                       : 1;
    if (at + length > text.size()) return 1;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
    }
    return length;
}

std::string Trunk(std::string_view name, std::size_t limit) {
    std::size_t units = 0;
    std::size_t cut = std::string_view::npos;  // byte length of the first `limit` units
    for (std::size_t at = 0; at < name.size();) {
        const std::size_t length = SequenceLength(name, at);
        const std::size_t width = length == 4 ? 2 : 1;  // four-byte characters are surrogate pairs
        if (units + width > limit && cut == std::string_view::npos) cut = at;
        units += width;
        at += length;
    }
    if (units <= limit) return std::string(name);
    return std::string(name.substr(0, cut)) + "...";
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

bool ReadDigits(std::string_view text, std::size_t at, std::size_t count, int& value) {
    value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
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
    const auto parts = Split(url, '?');
    if (parts.size() < 2) return parameters;
    for (std::string_view piece : Split(parts[1], '&')) {
        const auto pair = Split(piece, '=');
        if (pair.size() < 2) continue;
        parameters.try_emplace(std::string(pair[0]), std::string(pair[1]));
    }
    return parameters;
}

std::chrono::system_clock::time_point StringExtensions::ParseExpirationDate(std::string_view date) {
    const auto parts = Split(date, ' ');
    const auto invalid = [&] {
        return DateFormatError("String '" + std::string(date) + "' was not recognized as a valid DateTime.");
    };
    if (parts.size() < 2) throw invalid();
    const std::string text = std::string(parts[0]) + " " + std::string(parts[1]);
    // MM/dd/yyyy HH:mm:ss
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        throw invalid();
    }
    int month, day, year, hour, minute, second;
    if (!ReadDigits(text, 0, 2, month) || !ReadDigits(text, 3, 2, day) || !ReadDigits(text, 6, 4, year) ||
        !ReadDigits(text, 11, 2, hour) || !ReadDigits(text, 14, 2, minute) || !ReadDigits(text, 17, 2, second)) {
        throw invalid();
    }
    using namespace std::chrono;
    const year_month_day calendarDate{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                      std::chrono::day(static_cast<unsigned>(day))};
    if (year < 1 || !calendarDate.ok() || hour > 23 || minute > 59 || second > 59) throw invalid();
    const sys_seconds read = sys_days(calendarDate) + hours(hour) + minutes(minute) + seconds(second);
    // A well-formed date beyond what a time point holds (such as 01/01/0001, a common "no date") is its bound.
    using TimePoint = system_clock::time_point;
    if (read < ceil<seconds>(TimePoint::min())) return TimePoint::min();
    if (read > floor<seconds>(TimePoint::max())) return TimePoint::max();
    return read;
}

std::string StringExtensions::FormatExpirationDate(std::chrono::system_clock::time_point date) {
    using namespace std::chrono;
    // The first day of the range would step below it when floored.
    if (date < ceil<days>(system_clock::time_point::min())) return "01/01/0001 00:00:00";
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
