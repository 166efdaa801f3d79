#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Localization/PlaceholderValueResolver.h"
#include "Platform/Error.h"

namespace Korvane::Translation {

// A line of a translation file that cannot be read.
class TranslationFormatError final : public Korvane::Error {
public:
    explicit TranslationFormatError(const std::string& message) : Korvane::Error(message) {}
    std::string_view TypeName() const override { return "TranslationFormatError"; }
};

// Reads translation files into one map from upper-cased id to text.
class TranslationDataParser {
public:
    virtual ~TranslationDataParser() = default;
    // The texts come selected, fallback, templates; they are read templates first, so that the fallback
    // overrides the templates and the selected language overrides both.
    virtual std::shared_ptr<TranslationMap> Parse(const std::vector<std::string>& languagesData) const = 0;

protected:
    // The texts joined in reading order, split at "\n", "\r" or "\r\n" (endings dropped); the views point
    // into `joined`.
    static std::vector<std::string_view> Lines(const std::vector<std::string>& languagesData, std::string& joined);
};

// The semicolon form: "TID_ID;text" lines, a quoted form, and continuation lines of texts that span lines.
class CsvTranslationDataParser final : public TranslationDataParser {
public:
    static constexpr std::string_view TextIdKey = "TID";
    static constexpr std::string_view TextIdQuotedKey = "\"TID";
    static constexpr char Spliter = ';';

    std::shared_ptr<TranslationMap> Parse(const std::vector<std::string>& languagesData) const override;
};

// The comma form: key, comma, value in double quotes; a value may be a plural object {"one":..,"other":..}.
class LokaliseTranslationDataParser final : public TranslationDataParser {
public:
    static constexpr char Spliter = ',';

    std::shared_ptr<TranslationMap> Parse(const std::vector<std::string>& languagesData) const override;
    // Whether a value is a plural object: "{", anything, a comma, anything, "}".
    static bool ContainsPlural(std::string_view value);
};

}  // namespace Korvane::Translation
