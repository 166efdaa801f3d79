/*
 * Joins the language texts from last to first and cuts the result into line views, so parsers that
 * store lines in order let earlier list entries win.
 */
#include "Foundation/Localization/TranslationDataParser.h"

namespace Korvane::Translation {

std::vector<std::string_view> TranslationDataParser::Lines(const std::vector<std::string>& languagesData,
                                                           std::string& joined) {
    joined.clear();
    for (auto it = languagesData.rbegin(); it != languagesData.rend(); ++it) {
        // The added line break keeps the last line of one text from running into the first line of
        // the next.
        if (it != languagesData.rbegin()) joined += '\n';
        joined += *it;
    }
    std::vector<std::string_view> lines;
    const std::string_view text = joined;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        // "\r\n" is skipped as one ending, so it does not yield an extra empty line.
        start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    return lines;
}

}  // namespace Korvane::Translation
