#pragma once

#include <string_view>
#include <vector>

namespace Korvane::Text {

// The pieces of the text between the separators, empty ones included: "a,,b" gives "a", "", "b"; a text without
// the separator is one piece.
inline std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace Korvane::Text
