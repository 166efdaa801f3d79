/*
 * Turns JSON text into nodes and back, and gives dates, time spans, member names and floats the
 * form they have in JSON. ToNode and FromNode call in here for those leaf values. ParseDate and
 * ParseTimeSpan answer bad text with an absent value, which FromNode turns into a
 * JsonSerializationException through FailConversion, while ParseNode reports a malformed document
 * as a JsonReaderException. Fractions of a second are counted in 100 ns ticks throughout, seven
 * digits to the second.
 */
#include "Foundation/Json/Serializer.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "Foundation/Json/InvariantTimeSpan.h"
#include "Platform/Text/Ascii.h"

namespace Korvane::Json {

namespace {

// Deeper documents are refused: nothing the backend sends comes near it, and it keeps every recursive walk
// over a node (writing, masking, converting) far from the stack's end.
constexpr int kMaxDepth = 256;

// The reader's message quotes the text it stopped on ("last read: '…'"), which may be a whole token or password
// of a log-in answer: only its first characters are kept, cut at a character's start.
constexpr std::size_t kQuotedPrefix = 10;

std::string WithShortLexeme(std::string message) {
    constexpr std::string_view marker = "last read: '";
    const auto at = message.find(marker);
    if (at == std::string::npos) return message;
    const auto from = at + marker.size();
    // What the reader expected may follow the quote, and may hold quotes of its own.
    auto end = message.rfind("'; expected ");
    // Searches from the back because the quoted text may hold quotes itself; with no closing quote
    // at all, the quote runs to the end of the message.
    if (end == std::string::npos || end < from) end = message.rfind('\'');
    if (end == std::string::npos || end < from) end = message.size();
    if (end - from <= kQuotedPrefix) return message;
    auto cut = from + kQuotedPrefix;
    while (cut > from && (static_cast<unsigned char>(message[cut]) & 0xC0) == 0x80) --cut;
    // Only the text between the quotes is replaced, so 'abcdefghijklmnop' becomes 'abcdefghij...'
    // and whatever the reader expected stays readable.
    message.replace(cut, end - cut, "...");
    return message;
}

constexpr std::int64_t kTicksPerSecond = TimeSpanRange::TicksPerSecond;  // dates and spans keep 100 ns ticks
// 2^63 ticks are 922337203685.4775808 s, so this coarse limit keeps the tick count within 64
// unsigned bits; TimeSpanRange::Holds then makes the exact cut.
constexpr double kLongestSpanSeconds = 922'337'203'686.0;  // a whole second past the longest span

// Reads up to seven fraction digits as ticks; more digits are read and dropped.
bool ReadFraction(std::string_view text, std::size_t& pos, std::int64_t& ticks) {
    std::size_t start = pos;
    ticks = 0;
    int taken = 0;
    while (pos < text.size() && Text::IsAsciiDigit(text[pos])) {
        if (taken < 7) {
            ticks = ticks * 10 + (text[pos] - '0');
            ++taken;
        }
        ++pos;
    }
    // A point with no digit after it, as in "12:00:00.", is refused.
    if (pos == start) return false;
    // Scales a short fraction up to ticks: "25" leaves 25 after two digits, and five more steps
    // make it 2500000, a quarter of a second.
    for (; taken < 7; ++taken) ticks *= 10;
    return true;
}

// The zero padding carries the place value: 500 ticks are "0000500", trimmed "00005". Zero ticks
// trim to an empty text, which tells FormatDate to leave out the point.
std::string FractionDigits(std::int64_t ticks, bool trim) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%07lld", static_cast<long long>(ticks));
    std::string digits(buffer);
    if (trim) {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
    }
    return digits;
}

}  // namespace

// Lowers the leading run of capitals but keeps its last one when another character follows, since
// that one starts the next word: "UserName" gives "userName", "URLValue" gives "urlValue", "ID"
// gives "id". A digit ends the run as well, so "ID1" gives "iD1".
std::string CamelCase(std::string_view name) {
    std::string result(name);
    if (result.empty() || !Text::IsAsciiUpper(result[0])) return result;
    for (std::size_t i = 0; i < result.size(); ++i) {
        if (i == 1 && !Text::IsAsciiUpper(result[i])) break;
        bool hasNext = i + 1 < result.size();
        if (i > 0 && hasNext && !Text::IsAsciiUpper(result[i + 1])) {
            // Before a space the run is a whole word, so its last capital is lowered too: "ID
            // Card" gives "id Card".
            if (result[i + 1] == ' ') result[i] = Text::ToLowerAscii(result[i]);
            break;
        }
        result[i] = Text::ToLowerAscii(result[i]);
    }
    return result;
}

