/*
 * Checks the translator that TranslatorFactory builds from a selected, a fallback and a template
 * text. The first tests cover reading: the first line of the selected text decides between a
 * semicolon and a comma form, and the lines then become upper-cased ids with their texts. The
 * later tests share one comma-form translator and cover look-ups: the case of ids, missing ids and
 * their event, parameters, and the choice of singular or plural. Unreadable lines fail while the
 * translator is being created.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Foundation/Localization/FormatChecker.h"
#include "Foundation/Localization/TranslationDataParser.h"
#include "Foundation/Localization/TranslatorFactory.h"

namespace Korvane::Translation {
namespace {

// One row of a look-up table. A missing id comes back upper-cased, so a row whose expected text
// equals its key, such as "NOCOMMA", checks that nothing was found.
struct LookupCase {
    std::string name;
    std::string selected;
    std::string fallback;
    std::string templates;
    std::string key;
    std::string expected;
};

void ExpectTranslations(const std::vector<LookupCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto translator = TranslatorFactory::Create(c.selected, c.fallback, c.templates);
        EXPECT_EQ(translator->Translate(c.key), c.expected);
    }
}

TEST(TranslatorFormTest, OnlyAnExactHeaderLineAnnouncesTheSemicolonForm) {
    struct Case {
        std::string text;
        bool semicolon;
    };
    // The header must be "TID ID;" in capitals, then two ASCII letters of either case, then a line
    // feed or the end of the text. A carriage return before the line feed already makes it the
    // comma form.
    const Case cases[] = {
        {"TID ID;es\nTID_A;a", true}, {"TID ID;EN", true},          {"TID ID;en\r\nTID_A;a", false},
        {"TID ID;eng\n", false},      {"TID ID;e1\n", false},       {" TID ID;es\n", false},
        {"tid id;es\n", false},       {"hello,\"Hello\"\n", false}, {"", false},
        {"TID ID;ñ\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The second text has a semicolon header in each case, yet an empty first text still gives
        // false, so it does not decide the form.
        EXPECT_EQ(FormatChecker::IsLocalizationFormat(c.text, "TID ID;en"), c.semicolon);
    }
}

TEST(TranslatorFormTest, SemicolonFormLines) {
    const std::string spanish = "TID ID;es\nTID_HELLO;Hola\nTID_BYE;Adiós";
    const std::string english = "TID ID;en\nTID_HELLO;Hello\nTID_THANKS;Thanks";
    // Selected texts win over the fallback, and the fallback over the templates. The header is
    // stored like another entry, so "TID ID" gives "es". A line such as "second line" is joined to
    // the text before it with a line feed, whichever line ending was used, and empty lines are
    // lost. In the last row the comma-form fallback is read by the semicolon rules, so HELLO is
    // not found.
    ExpectTranslations({
        {"selected wins", spanish, english, "", "TID_HELLO", "Hola"},
        {"fallback fills in", spanish, english, "", "TID_THANKS", "Thanks"},
        {"the selected header is kept", spanish, english, "", "TID ID", "es"},
        {"templates come last", spanish, english, "TID_THANKS;template\nTID_T;from template", "TID_T", "from template"},
        {"fallback overrides templates", spanish, english, "TID_THANKS;template", "TID_THANKS", "Thanks"},
        {"continuation lines, empty lines lost", "TID ID;en\nTID_A;first line\nsecond line\n\nthird line", "", "",
         "TID_A", "first line\nsecond line\nthird line"},
        {"continuation across CR and CRLF endings", "TID ID;en\nx\rTID_A;one\r\ntwo\rthree", "", "", "TID_A",
         "one\ntwo\nthree"},
        {"quoted fields", "TID ID;en\n\"TID_Q\";\"Quoted\"", "", "", "TID_Q", "Quoted"},
        {"fields after the second dropped", "TID ID;en\nTID_X;a;b", "", "", "TID_X", "a"},
        {"keys are upper-cased", "TID ID;en\nTID_lower;low", "", "", "tid_LOWER", "low"},
        {"a quoted text over lines", "TID ID;en\n\"TID_M\";\"first\nsecond\"\nTID_N;n", "", "", "TID_M",
         "first\nsecond"},
        {"a quoted key with a plain text", "TID ID;en\n\"TID_P\";plain", "", "", "TID_P", "plain"},
        {"the fallback is read in the selected form", "TID ID;es\nTID_A;a", "hello,\"Hello\"", "", "HELLO", "HELLO"},
    });
}

TEST(TranslatorFormTest, CommaFormLines) {
    // Quotes inside a comma-form value are doubled, so the value read here is a JSON object with
    // the texts "one" and "other".
    const std::string apples = "apples,\"{\"\"one\"\":\"\"@%1 apple\"\",\"\"other\"\":\"\"@%1 apples\"\"}\"";
    // Each key answers with and without TID_. Quotes are stripped from both ends of a value but
    // not undoubled inside, so "say ""hi""" becomes say ""hi. A plural line serves several ids:
    // APPLES, APPLES.ONE and TID_APPLES give the singular, APPLES.OTHER and TID_APPLES_PLURAL the
    // plural.
    ExpectTranslations({
        {"a header ending in CR is the comma form", "TID ID;en\r\nhello,\"Hi\"", "", "", "TID_HELLO", "Hi"},
        {"the key itself", "hello,\"Hello there\"", "", "", "HELLO", "Hello there"},
        {"the key with TID_", "hello,\"Hello there\"", "", "", "tid_hello", "Hello there"},
        {"every outer quote goes", "q,\"\"\"three\"\"\"", "", "", "Q", "three"},
        {"inner doubled quotes stay", "q,\"say \"\"hi\"\"\"", "", "", "Q", "say \"\"hi"},
        {"a value that ends at the comma", "empty,", "", "", "TID_EMPTY", ""},
        {"a line without a comma is skipped", "nocomma\nafter,\"ok\"", "", "", "NOCOMMA", "NOCOMMA"},
        {"the first comma splits", "k,\"a, b\"", "", "", "K", "a, b"},
        {"fallback fills in", "a,\"A\"", "b,\"fallback B\"\na,\"fallback A\"", "", "B", "fallback B"},
        {"selected wins", "a,\"A\"", "b,\"fallback B\"\na,\"fallback A\"", "", "A", "A"},
        {"plural: key", apples, "", "", "APPLES", "@%1 apple"},
        {"plural: .ONE", apples, "", "", "APPLES.ONE", "@%1 apple"},
        {"plural: .OTHER", apples, "", "", "apples.other", "@%1 apples"},
        {"plural: TID_", apples, "", "", "TID_APPLES", "@%1 apple"},
        {"plural: TID_ _PLURAL", apples, "", "", "TID_APPLES_PLURAL", "@%1 apples"},
        {"braces without a comma are no plural", "b,\"{word}\"", "", "", "B", "{word}"},
    });
}

TEST(TranslatorFormTest, LinesThatCannotBeReadAreFormatErrors) {
    // "TID_NOTEXT" is not taken as a continuation of the line before it, so it needs a semicolon.
    // The value with "broken" has braces and a comma, which makes it a plural, unlike "{word}",
    // and so it must be valid JSON. Both "one" and "other" must be present as strings; the number
    // 1 is refused.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"TID ID;en\nTID_NOTEXT", "no ';'"},
        {"TID ID;en\n\"TID_OPEN;text", "no closing quote"},
        {"p,\"{\"\"one\"\": broken, }\"", "not a readable JSON object"},
        {"p,\"{\"\"one\"\":\"\"x\"\",\"\"two\"\":\"\"y\"\"}\"", "no text \"other\""},
        {"p,\"{\"\"one\"\":1,\"\"other\"\":\"\"y\"\"}\"", "no text \"one\""},
    };
    for (const auto& [text, why] : cases) {
        SCOPED_TRACE(text);
        try {
            TranslatorFactory::Create(text, "", "");
            ADD_FAILURE() << "no error";
        } catch (const TranslationFormatError& e) {
            // Only a part of the message is compared, enough to tell the reasons apart.
            EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << e.what();
        }
    }
}

class TranslatorTest : public ::testing::Test {
protected:
    // The "greet" text holds braces and a comma but ends in "!", and it is read as a plain text,
    // not as a plural.
    std::shared_ptr<DefaultTranslator> translator_ = TranslatorFactory::Create(
        "kv3_ok,\"OK\"\nshort,\"@%1/@%2\"\ngreet,\"{#kv3_ok}, {name}!\"\n"
        "apples,\"{\"\"one\"\":\"\"@%1 apple\"\",\"\"other\"\":\"\"@%1 apples\"\"}\"\ninfo,\"Info\"",
        "", "");
    std::vector<std::string> missing_;
    // The handler is kept in a member because removing it later takes the same handler that was
    // added.
    KeyNotFoundHandler record_ = MakeKeyNotFoundHandler([this](const std::string& key) { missing_.push_back(key); });
};

TEST_F(TranslatorTest, IdsAreFoundWhateverTheirCase) {
    for (const char* key : {"tid_kv3_ok", "TID_kv3_ok", "TID_KV3_OK"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(translator_->Translate(key), "OK");
    }
}

TEST_F(TranslatorTest, IdsAreUpperCasedByTheAsciiRuleOnly) {
    // A Turkish locale would turn "i" into a dotted capital; ids must not change with the device.
    EXPECT_EQ(translator_->Translate("tid_info"), "Info");
    translator_->AddOnKeyNotFound(record_);
    // The dotless "ı" is outside ASCII and stays as it is while the letters around it change. The
    // result differs from TID_INFO, so the id counts as missing.
    EXPECT_EQ(translator_->Translate("tıd_ınfo"), "TıD_ıNFO");
    EXPECT_EQ(missing_, (std::vector<std::string>{"TıD_ıNFO"}));
}

TEST_F(TranslatorTest, AMissingIdGivesItselfUpperCasedAndRaisesTheEventOnce) {
    translator_->AddOnKeyNotFound(record_);
    EXPECT_EQ(translator_->Translate("tid_nothing_here"), "TID_NOTHING_HERE");
    // The id is upper-cased before its marks are filled, so the value "x" keeps its case. The
    // event receives the id with the mark still unfilled.
    EXPECT_EQ(translator_->TranslateByPosition("tid_@%1_here", {"x"}), "TID_x_HERE");
    EXPECT_EQ(missing_, (std::vector<std::string>{"TID_NOTHING_HERE", "TID_@%1_HERE"}));
}

TEST_F(TranslatorTest, ARemovedHandlerIsNoLongerCalled) {
    translator_->AddOnKeyNotFound(record_);
    translator_->AddOnKeyNotFound(record_);
    // Each removal takes away one of the two registrations. One is left for "a", which is recorded
    // once, and none for "b".
    translator_->RemoveOnKeyNotFound(record_);
    translator_->Translate("a");
    translator_->RemoveOnKeyNotFound(record_);
    translator_->RemoveOnKeyNotFound(record_);  // nothing left to remove
    translator_->Translate("b");
    EXPECT_EQ(missing_, (std::vector<std::string>{"A"}));
}

TEST_F(TranslatorTest, FillsTheTextOfEachLookUp) {
    EXPECT_EQ(translator_->TranslateByPosition("tid_short", {2, 5}), "2/5");
    // {#kv3_ok} is replaced by the text of that other id, "OK", and {name} by the parameter.
    EXPECT_EQ(translator_->TranslateByName("TID_GREET", *Parameters::Of({{"name", "Ann"}})), "OK, Ann!");
    auto mixed = MixedParamsBuilder::NewInstance().SetNamedValue("name", "Bo").Build();
    EXPECT_EQ(translator_->TranslateByName("greet", *mixed), "OK, Bo!");
}

TEST_F(TranslatorTest, PicksSingularOrPluralByCount) {
    struct Case {
        int count;
        std::string expected;
    };
    // Exactly 1 picks the singular; zero and negative counts take the plural. The count also fills
    // @%1, so 3 gives "3 apples".
    const Case cases[] = {{1, "1 apple"}, {0, "0 apples"}, {3, "3 apples"}, {-1, "-1 apples"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(translator_->TranslateSingularOrPlural("TID_apples", c.count), c.expected);
    }
    translator_->AddOnKeyNotFound(record_);
    // For a count other than 1 the id gets "_PLURAL" added. A plain entry has no such id, so the
    // look-up reports it missing and does not go back to the singular "OK".
    EXPECT_EQ(translator_->TranslateSingularOrPlural("tid_kv3_ok", 2), "TID_KV3_OK_PLURAL");
    EXPECT_EQ(missing_, (std::vector<std::string>{"TID_KV3_OK_PLURAL"}));
}

}  // namespace
}  // namespace Korvane::Translation
