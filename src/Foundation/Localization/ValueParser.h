#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Localization/PlaceholderValueResolver.h"

namespace Korvane::Translation {

// Where one placeholder stands in a text.
struct PlaceholderMatch {
    std::size_t Index = 0;
    std::size_t Length = 0;
    std::string_view Text;    // the matched text, inside the searched text
    std::string_view Digits;  // the position number of "@%n"; empty otherwise
    std::string_view Name;    // the name between the braces; empty for "@%n"
    bool HasTranslationKeyIndicator = false;
};

// Fills the placeholders of one text. Substitution is one pass over the text as written: a value is put in
// literally and never searched again, so a player name holding "{user}" or "@%1" shows as typed. Only the
// text of a "{#ID}" translation is filled in turn, down to MaxTranslationDepth nested translations; a
// deeper one stays as written, so a translation that names itself ends. A placeholder without a value
// stays exactly as written.
class ValueParser {
public:
    static constexpr char TranslationKeyIndicator = '#';
    static constexpr int MaxTranslationDepth = 8;

    static ValueParser With(std::string text) { return ValueParser(std::move(text)); }

    std::string Parse(const TranslationMap& translationKeysMap, const Parameters* namedValuesMap,
                      std::span<const ParameterValue> positionalValues) const;
    std::string ParsePositionalParameters(const TranslationMap& translationKeysMap,
                                          std::span<const ParameterValue> positionalValues) const;
    std::string ParseNamedParameters(const TranslationMap& translationKeysMap, const Parameters* namedValuesMap) const;

    // Every placeholder of the text, left to right, without overlap.
    static std::vector<PlaceholderMatch> FindPlaceholders(std::string_view text);
    static Placeholder PlaceholderFrom(const PlaceholderMatch& match);

private:
    explicit ValueParser(std::string text) : buffer_(std::move(text)) {}
    std::string buffer_;
};

}  // namespace Korvane::Translation