// ToNode sends map keys through here, but FromNode takes them as they stand: "UserName" written in
// camelCase comes back as "userName", and the keys "Id" and "id" share one member, where the later
// one wins.
std::string ApplyNaming(std::string_view name, Naming naming) {
    switch (naming) {
        case Naming::CamelCase:
            return CamelCase(name);
        case Naming::Lowercase:
            return Text::ToLowerAscii(name);
        case Naming::Declared:
            break;
    }
    return std::string(name);
}

std::string FormatDate(TimePoint value, DateFormat format) {
    using namespace std::chrono;
    auto ticks = value.time_since_epoch();
    // floor keeps the rest of the day non-negative before 1970: one tick before the epoch is
    // 1969-12-31 with 23:59:59.9999999 left over.
    auto day = floor<days>(ticks);
    year_month_day date{sys_days(day)};
    auto rest = ticks - day;
    auto secondsOfDay = duration_cast<seconds>(rest).count();
    auto fraction = (rest - seconds(secondsOfDay)).count();
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02lld:%02lld:%02lld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long long>(secondsOfDay / 3600), static_cast<long long>(secondsOfDay / 60 % 60),
                  static_cast<long long>(secondsOfDay % 60));
    std::string text(buffer);
    // Half a second ends in ".5Z" as Iso and ".5000000Z" as RoundTrip; a whole second has no
    // fraction in Iso.
    std::string digits = FractionDigits(fraction, format == DateFormat::Iso);
    if (!digits.empty()) text += "." + digits;
    return text + "Z";
}

// A text without a zone is read as UTC, and the whole text must be used up.
Maybe<TimePoint> ParseDate(std::string_view text) {
    using namespace std::chrono;
    std::size_t pos = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!Text::ReadDigits(text, pos, 4, y) || pos >= text.size() || text[pos++] != '-') return {};
    if (!Text::ReadDigits(text, pos, 2, mo) || pos >= text.size() || text[pos++] != '-') return {};
    if (!Text::ReadDigits(text, pos, 2, d) || pos >= text.size() || text[pos++] != 'T') return {};
    if (!Text::ReadDigits(text, pos, 2, h) || pos >= text.size() || text[pos++] != ':') return {};
    if (!Text::ReadDigits(text, pos, 2, mi) || pos >= text.size() || text[pos++] != ':') return {};
    if (!Text::ReadDigits(text, pos, 2, s)) return {};
    std::int64_t ticks = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        if (!ReadFraction(text, pos, ticks)) return {};
    }
    std::int64_t offsetMinutes = 0;
    if (pos < text.size()) {
        char zone = text[pos++];
        if (zone == 'Z') {
            // UTC
        } else if (zone == '+' || zone == '-') {
            int oh = 0, om = 0;
            if (!Text::ReadDigits(text, pos, 2, oh)) return {};
            if (pos < text.size() && text[pos] == ':') ++pos;
            if (!Text::ReadDigits(text, pos, 2, om) || oh > 23 || om > 59) return {};
            // The sign covers hours and minutes together, so "-03:30" is -210 minutes. The offset
            // is subtracted below: 12:00:00+02:00 becomes 10:00:00 UTC.
            offsetMinutes = (zone == '+' ? 1 : -1) * (oh * 60 + om);
        } else {
            return {};
        }
    }
    if (pos != text.size()) return {};
    year_month_day date{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    // ok() refuses days the month lacks, such as 30 February; a leap second written as 60 is
    // refused too.
    if (!date.ok() || h > 23 || mi > 59 || s > 59) return {};
    auto total = sys_days(date).time_since_epoch() + hours(h) + minutes(mi) + seconds(s) - minutes(offsetMinutes);
    return TimePoint(duration_cast<TimePoint::duration>(total) + TimePoint::duration(ticks));
}

std::string FormatTimeSpan(TimeSpan value) {
    const double seconds = value.count();
    const bool negative = seconds < 0;
    const double magnitude = std::fabs(seconds);
    // Whole seconds and the fraction apart: the product with the tick rate would round at the top of the range
    // (the longest span, 10675199.02:48:05.4775807, is 2^63 ticks less one).
    if (!(magnitude < kLongestSpanSeconds)) {
        // NaN ends up here as well, because the negated comparison holds for it; casting it to an
        // integer below would be undefined.
        throw JsonSerializationException("the time span " + std::to_string(seconds) + " s is out of range");
    }
    const double whole = std::floor(magnitude);
    std::uint64_t totalSeconds = static_cast<std::uint64_t>(whole);
    std::uint64_t fraction = static_cast<std::uint64_t>(std::llround((magnitude - whole) * kTicksPerSecond));
    // Rounding can fill a whole second: 1.99999999 s has a fraction of 9999999.9 ticks, which
    // rounds to 10000000 and must carry to give "00:00:02".
    if (fraction == static_cast<std::uint64_t>(kTicksPerSecond)) {
        ++totalSeconds;
        fraction = 0;
    }
    if (!TimeSpanRange::Holds(totalSeconds * kTicksPerSecond + fraction, negative)) {
        throw JsonSerializationException("the time span " + std::to_string(seconds) + " s is out of range");
    }
    // A negative span that rounds to zero ticks gets no sign, so -0.00000001 s is "00:00:00".
    std::string text = negative && (totalSeconds != 0 || fraction != 0) ? "-" : "";
    const std::uint64_t days = totalSeconds / 86400;
    char buffer[48];
    // Days appear only when there are some, and a fraction keeps all seven digits: 93784.5 s is
    // "1.02:03:04.5000000".
    if (days > 0) {
        std::snprintf(buffer, sizeof buffer, "%llu.", static_cast<unsigned long long>(days));
        text += buffer;
    }
    std::snprintf(
        buffer, sizeof buffer, "%02llu:%02llu:%02llu", static_cast<unsigned long long>(totalSeconds / 3600 % 24),
        static_cast<unsigned long long>(totalSeconds / 60 % 60), static_cast<unsigned long long>(totalSeconds % 60));
    text += buffer;
    if (fraction != 0) text += "." + FractionDigits(static_cast<std::int64_t>(fraction), false);
    return text;
}

