/*
 * Scans a text for "@%n", "{name}" and "{#ID}" placeholders and builds a new string with their
 * values put in. The public parse methods all end in Fill, which takes the matches from
 * FindPlaceholders, turns each into a Placeholder and asks PlaceholderValueResolver for its value.
 * Matches hold views into the scanned text, so that text must outlive them. A translation's text
 * goes through Fill again, with the same maps and one level deeper.
 */
#include "Foundation/Localization/ValueParser.h"

#include <charconv>
#include <cstdint>

#include "Platform/Text/Ascii.h"
#include "Platform/Text/Utf8.h"

namespace Korvane::Translation {
namespace {

// White space as the placeholder rule knows it: the ASCII controls, U+0085 and Unicode's separators.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The length of a name (no white space, no braces) starting at `from` and closed by "}"; 0 when there is none.
std::size_t NameBeforeClosingBrace(std::string_view text, std::size_t from) {
    std::size_t at = from;
    while (at < text.size()) {
        // An empty name, as in "{}", also gives at - from = 0 and so counts as no name.
        if (text[at] == '}') return at - from;
        if (text[at] == '{') return 0;
        // Whole code points are decoded so that separators of several bytes, such as U+3000, are
        // recognised too.
        const Text::Decoded c = Text::DecodeAt(text, at);
        if (IsWhiteSpace(c.CodePoint)) return 0;
        at += c.Length;
    }
    return 0;
}

std::string Fill(std::string_view text, const TranslationMap& keys, const Parameters* named,
                 std::span<const ParameterValue> positional, int depth) {
    std::string out;
    out.reserve(text.size());
    // Everything before `copied` is already in `out`: each match first appends the plain text in
    // front of it, then moves `copied` past itself.
    std::size_t copied = 0;
    for (const auto& match : ValueParser::FindPlaceholders(text)) {
        out.append(text, copied, match.Index - copied);
        copied = match.Index + match.Length;
        const Placeholder placeholder = ValueParser::PlaceholderFrom(match);
        // The text as written has depth 0, so translations open at depths 0 to 7 and a "{#ID}" met
        // at depth 8 is copied as it stands. Other placeholders are still filled at that depth.
        if (placeholder.IsTranslationKey && depth >= ValueParser::MaxTranslationDepth) {
            out.append(match.Text);
            continue;
        }
        auto value = PlaceholderValueResolver::GetValueForPlaceholder(placeholder, keys, named, positional);
        if (!value) {
            out.append(match.Text);
        } else if (placeholder.IsTranslationKey) {
            out.append(Fill(*value, keys, named, positional, depth + 1));
        } else {
            out.append(*value);
        }
    }
    // Appends the text after the last match, or the whole text when there was none; if a match
    // ends the text, `copied` equals its size and nothing is added.
    out.append(text, copied);
    return out;
}

}  // namespace

std::vector<PlaceholderMatch> ValueParser::FindPlaceholders(std::string_view text) {
    std::vector<PlaceholderMatch> matches;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '@' && at + 2 < text.size() && text[at + 1] == '%' && Text::IsAsciiDigit(text[at + 2])) {
            std::size_t end = at + 2;
            while (end < text.size() && Text::IsAsciiDigit(text[end])) ++end;
            // In "a@%12b" the match starts at 1 and `end` stops at 5, giving Length 4 and Digits
            // "12".
            matches.push_back({at, end - at, text.substr(at, end - at), text.substr(at + 2, end - at - 2), {}, false});
            at = end;
            continue;
        }
        if (text[at] == '{') {
            // As a regular expression would: first with the "#" mark, else with "#" as part of the name.
            const bool marked = at + 1 < text.size() && text[at + 1] == TranslationKeyIndicator;
            std::size_t nameStart = at + 1 + (marked ? 1 : 0);
            std::size_t nameLength = NameBeforeClosingBrace(text, nameStart);
            bool translation = marked && nameLength > 0;
            // The second try matters for "{#}": no name follows the mark, so "#" itself becomes
            // the name of an ordinary placeholder. White space, an inner "{" or a missing "}"
            // makes this scan fail as well.
            if (marked && nameLength == 0) {
                nameStart = at + 1;
                nameLength = NameBeforeClosingBrace(text, nameStart);
            }
            if (nameLength > 0) {
                // The length covers both braces and the mark: "{#ab}" at 0 has nameStart 2 and
                // nameLength 2, hence 2 + 2 + 1 - 0 = 5.
                const std::size_t length = nameStart + nameLength + 1 - at;
                matches.push_back(
                    {at, length, text.substr(at, length), {}, text.substr(nameStart, nameLength), translation});
                at += length;
                continue;
            }
        }
        // A "{" that opens no placeholder is passed alone, so the scan of "{a{b}" still finds
        // "{b}".
        ++at;
    }
    return matches;
}

Placeholder ValueParser::PlaceholderFrom(const PlaceholderMatch& match) {
    Placeholder placeholder;
    placeholder.Text = std::string(match.Text);
    placeholder.Name = std::string(match.Name);
    placeholder.IsTranslationKey = match.HasTranslationKeyIndicator;
    if (!match.Digits.empty()) {
        // A number too large for 32 bits lies past every list; its text can still name a value.
        std::int64_t number = 0;
        for (char digit : match.Digits) {
            number = number * 10 + (digit - '0');
            // Checking after each digit keeps the number bounded however many digits follow.
            if (number >= Placeholder::InvalidPosition) {
                number = Placeholder::InvalidPosition;
                break;
            }
        }
        // Written numbers count from 1 and positions from 0: "@%1" gives 0 and "@%12" gives 11.
        placeholder.Position = static_cast<std::int32_t>(number - 1);
    }
    return placeholder;
}

std::string ValueParser::Parse(const TranslationMap& translationKeysMap, const Parameters* namedValuesMap,
                               std::span<const ParameterValue> positionalValues) const {
    return Fill(buffer_, translationKeysMap, namedValuesMap, positionalValues, 0);
}

std::string ValueParser::ParsePositionalParameters(const TranslationMap& translationKeysMap,
                                                   std::span<const ParameterValue> positionalValues) const {
    return Parse(translationKeysMap, nullptr, positionalValues);
}

std::string ValueParser::ParseNamedParameters(const TranslationMap& translationKeysMap,
                                              const Parameters* namedValuesMap) const {
    return Parse(translationKeysMap, namedValuesMap, {});
}

}  // namespace Korvane::Translation
