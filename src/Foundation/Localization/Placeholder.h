#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace Korvane::Translation {

// One placeholder found in a text: "@%" and a position number, "{name}", or "{#TRANSLATION_ID}".
struct Placeholder {
    static constexpr std::int32_t InvalidPosition = std::numeric_limits<std::int32_t>::max();

    std::string Text;                         // the whole placeholder as written
    std::string Name;                         // empty for a positional placeholder
    std::int32_t Position = InvalidPosition;  // the number minus 1, so "@%1" is position 0
    bool IsTranslationKey = false;

    bool IsPositional() const { return Position != InvalidPosition; }
    bool IsNamed() const { return !Name.empty(); }
    bool IsNamedParameter() const { return IsNamed() && !IsTranslationKey; }
    std::string KeyName() const;

    friend bool operator==(const Placeholder&, const Placeholder&) = default;
};

}  // namespace Korvane::Translation
