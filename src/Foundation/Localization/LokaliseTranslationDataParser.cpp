/*
 * Turns the comma form of the translation texts into one map. Each line from the base class's
 * Lines is cut at its first comma into an upper-cased key and a value without its outer quotes. A
 * plain value is stored under two ids and a plural object under five. Lines arrive in override
 * order, so a later Put for the same key replaces an earlier one.
 */
#include <nlohmann/json.hpp>

#include "Foundation/Localization/TranslationDataParser.h"
#include "Platform/Text/Ascii.h"

namespace Korvane::Translation {
namespace {

std::string_view TrimQuotes(std::string_view value) {
    while (!value.empty() && value.front() == '"') value.remove_prefix(1);
    while (!value.empty() && value.back() == '"') value.remove_suffix(1);
    return value;
}

// Turns each doubled quote into one, as quotes are written inside a quoted CSV value:
// {""one"":""Day""} becomes {"one":"Day"}. A single quote is kept as it is.
std::string Undouble(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        out += value[i];
        if (value[i] == '"' && i + 1 < value.size() && value[i + 1] == '"') ++i;
    }
    return out;
}

std::string PluralMember(const nlohmann::json& plural, const char* member, const std::string& key) {
    auto it = plural.find(member);
    if (it == plural.end() || !it->is_string()) {
        throw TranslationFormatError("The plural translation " + key + " has no text \"" + member + "\".");
    }
    return it->get<std::string>();
}

}  // namespace

bool LokaliseTranslationDataParser::ContainsPlural(std::string_view value) {
    // The shortest value that passes is "{,}". Only the shape is tested, so whatever passes must
    // still parse as a JSON object in Parse.
    if (value.size() < 3 || value.front() != '{' || value.back() != '}') return false;
    return value.substr(1, value.size() - 2).find(',') != std::string_view::npos;
}

std::shared_ptr<TranslationMap> LokaliseTranslationDataParser::Parse(
    const std::vector<std::string>& languagesData) const {
    auto translation = TranslationMap::Empty();
    std::string joined;
    for (std::string_view line : Lines(languagesData, joined)) {
        const std::size_t comma = line.find(Spliter);
        // Blank lines and lines without a comma are skipped; later commas stay in the value.
        if (comma == std::string_view::npos) continue;
        const std::string key = Text::ToUpperAscii(line.substr(0, comma));
        const std::string_view value = TrimQuotes(line.substr(comma + 1));
        if (!ContainsPlural(value)) {
            translation->Put(key, std::string(value));
            translation->Put("TID_" + key, std::string(value));
            continue;
        }
        // With exceptions turned off, bad JSON gives a discarded value, which is not an object, so
        // the check below catches it too.
        const auto plural = nlohmann::json::parse(Undouble(value), nullptr, false);
        if (!plural.is_object()) {
            throw TranslationFormatError("The plural translation " + key + " is not a readable JSON object.");
        }
        const std::string one = PluralMember(plural, "one", key);
        const std::string other = PluralMember(plural, "other", key);
        // With key DAYS, "Day" goes under DAYS, DAYS.ONE and TID_DAYS, and "Days" under DAYS.OTHER
        // and TID_DAYS_PLURAL.
        translation->Put(key, one);
        translation->Put(key + ".ONE", one);
        translation->Put(key + ".OTHER", other);
        translation->Put("TID_" + key, one);
        translation->Put("TID_" + key + "_PLURAL", other);
    }
    return translation;
}

}  // namespace Korvane::Translation