Maybe<TimeSpan> ParseTimeSpan(std::string_view text) {
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && text[pos] == '-') {
        negative = true;
        ++pos;
    }
    std::int64_t days = 0;
    std::size_t dot = text.find('.', pos);
    std::size_t colon = text.find(':', pos);
    if (colon == std::string_view::npos) return {};
    // A point before the first colon ends the day count; a later one starts the fraction, so
    // "1.02:03:04.5" uses both.
    if (dot != std::string_view::npos && dot < colon) {
        auto [end, ec] = std::from_chars(text.data() + pos, text.data() + dot, days);
        // from_chars accepts a minus of its own, so the check on days catches a second sign, as in
        // "--1.00:00:00".
        if (ec != std::errc() || end != text.data() + dot || days < 0) return {};
        pos = dot + 1;
    }
    int h = 0, m = 0, s = 0;
    if (!Text::ReadDigits(text, pos, 2, h) || pos >= text.size() || text[pos++] != ':') return {};
    if (!Text::ReadDigits(text, pos, 2, m) || pos >= text.size() || text[pos++] != ':') return {};
    if (!Text::ReadDigits(text, pos, 2, s)) return {};
    std::int64_t ticks = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        if (!ReadFraction(text, pos, ticks)) return {};
    }
    // The limit on days has to be tested before the products below, which a huge day count would
    // wrap around.
    if (pos != text.size() || h > 23 || m > 59 || s > 59 || days > TimeSpanRange::LongestDays) return {};
    const std::uint64_t wholeSeconds = static_cast<std::uint64_t>(days) * 86400 + h * 3600 + m * 60 + s;
    const std::uint64_t allTicks = wholeSeconds * kTicksPerSecond + static_cast<std::uint64_t>(ticks);
    if (!TimeSpanRange::Holds(allTicks, negative)) return {};
    double seconds =
        static_cast<double>(wholeSeconds) + static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond);
    return TimeSpan(negative ? -seconds : seconds);
}

Node ParseNode(std::string_view text) {
    // The reader would take a NUL byte for the end of the text and accept whatever follows it; JSON text never
    // holds one.
    if (text.find('\0') != std::string_view::npos) throw JsonReaderException("JSON text holds a NUL byte");
    try {
        // The callback runs during parsing, so a document nested too deeply is stopped before its
        // tree is complete. Returning false would silently drop the deep value and accept the
        // rest.
        return Node::parse(text, [](int depth, Node::parse_event_t, Node&) {
            if (depth > kMaxDepth) throw JsonReaderException("JSON nested deeper than " + std::to_string(kMaxDepth));
            return true;
        });
    } catch (const nlohmann::json::exception& e) {
        throw JsonReaderException(WithShortLexeme(e.what()));
    }
}

std::string WriteNode(const Node& node) {
    // The -1 keeps the text on one line, and the false leaves non-ASCII characters as UTF-8
    // instead of escapes.
    return node.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

namespace detail {

// Has to throw: FromNode uses the value right after a failed check. JsonObject::Read turns the
// exception into one that names the key.
void FailConversion(std::string_view what) {
    throw JsonSerializationException("the JSON value is not " + std::string(what));
}

Node::const_iterator FindMember(const Node& object, const std::string& name) {
    // An exact match wins wherever it stands: with "ID" before "id", looking for "id" finds the
    // second.
    auto exact = object.find(name);
    if (exact != object.end()) return exact;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (Text::EqualsIgnoringAsciiCase(it.key(), name)) return it;
    }
    return object.end();
}

double WidenFloat(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return value;
    *end = '\0';
    // strtod needs the terminator set above, since to_chars writes none; the shortest decimal form
    // is then read at double precision.
    return std::strtod(buffer, nullptr);
}

}  // namespace detail

}  // namespace Korvane::Json
