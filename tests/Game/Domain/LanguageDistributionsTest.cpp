/*
 * Checks the letter scores behind each language code, how codes are looked up, and how escaped
 * characters in raw text are replaced. The expected scores are written out as lists of letter and
 * points, and tableCases ties each code to its list. Tests fetch a table by its code and search it
 * by letter, so the order within a list has no effect. A deliberate change to a score has to be
 * made both here and in the tables under test.
 */
#include "Game/Domain/LanguageDistributions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Game/Domain/UnknownLanguageError.h"

namespace Korvane::Tallorin::Game::Domain {
namespace {

using Entries = std::vector<std::pair<std::string, int>>;

// Every key that is not plain ASCII is written by its code point, so that a look-alike in the tables (a
// Cyrillic letter for a Latin one, a decomposed accent) shows up here.
// clang-format off
const Entries spanishDistribution = {
    {"a", 1}, {"b", 3}, {"c", 3}, {"d", 2}, {"e", 1}, {"f", 4}, {"g", 2}, {"h", 4}, {"i", 1}, {"j", 8}, {"k", 1},
    {"l", 1}, {"m", 3}, {"n", 1}, {"\u00F1", 8}, {"o", 1}, {"p", 3}, {"qu", 5}, {"r", 1}, {"s", 1}, {"t", 1},
    {"u", 1}, {"v", 4}, {"w", 8}, {"x", 8}, {"y", 4}, {"z", 10},
};
// Q exists as the single key qu, with no plain q beside it. The Spanish, Portuguese, French,
// German, Italian, Dutch and Catalan lists do the same, with points of their own.
const Entries englishDistribution = {
    {"a", 1}, {"b", 3}, {"c", 3}, {"d", 2}, {"e", 1}, {"f", 4}, {"g", 2}, {"h", 4}, {"i", 1}, {"j", 8}, {"k", 5},
    {"l", 1}, {"m", 3}, {"n", 1}, {"o", 1}, {"p", 3}, {"qu", 10}, {"r", 1}, {"s", 1}, {"t", 1}, {"u", 1}, {"v", 4},
    {"w", 4}, {"x", 8}, {"y", 4}, {"z", 10},
};
// There is no k, w or y, and c with a cedilla is a key of its own next to c, which makes 24
// entries.
const Entries portugueseDistribution = {
    {"a", 1}, {"b", 3}, {"c", 2}, {"d", 2}, {"e", 1}, {"f", 4}, {"g", 4}, {"h", 4}, {"i", 1}, {"j", 5}, {"l", 2},
    {"m", 1}, {"n", 3}, {"o", 1}, {"p", 2}, {"qu", 6}, {"r", 1}, {"s", 1}, {"t", 1}, {"u", 1}, {"v", 4}, {"x", 8},
    {"z", 8}, {"\u00E7", 3},
};
// Accented letters have no keys here, so a lookup of one in this table finds nothing.
const Entries frenchDistribution = {
    {"a", 1}, {"b", 3}, {"c", 3}, {"d", 2}, {"e", 1}, {"f", 4}, {"g", 2}, {"j", 8}, {"i", 1}, {"k", 10}, {"h", 4},
    {"l", 1}, {"m", 2}, {"n", 1}, {"o", 1}, {"p", 3}, {"qu", 8}, {"r", 1}, {"s", 1}, {"t", 1}, {"u", 1}, {"v", 4},
    {"w", 10}, {"x", 10}, {"y", 10}, {"z", 10},
};
// The three umlauts are keys of their own, apart from a, o and u; there is no key for the sharp s.
const Entries germanDistribution = {
    {"a", 1}, {"b", 3}, {"c", 4}, {"d", 1}, {"e", 1}, {"f", 4}, {"g", 2}, {"h", 2}, {"i", 1}, {"j", 6}, {"k", 4},
    {"l", 2}, {"m", 3}, {"n", 1}, {"o", 2}, {"p", 4}, {"qu", 10}, {"r", 1}, {"s", 1}, {"t", 1}, {"u", 1}, {"v", 6},
    {"w", 3}, {"x", 8}, {"y", 10}, {"z", 3}, {"\u00E4", 6}, {"\u00FC", 6}, {"\u00F6", 8},
};
const Entries italianDistribution = {
    {"a", 1}, {"b", 5}, {"c", 2}, {"d", 5}, {"e", 1}, {"f", 5}, {"g", 8}, {"h", 8}, {"i", 1}, {"l", 3}, {"m", 3},
    {"n", 3}, {"o", 1}, {"p", 5}, {"qu", 10}, {"r", 2}, {"s", 2}, {"t", 2}, {"u", 3}, {"v", 5}, {"z", 8},
};
// Here the key is a plain q and not qu, unlike the lists above. There is no j, k or w.
const Entries galicianDistribution = {
    {"a", 1}, {"b", 5}, {"c", 3}, {"d", 2}, {"e", 1}, {"f", 6}, {"g", 6}, {"h", 9}, {"i", 2}, {"l", 4}, {"m", 4},
    {"n", 2}, {"\u00F1", 10}, {"o", 2}, {"p", 5}, {"q", 10}, {"r", 1}, {"s", 1}, {"t", 3}, {"u", 4}, {"v", 7},
    {"x", 7}, {"y", 9}, {"z", 8},
};
// The keys are upper case, unlike in the other lists. Both the Cyrillic A (U+0410) and the Latin A
// are keys, each worth 1, and E with diaeresis is the Latin letter U+00CB.
const Entries russianDistribution = {
    {"\u00CB", 3}, {"\u0410", 1}, {"A", 1}, {"\u0411", 3}, {"\u0412", 1}, {"\u0413", 3}, {"\u0414", 2},
    {"\u0415", 1}, {"\u0416", 5}, {"\u0417", 5}, {"\u0418", 1}, {"\u0419", 4}, {"\u041A", 2}, {"\u041B", 2},
    {"\u041C", 2}, {"\u041D", 1}, {"\u041E", 1}, {"\u041F", 2}, {"\u0420", 1}, {"\u0421", 1}, {"\u0422", 1},
    {"\u0423", 2}, {"\u0424", 10}, {"\u0425", 5}, {"\u0426", 5}, {"\u0427", 5}, {"\u0428", 8}, {"\u0429", 10},
    {"\u042A", 10}, {"\u042B", 4}, {"\u042C", 3}, {"\u042D", 8}, {"\u042E", 8}, {"\u042F", 3},
};
// Dotted i is worth 1 and dotless i (U+0131) is worth 2, so mixing them up changes a word's score.
// There is no q, w or x.
const Entries turkishDistribution = {
    {"\u011F", 8}, {"\u015F", 4}, {"a", 1}, {"b", 3}, {"c", 4}, {"d", 3}, {"e", 1}, {"f", 7}, {"\u00E7", 4},
    {"g", 5}, {"h", 5}, {"i", 1}, {"j", 10}, {"k", 1}, {"l", 1}, {"m", 2}, {"n", 1}, {"o", 2}, {"p", 5},
    {"\u0131", 2}, {"r", 1}, {"s", 2}, {"t", 1}, {"u", 2}, {"\u00F6", 7}, {"v", 7}, {"y", 3}, {"z", 4},
    {"\u00FC", 3},
};
const Entries netherlandsDistribution = {
    {"a", 1}, {"b", 3}, {"c", 5}, {"d", 2}, {"qu", 1}, {"e", 1}, {"f", 4}, {"g", 3}, {"h", 4}, {"i", 1}, {"j", 4},
    {"k", 3}, {"l", 3}, {"m", 3}, {"n", 1}, {"o", 1}, {"p", 3}, {"r", 1}, {"s", 2}, {"t", 2}, {"u", 4}, {"v", 4},
    {"w", 5}, {"x", 8}, {"y", 8}, {"z", 4},
};
// Some keys are longer than one letter: qu, ny, and the double l joined by a middle dot (U+00B7).
// A full stop or a bullet in place of that dot is a different key.
const Entries catalanDistribution = {
    {"a", 1}, {"b", 3}, {"c", 2}, {"d", 2}, {"e", 1}, {"f", 4}, {"g", 3}, {"h", 8}, {"i", 1}, {"j", 8}, {"l", 1},
    {"m", 2}, {"n", 1}, {"o", 1}, {"p", 3}, {"qu", 8}, {"r", 1}, {"s", 1}, {"t", 1}, {"u", 1}, {"v", 4}, {"x", 10},
    {"z", 8}, {"\u00E7", 10}, {"l\u00B7l", 10}, {"ny", 10},
};
// The pairs rr, ts, tz and tx are keys beside the single letters r, s, t, x and z, and each is
// worth 8.
const Entries basqueDistribution = {
    {"a", 1}, {"b", 4}, {"d", 3}, {"e", 1}, {"f", 10}, {"g", 5}, {"h", 5}, {"i", 1}, {"j", 8}, {"k", 2}, {"l", 5},
    {"m", 8}, {"n", 1}, {"o", 1}, {"p", 8}, {"r", 2}, {"rr", 8}, {"s", 5}, {"t", 1}, {"ts", 8}, {"tz", 8},
    {"tx", 8}, {"u", 1}, {"x", 10}, {"z", 4},
};
const Entries norwegianDistribution = {
    {"a", 1}, {"b", 4}, {"c", 10}, {"d", 1}, {"e", 1}, {"\u00E5", 4}, {"f", 2}, {"\u00E6", 6}, {"g", 2}, {"h", 3},
    {"i", 1}, {"j", 4}, {"k", 2}, {"l", 1}, {"m", 2}, {"n", 1}, {"o", 2}, {"p", 4}, {"r", 1}, {"s", 1}, {"t", 1},
    {"u", 4}, {"v", 4}, {"w", 8}, {"\u00F8", 5}, {"y", 6},
};
const Entries swedishDistribution = {
    {"a", 1}, {"b", 4}, {"c", 8}, {"d", 1}, {"\u00E4", 3}, {"e", 1}, {"\u00E5", 4}, {"f", 3}, {"g", 2}, {"h", 2},
    {"i", 1}, {"j", 7}, {"k", 2}, {"l", 1}, {"m", 2}, {"n", 1}, {"o", 2}, {"p", 4}, {"r", 1}, {"s", 1}, {"t", 1},
    {"u", 4}, {"v", 3}, {"\u00F6", 4}, {"x", 8}, {"y", 7}, {"z", 10},
};

// clang-format on

struct TableCase {
    std::string code;
    // Points at one of the lists above, so codes that share a table, such as pt and pt-br, share
    // one expectation.
    const Entries* expected;
};

const TableCase tableCases[] = {
    {"en", &englishDistribution},    {"en-uk", &englishDistribution},    {"es", &spanishDistribution},
    {"pt", &portugueseDistribution}, {"pt-br", &portugueseDistribution}, {"fr", &frenchDistribution},
    {"de", &germanDistribution},     {"it", &italianDistribution},       {"ga", &galicianDistribution},
    {"ru", &russianDistribution},    {"tr", &turkishDistribution},       {"nl", &netherlandsDistribution},
    {"ca", &catalanDistribution},    {"eu", &basqueDistribution},        {"nw", &norwegianDistribution},
    {"sv", &swedishDistribution},
};

// Equal sizes together with every expected letter being found rule out extra keys as well as
// missing ones, as long as no letter is listed twice.
TEST(LanguageDistributionsTest, EveryCodeGivesItsTableEntryForEntry) {
    for (const auto& c : tableCases) {
        SCOPED_TRACE(c.code);
        const LetterScores& scores = LanguageDistributions::GetForLanguage(c.code);
        EXPECT_EQ(scores.size(), c.expected->size());
        for (const auto& [letter, points] : *c.expected) {
            SCOPED_TRACE(letter);
            auto found = scores.find(letter);
            // Stops the test here if the letter is missing, because the next line reads through
            // the iterator.
            ASSERT_NE(found, scores.end());
            EXPECT_EQ(found->second, points);
        }
    }
}

// The sizes are plain numbers and not taken from the lists, so an entry added to or dropped from
// both a list and its table still fails.
TEST(LanguageDistributionsTest, TableSizesAreTheDeclaredOnes) {
    const std::pair<std::string, std::size_t> cases[] = {
        {"es", 27}, {"en", 26}, {"pt", 24}, {"fr", 26}, {"de", 29}, {"it", 21}, {"ga", 24},
        {"ru", 34}, {"tr", 29}, {"nl", 26}, {"ca", 26}, {"eu", 25}, {"nw", 26}, {"sv", 27},
    };
    for (const auto& [code, size] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(LanguageDistributions::GetForLanguage(code).size(), size);
    }
}

// The case of a code does not matter but its separator does: eu_ES and pt-BR are found, while the
// next test expects eu-es and pt_br to fail. The codes no and nw give the same table.
TEST(LanguageDistributionsTest, CodesAreLookedUpInLowerCase) {
    const std::pair<std::string, std::string> cases[] = {
        {"EN-UK", "en"}, {"pt-BR", "pt"}, {"ES", "es"}, {"Ru", "ru"}, {"no", "nw"}, {"eu_ES", "eu"}, {"EU_es", "eu"},
    };
    for (const auto& [code, same] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(LanguageDistributions::GetForLanguage(code), LanguageDistributions::GetForLanguage(same));
    }
}

TEST(LanguageDistributionsTest, UnknownCodesFailWithTheCode) {
    // Each literal becomes a std::string so that it can be compared with the code the error
    // carries. Galician is found under ga, and gl is unknown.
    for (const std::string code : {"en-us", "", "pt_br", "gl", "e n", "eu-es"}) {
        SCOPED_TRACE(code);
        try {
            LanguageDistributions::GetForLanguage(code);
            // Reached when the lookup returns normally, which would otherwise let an accepted code
            // pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const UnknownLanguageError& e) {
            EXPECT_EQ(e.Language(), code);
            EXPECT_EQ(e.TypeName(), "UnknownLanguageError");
        }
    }
}

struct KeyCase {
    std::string code;
    std::string key;
    bool present;
    // Read only when the key is expected to be present; the absent cases just fill it with 0.
    int points;
};

// Keys are compared exactly, with no folding of case, accents or similar shapes. The Cyrillic
// capital A is found in the Russian table and its small form is not, and n followed by a combining
// tilde does not match the single letter U+00F1.
TEST(LanguageDistributionsTest, LookAlikeKeysAreToldApart) {
    const KeyCase cases[] = {
        {"ru", "\u00CB", true, 3},   // Latin capital E with diaeresis
        {"ru", "\u0401", false, 0},  // not the Cyrillic capital IO
        {"ru", "\u0410", true, 1},   // Cyrillic capital A
        {"ru", "A", true, 1},        // Latin capital A
        {"ru", "\u0430", false, 0},  // Cyrillic small a is no key
        {"ru", "\u042F", true, 3},
        {"tr", "i", true, 1},
        {"tr", "\u0131", true, 2},  // dotless i
        {"tr", "\u0130", false, 0},
        {"ga", "q", true, 10},
        {"ga", "qu", false, 0},
        {"es", "q", false, 0},
        {"nl", "qu", true, 1},
        {"ca", "ny", true, 10},
        {"ca", "l\u00B7l", true, 10},
        {"ca", "l.l", false, 0},
        {"ca", "l\u2022l", false, 0},
        {"eu", "tx", true, 8},
        {"es", "n\u0303", false, 0},  // n with a combining tilde is not the
                                      // precomposed letter
        {"es", "\u00F1", true, 8},
        {"es", "A", false, 0},  // Latin tables are keyed in lower case
        {"nw", "\u00F8", true, 5},
        {"nw", "\u00D8", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code + " " + c.key);
        const LetterScores& scores = LanguageDistributions::GetForLanguage(c.code);
        auto found = scores.find(c.key);
        ASSERT_EQ(found != scores.end(), c.present);
        if (c.present) {
            EXPECT_EQ(found->second, c.points);
        }
    }
}

// Comparing vectors also checks the order. The seventh sequence stands for the capital O with
// stroke but gives the small letter, the same result as the sixth.
TEST(LanguageDistributionsTest, ReplacementsAreTheEightEscapedSequencesInOrder) {
    const std::vector<LanguageDistributions::Replacement> expected = {
        {R"(\\xc3\\xa4)", "\u00E4"}, {R"(\\xc3\\xa5)", "\u00E5"}, {R"(\\xc3\\xa6)", "\u00E6"},
        {R"(\\xc3\\xbc)", "\u00FC"}, {R"(\\xc3\\xb6)", "\u00F6"}, {R"(\\xc3\\xb8)", "\u00F8"},
        {R"(\\xc3\\x98)", "\u00F8"}, {R"(\\xc3\\xb1)", "\u00F1"},
    };
    EXPECT_EQ(LanguageDistributions::SpecialCharacterReplacements(), expected);
    // In a raw string each backslash is a character, so a sequence has two backslashes, xc3, two
    // more backslashes and three characters: 2 + 3 + 2 + 3 = 10.
    for (const auto& [find, replacement] : expected) EXPECT_EQ(find.size(), 10u);
}

// Covers a sequence inside other text, two in a row, and the same one twice. The fourth case is
// well formed but not among the eight, so it comes back unchanged.
TEST(LanguageDistributionsTest, ReplacesEveryOccurrenceAndLeavesOtherSequences) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"board":"\\xc3\\xa4,b"})", "{\"board\":\"\u00E4,b\"}"},
        {R"(\\xc3\\x98\\xc3\\xb8)", "\u00F8\u00F8"},
        {R"(a\\xc3\\xb1a\\xc3\\xb1)", "a\u00F1a\u00F1"},
        {R"(\\xc3\\xa9)", R"(\\xc3\\xa9)"},
        {R"(\xc3\xa4)", R"(\xc3\xa4)"},  // one backslash is not the escaped form
        {"", ""},
    };
    for (const auto& [raw, replaced] : cases) {
        SCOPED_TRACE(raw);
        EXPECT_EQ(LanguageDistributions::ReplaceSpecialCharacters(raw), replaced);
    }
}

}  // namespace
}  // namespace Korvane::Tallorin::Game::Domain
