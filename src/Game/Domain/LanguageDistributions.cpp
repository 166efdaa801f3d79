/*
 * Supplies the points of each letter in a board language and turns escaped letters in backend
 * texts into real ones. The tables are compiled in as lists of pairs; the first call of
 * Distributions copies them into one map keyed by language code, and GetForLanguage looks codes up
 * there. ReplaceSpecialCharacters works apart from that, running ReplaceAll over a fixed list.
 * Both the map and that list are built once and then only read, so references to them stay valid
 * while the program runs.
 */
#include "Game/Domain/LanguageDistributions.h"

#include "Game/Domain/UnknownLanguageError.h"
#include "Platform/Text/Ascii.h"

namespace Korvane::Tallorin::Game::Domain::LanguageDistributions {

namespace {

using Distribution = std::vector<std::pair<std::string, int>>;

// Keys are lower case for the Latin alphabets and upper case for Cyrillic. The Russian table starts with
// the Latin capital E with diaeresis and holds both the Cyrillic and the Latin capital A, as the boards
// of that language are written.
// clang-format off
const Distribution spanishDistribution = {
    {"a", 1}, {"b", 3}, {"c", 3}, {"d", 2}, {"e", 1}, {"f", 4}, {"g", 2}, {"h", 4}, {"i", 1}, {"j", 8}, {"k", 1},
    {"l", 1}, {"m", 3}, {"n", 1}, {"ñ", 8}, {"o", 1}, {"p", 3}, {"qu", 5}, {"r", 1}, {"s", 1}, {"t", 1}, {"u", 1},
    {"v", 4}, {"w", 8}, {"x", 8}, {"y", 4}, {"z", 10},
};
// Serves both en and en-uk, so a change of points here reaches both. Q exists only inside the
// two-character key "qu", one tile worth 10.
const Distribution englishDistribution = {
    {"a", 1}, {"b", 3}, {"c", 3}, {"d", 2}, {"e", 1}, {"f", 4}, {"g", 2}, {"h", 4}, {"i", 1}, {"j", 8}, {"k", 5},
    {"l", 1}, {"m", 3}, {"n", 1}, {"o", 1}, {"p", 3}, {"qu", 10}, {"r", 1}, {"s", 1}, {"t", 1}, {"u", 1}, {"v", 4},
    {"w", 4}, {"x", 8}, {"y", 4}, {"z", 10},
};
// There is no entry for k, w or y, and ç is a key of its own, worth 3 against 2 for c.
const Distribution portugueseDistribution = {
    {"a", 1}, {"b", 3}, {"c", 2}, {"d", 2}, {"e", 1}, {"f", 4}, {"g", 4}, {"h", 4}, {"i", 1}, {"j", 5}, {"l", 2},
    {"m", 1}, {"n", 3}, {"o", 1}, {"p", 2}, {"qu", 6}, {"r", 1}, {"s", 1}, {"t", 1}, {"u", 1}, {"v", 4}, {"x", 8},
    {"z", 8}, {"ç", 3},
};
const Distribution frenchDistribution = {
    {"a", 1}, {"b", 3}, {"c", 3}, {"d", 2}, {"e", 1}, {"f", 4}, {"g", 2}, {"j", 8}, {"i", 1}, {"k", 10}, {"h", 4},
    {"l", 1}, {"m", 2}, {"n", 1}, {"o", 1}, {"p", 3}, {"qu", 8}, {"r", 1}, {"s", 1}, {"t", 1}, {"u", 1}, {"v", 4},
    {"w", 10}, {"x", 10}, {"y", 10}, {"z", 10},
};
const Distribution germanDistribution = {
    {"a", 1}, {"b", 3}, {"c", 4}, {"d", 1}, {"e", 1}, {"f", 4}, {"g", 2}, {"h", 2}, {"i", 1}, {"j", 6}, {"k", 4},
    {"l", 2}, {"m", 3}, {"n", 1}, {"o", 2}, {"p", 4}, {"qu", 10}, {"r", 1}, {"s", 1}, {"t", 1}, {"u", 1}, {"v", 6},
    {"w", 3}, {"x", 8}, {"y", 10}, {"z", 3}, {"ä", 6}, {"ü", 6}, {"ö", 8},
};
const Distribution italianDistribution = {
    {"a", 1}, {"b", 5}, {"c", 2}, {"d", 5}, {"e", 1}, {"f", 5}, {"g", 8}, {"h", 8}, {"i", 1}, {"l", 3}, {"m", 3},
    {"n", 3}, {"o", 1}, {"p", 5}, {"qu", 10}, {"r", 2}, {"s", 2}, {"t", 2}, {"u", 3}, {"v", 5}, {"z", 8},
};
// Here q stands alone, so "qu" is not a key of this table.
const Distribution galicianDistribution = {
    {"a", 1}, {"b", 5}, {"c", 3}, {"d", 2}, {"e", 1}, {"f", 6}, {"g", 6}, {"h", 9}, {"i", 2}, {"l", 4}, {"m", 4},
    {"n", 2}, {"ñ", 10}, {"o", 2}, {"p", 5}, {"q", 10}, {"r", 1}, {"s", 1}, {"t", 3}, {"u", 4}, {"v", 7}, {"x", 7},
    {"y", 9}, {"z", 8},
};
// The two A entries look alike but differ in bytes, so neither is a duplicate: both score 1, and
// dropping one would leave boards written with it without a key.
const Distribution russianDistribution = {
    {"Ë", 3}, {"А", 1}, {"A", 1}, {"Б", 3}, {"В", 1}, {"Г", 3}, {"Д", 2}, {"Е", 1}, {"Ж", 5}, {"З", 5}, {"И", 1},
    {"Й", 4}, {"К", 2}, {"Л", 2}, {"М", 2}, {"Н", 1}, {"О", 1}, {"П", 2}, {"Р", 1}, {"С", 1}, {"Т", 1}, {"У", 2},
    {"Ф", 10}, {"Х", 5}, {"Ц", 5}, {"Ч", 5}, {"Ш", 8}, {"Щ", 10}, {"Ъ", 10}, {"Ы", 4}, {"Ь", 3}, {"Э", 8},
    {"Ю", 8}, {"Я", 3},
};
// Dotted i scores 1 and dotless ı scores 2; they are different letters and must not be merged.
const Distribution turkishDistribution = {
    {"ğ", 8}, {"ş", 4}, {"a", 1}, {"b", 3}, {"c", 4}, {"d", 3}, {"e", 1}, {"f", 7}, {"ç", 4}, {"g", 5}, {"h", 5},
    {"i", 1}, {"j", 10}, {"k", 1}, {"l", 1}, {"m", 2}, {"n", 1}, {"o", 2}, {"p", 5}, {"ı", 2}, {"r", 1}, {"s", 2},
    {"t", 1}, {"u", 2}, {"ö", 7}, {"v", 7}, {"y", 3}, {"z", 4}, {"ü", 3},
};
const Distribution netherlandsDistribution = {
    {"a", 1}, {"b", 3}, {"c", 5}, {"d", 2}, {"qu", 1}, {"e", 1}, {"f", 4}, {"g", 3}, {"h", 4}, {"i", 1}, {"j", 4},
    {"k", 3}, {"l", 3}, {"m", 3}, {"n", 1}, {"o", 1}, {"p", 3}, {"r", 1}, {"s", 2}, {"t", 2}, {"u", 4}, {"v", 4},
    {"w", 5}, {"x", 8}, {"y", 8}, {"z", 4},
};
// The key "l·l" has three characters but four bytes in UTF-8, so a key's size is not its number of
// characters.
const Distribution catalanDistribution = {
    {"a", 1}, {"b", 3}, {"c", 2}, {"d", 2}, {"e", 1}, {"f", 4}, {"g", 3}, {"h", 8}, {"i", 1}, {"j", 8}, {"l", 1},
    {"m", 2}, {"n", 1}, {"o", 1}, {"p", 3}, {"qu", 8}, {"r", 1}, {"s", 1}, {"t", 1}, {"u", 1}, {"v", 4}, {"x", 10},
    {"z", 8}, {"ç", 10}, {"l·l", 10}, {"ny", 10},
};
// Digraphs score as single tiles: "ts" is worth 8, where t and s apart give 1 + 5 = 6.
const Distribution basqueDistribution = {
    {"a", 1}, {"b", 4}, {"d", 3}, {"e", 1}, {"f", 10}, {"g", 5}, {"h", 5}, {"i", 1}, {"j", 8}, {"k", 2}, {"l", 5},
    {"m", 8}, {"n", 1}, {"o", 1}, {"p", 8}, {"r", 2}, {"rr", 8}, {"s", 5}, {"t", 1}, {"ts", 8}, {"tz", 8},
    {"tx", 8}, {"u", 1}, {"x", 10}, {"z", 4},
};
const Distribution norwegianDistribution = {
    {"a", 1}, {"b", 4}, {"c", 10}, {"d", 1}, {"e", 1}, {"å", 4}, {"f", 2}, {"æ", 6}, {"g", 2}, {"h", 3}, {"i", 1},
    {"j", 4}, {"k", 2}, {"l", 1}, {"m", 2}, {"n", 1}, {"o", 2}, {"p", 4}, {"r", 1}, {"s", 1}, {"t", 1}, {"u", 4},
    {"v", 4}, {"w", 8}, {"ø", 5}, {"y", 6},
};
const Distribution swedishDistribution = {
    {"a", 1}, {"b", 4}, {"c", 8}, {"d", 1}, {"ä", 3}, {"e", 1}, {"å", 4}, {"f", 3}, {"g", 2}, {"h", 2}, {"i", 1},
    {"j", 7}, {"k", 2}, {"l", 1}, {"m", 2}, {"n", 1}, {"o", 2}, {"p", 4}, {"r", 1}, {"s", 1}, {"t", 1}, {"u", 4},
    {"v", 3}, {"ö", 4}, {"x", 8}, {"y", 7}, {"z", 10},
};
// clang-format on

LetterScores MakeLanguageDistributionDictionary(const Distribution& distribution) {
    LetterScores scores;
    // Keys go in exactly as the tables spell them, with no change of case.
    for (const auto& [letter, points] : distribution) scores.emplace(letter, points);
    return scores;
}

const std::map<std::string, LetterScores, std::less<>>& Distributions() {
    // A function-local static is built on the first call, and once only even when threads race. It
    // reads the namespace-level tables above, so that first call must not come from another file's
    // static initialiser, which may run before they exist.
    static const std::map<std::string, LetterScores, std::less<>> distributions = [] {
        // Codes must be in lower case here, because GetForLanguage lowers its argument before the
        // lookup. Codes that share a table each get their own copy of it.
        const std::pair<const char*, const Distribution*> codes[] = {
            {"en", &englishDistribution},
            {"en-uk", &englishDistribution},
            {"es", &spanishDistribution},
            {"pt", &portugueseDistribution},
            {"pt-br", &portugueseDistribution},
            {"fr", &frenchDistribution},
            {"de", &germanDistribution},
            {"it", &italianDistribution},
            {"ga", &galicianDistribution},
            {"ru", &russianDistribution},
            {"tr", &turkishDistribution},
            {"nl", &netherlandsDistribution},
            {"ca", &catalanDistribution},
            {"eu", &basqueDistribution},
            {"nw", &norwegianDistribution},
            {"sv", &swedishDistribution},
            // The device-language codes of Norwegian and Basque, so that a default board in them can be built.
            {"no", &norwegianDistribution},
            {"eu_es", &basqueDistribution},
        };
        std::map<std::string, LetterScores, std::less<>> map;
        // If a code were listed twice, emplace would keep the first entry.
        for (const auto& [code, distribution] : codes)
            map.emplace(code, MakeLanguageDistributionDictionary(*distribution));
        return map;
    }();
    return distributions;
}

// The searched text must not be empty: it would match at every position and the loop would not
// end.
void ReplaceAll(std::string& text, std::string_view find, std::string_view replacement) {
    std::size_t at = text.find(find);
    while (at != std::string::npos) {
        text.replace(at, find.size(), replacement);
        // The search resumes after the inserted text, so a replacement is not scanned again: a
        // 10-character escape at 4 becomes a 2-byte letter and the search goes on from 6.
        at = text.find(find, at + replacement.size());
    }
}

}  // namespace

const std::vector<Replacement>& SpecialCharacterReplacements() {
    // Two backslashes, "xc3", two backslashes, "x" and the second byte; 98 stands for the capital Ø but
    // the boards mean the small letter.
    static const std::vector<Replacement> replacements = {
        {"\\\\xc3\\\\xa4", "ä"}, {"\\\\xc3\\\\xa5", "å"}, {"\\\\xc3\\\\xa6", "æ"}, {"\\\\xc3\\\\xbc", "ü"},
        {"\\\\xc3\\\\xb6", "ö"}, {"\\\\xc3\\\\xb8", "ø"}, {"\\\\xc3\\\\x98", "ø"}, {"\\\\xc3\\\\xb1", "ñ"},
    };
    return replacements;
}

std::string ReplaceSpecialCharacters(std::string text) {
    // No replacement contains a backslash or completes another escape, so one pass per entry is
    // enough. Sequences outside the list stay as they are.
    for (const auto& [find, replacement] : SpecialCharacterReplacements()) ReplaceAll(text, find, replacement);
    return text;
}

const LetterScores& GetForLanguage(std::string_view language) {
    const auto& distributions = Distributions();
    // Only case is normalised: "PT-BR" finds pt-br, while "pt_br" has no entry and throws.
    auto found = distributions.find(Text::ToLowerAscii(language));
    // The error gets the code as the caller wrote it, not the lowered form.
    if (found == distributions.end()) throw UnknownLanguageError(language);
    return found->second;
}

}  // namespace Korvane::Tallorin::Game::Domain::LanguageDistributions
