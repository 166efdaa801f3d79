/*
 * Reads translation lines into a map from upper-case ids to texts. A line with an id prefix opens
 * an entry, and the lines after it extend its text until the next id. The entry is stored again
 * after each line that extends it, so the last one needs no extra step at the end.
 */
#include <optional>

#include "Foundation/Localization/TranslationDataParser.h"
#include "Platform/Text/Ascii.h"
#include "Platform/Text/Split.h"

namespace Korvane::Translation {
namespace {

// The length test keeps a lone quote from counting as both the opening and the closing one.
bool IsQuoted(std::string_view field) {
    return field.size() >= 2 && field.front() == '"' && field.back() == '"';
}

TranslationFormatError BadLine(std::string_view line, std::string_view why) {
    return TranslationFormatError("The translation line \"" + std::string(line) +
                                  "\" cannot be read: " + std::string(why) + ".");
}

}  // namespace

std::shared_ptr<TranslationMap> CsvTranslationDataParser::Parse(const std::vector<std::string>& languagesData) const {
    auto translation = TranslationMap::Empty();
    std::string joined;
    std::optional<std::string> currentKey;
    std::string currentText;
    bool openQuote = false;  // a quoted text whose closing quote is on a later line
    auto store = [&] {
        if (currentKey) translation->Put(*currentKey, currentText);
    };
    for (std::string_view line : Lines(languagesData, joined)) {
        const bool plainKey = line.starts_with(TextIdKey);
        if (plainKey || line.starts_with(TextIdQuotedKey)) {
            const auto fields = Text::Split(line, Spliter);
            if (fields.size() < 2) throw BadLine(line, "it holds no ';'");
            std::string_view key = fields[0];
            std::string_view text = fields[1];
            // A new id ends the text before it, even one whose closing quote never came.
            openQuote = false;
            if (!plainKey) {
                if (!IsQuoted(key)) throw BadLine(line, "its id has no closing quote");
                key = key.substr(1, key.size() - 2);
                // A text field "Hi" gives Hi at once. With only the opening quote, "Hi gives Hi
                // and leaves the quote open; a next line you" then closes it, and the text is Hi,
                // a line break and you.
                if (IsQuoted(text)) {
                    text = text.substr(1, text.size() - 2);
                } else if (text.starts_with('"')) {
                    text.remove_prefix(1);
                    openQuote = true;
                }
            }
            currentKey = Text::ToUpperAscii(key);
            currentText = std::string(text);
            store();
        } else if (!line.empty() && currentKey) {
            // Lines before the first id are dropped, and empty lines add nothing to a text. A
            // closing quote is cut only while one is open; otherwise it belongs to the text.
            if (openQuote && line.ends_with('"')) {
                line.remove_suffix(1);
                openQuote = false;
            }
            currentText += '\n';
            currentText += line;
            store();
        }
    }
    return translation;
}

}  // namespace Korvane::Translation
