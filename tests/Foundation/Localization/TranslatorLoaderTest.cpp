/*
 * Checks how a translator is put together from stored resources and kept for the whole program.
 * TranslatorLoader takes the paths and the fallback language from a configuration record, and
 * TranslatorProvider::InitTranslator loads the files and replaces the shared translator once that
 * has succeeded. Most tests use resources held in memory; the last one reads the shipped English
 * and Spanish files and compares them with the ids the game uses.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "Foundation/Localization/FormatChecker.h"
#include "Foundation/Localization/TranslatorLoader.h"
#include "Foundation/Localization/TranslatorProvider.h"

namespace Korvane::EngineTranslationClient {
namespace {

using Storage::InMemoryResources;

class TranslatorProviderTest : public ::testing::Test {
protected:
    // Clearing before the test as well keeps a translator left by other tests from satisfying a
    // check such as "nothing was set".
    void SetUp() override { TranslatorProvider::SetTranslator(nullptr); }
    void TearDown() override { TranslatorProvider::SetTranslator(nullptr); }

    std::shared_ptr<InMemoryResources> resources_ = std::make_shared<InMemoryResources>();
};

// Returns the message of a LanguageNotFoundException, or "no error" if the action finishes.
// Another type of exception passes through and fails the test.
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const LanguageNotFoundException& e) {
        return e.what();
    }
    return "no error";
}

TEST_F(TranslatorProviderTest, ReadsTheFilesTheConfigurationNames) {
    // A language file is found at FilesPath, a slash and the language, so "fr" gives "Texts/fr".
    // TextTemplatesPath is already the full path of one file and gets no language added.
    resources_
        ->AddRecord("Translator/config", R"({"FilesPath": "Texts", "FallbackLanguage": "de",
                                                   "TextTemplatesPath": "Shared/templates"})")
        .AddText("Texts/de", "a,\"A de\"\nb,\"B de\"")
        .AddText("Texts/fr", "a,\"A fr\"")
        .AddText("Shared/templates", "c,\"C template\"\nb,\"B template\"");
    TranslatorProvider::InitTranslator("fr", resources_);
    auto translator = TranslatorProvider::GetTranslator();
    ASSERT_TRUE(translator);
    // The three ids show the order of the sources: "a" is in fr and de and comes from fr, "b" is
    // in de and the templates and comes from de, and "c" is in the templates alone.
    EXPECT_EQ(translator->Translate("a"), "A fr");
    EXPECT_EQ(translator->Translate("b"), "B de");
    EXPECT_EQ(translator->Translate("tid_c"), "C template");
}

TEST_F(TranslatorProviderTest, WithoutAConfigurationRecordTheDefaultsApply) {
    resources_->AddText("Translator/Languages/en", "a,\"A\"");
    auto loader = TranslatorLoader::FromAsset("Translator/config", resources_);
    EXPECT_EQ(loader.Configuration(), TranslatorConfig());
    EXPECT_EQ(loader.PathOf("es"), "Translator/Languages/es");
    // With no templates path configured the template data is empty, which is not an error.
    EXPECT_EQ(loader.GetTemplateData(), "");
    EXPECT_EQ(loader.GetTranslatorFor("en")->Translate("a"), "A");
}

TEST_F(TranslatorProviderTest, AMissingFileNamesItsPathAndKeepsTheEarlierTranslator) {
    resources_->AddText("Translator/Languages/en", "a,\"A\"");
    TranslatorProvider::InitTranslator("en", resources_);
    auto earlier = TranslatorProvider::GetTranslator();

    EXPECT_EQ(MessageOf([&] { TranslatorProvider::InitTranslator("xx", resources_); }),
              "Language assets was not found at: Translator/Languages/xx");
    // The language is joined to the path as given, and the message shows the ".." unresolved.
    EXPECT_EQ(MessageOf([&] { TranslatorProvider::InitTranslator("../en", resources_); }),
              "Language assets was not found at: Translator/Languages/../en");
    // Comparing the pointers shows that a failed init leaves the very same translator in place,
    // not an equal one built anew.
    EXPECT_EQ(TranslatorProvider::GetTranslator(), earlier);

    // With both files missing the fallback, read first, is the one named.
    auto empty = std::make_shared<InMemoryResources>();
    EXPECT_EQ(MessageOf([&] { TranslatorProvider::InitTranslator("xx", empty); }),
              "Language assets was not found at: Translator/Languages/en");

    // Once a templates path is configured, its file must exist. The record takes effect without a
    // new resources object because each init reads the configuration again.
    resources_->AddRecord("Translator/config", R"({"TextTemplatesPath": "Missing/templates"})");
    EXPECT_EQ(MessageOf([&] { TranslatorProvider::InitTranslator("en", resources_); }),
              "Language assets was not found at: Missing/templates");
    EXPECT_EQ(TranslatorProvider::GetTranslator(), earlier);
}

TEST_F(TranslatorProviderTest, AConfigurationFieldThatIsNotATextIsAFormatError) {
    // The "en" file exists, though empty, so the error can come from the number in the record and
    // not from a missing file.
    resources_->AddRecord("Translator/config", R"({"FilesPath": 3})").AddText("Translator/Languages/en", "");
    EXPECT_THROW(TranslatorProvider::InitTranslator("en", resources_), Storage::ResourceFormatError);
    EXPECT_FALSE(TranslatorProvider::GetTranslator());
}

TEST_F(TranslatorProviderTest, ALaterInitReplacesTheKeptTranslator) {
    resources_->AddText("Translator/Languages/en", "a,\"A\"").AddText("Translator/Languages/es", "a,\"A es\"");
    TranslatorProvider::InitTranslator("en", resources_);
    auto first = TranslatorProvider::GetTranslator();
    TranslatorProvider::InitTranslator("es", resources_);
    EXPECT_NE(TranslatorProvider::GetTranslator(), first);
    EXPECT_EQ(TranslatorProvider::GetTranslator()->Translate("a"), "A es");
    // The test still holds the first translator, and replacing the kept one does not change what
    // it answers.
    EXPECT_EQ(first->Translate("a"), "A");
}

// What the shipped files must hold: every id the game's screens ask for.
const char* const GameIds[] = {
    "TID_kv3_opponent_random",
    "TID_kv3_ok",
    "TID_kv3_good",
    "TID_kv3_good_very",
    "TID_kv3_perfect",
    "TID_kv3_excellent",
    "kv3_double_letter",
    "kv3_triple_letter",
    "kv3_double_word",
    "kv3_triple_word",
    "kv3_round_gameplay",
    "kv3_event_dorvik_title",
    "kv3_event_kingtarvo_title",
    "kv3_event_queenbrisela_title",
    "kv3_event_kenzaro_title",
    "kv3_event_telmar_title",
    "kv3_EN",
    "kv3_EN-UK",
    "kv3_ES",
    "kv3_PT",
    "kv3_PT-BR",
    "kv3_FR",
    "kv3_DE",
    "kv3_IT",
    "kv3_GA",
    "kv3_CA",
    "kv3_SV",
    "kv3_EU",
    "kv3_NL",
    "kv3_NW",
    "kv3_RU",
    "kv3_TR",
    "kv3_EU_ES",
    "kv3_NO",
};

// Collects the part of each line before its first comma, so hello,"Hi" gives hello. A line without
// a comma is taken whole, because find then returns npos. The set drops order and duplicates, and
// the case of a key is kept.
std::set<std::string> KeysOf(const std::string& text) {
    std::set<std::string> keys;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) keys.insert(line.substr(0, line.find(',')));
    return keys;
}

TEST(ShippedTranslationsTest, EnglishAndSpanishHoldEveryIdTheGameNames) {
    auto resources = std::make_shared<Storage::FileResources>(Storage::FileResources::DefaultRoot());
    for (const char* language : {"en", "es"}) {
        SCOPED_TRACE(language);
        auto text = resources->LoadText(std::string("Translator/Languages/") + language);
        // The text is dereferenced below, so a missing file must end the test here.
        ASSERT_TRUE(text);
        EXPECT_EQ(text->find('\r'), std::string::npos) << "line endings must be LF";
        // The shipped files have to be in the comma form, which KeysOf also depends on.
        EXPECT_FALSE(Translation::FormatChecker::IsLocalizationFormat(*text, ""));

        TranslatorProvider::InitTranslator(language, resources);
        auto translator = TranslatorProvider::GetTranslator();
        std::vector<std::string> missing;
        // The handler refers to a list that ends with this pass of the loop, so this translator
        // must not be asked for a missing id later. The next InitTranslator replaces it.
        translator->AddOnKeyNotFound(
            Translation::MakeKeyNotFoundHandler([&](const std::string& key) { missing.push_back(key); }));
        for (const char* id : GameIds) translator->Translate(id);
        // The message is evaluated on failure alone, so front() is not called on an empty list.
        EXPECT_TRUE(missing.empty()) << missing.front();
    }
    // A fallback language can fill a gap in a file without raising the missing-key event, so the
    // key sets are compared directly too.
    EXPECT_EQ(KeysOf(*resources->LoadText("Translator/Languages/en")),
              KeysOf(*resources->LoadText("Translator/Languages/es")));
    TranslatorProvider::InitTranslator("es", resources);
    EXPECT_EQ(TranslatorProvider::GetTranslator()->Translate("TID_kv3_good_very"), "¡Muy bien!");
    TranslatorProvider::SetTranslator(nullptr);
}

}  // namespace
}  // namespace Korvane::EngineTranslationClient
