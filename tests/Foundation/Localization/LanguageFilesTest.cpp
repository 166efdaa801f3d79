// The shipped language files, one for each application language. Every file has the English file's ids (no
// more, no fewer) with the same placeholders, the translator starts in each language, and every id the program
// looks up is in the English file. Nothing here lists ids: a new id in en.txt needs only its text in each file,
// and LanguageFilesTest.EveryLanguageHasTheEnglishIdsAndNoOthers names, for each language, the ids it lacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Foundation/Localization/EngineApplicationLanguage.h"
#include "Foundation/Localization/MixedParams.h"
#include "Foundation/Localization/TranslationDataParser.h"
#include "Foundation/Localization/TranslatorLoader.h"
#include "Foundation/Localization/TranslatorProvider.h"
#include "Foundation/Localization/ValueParser.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Text/Ascii.h"
#include "Support/TempDirectory.h"

namespace Korvane::EngineTranslationClient {
namespace {

namespace fs = std::filesystem;
namespace Language = Generic::EngineApplicationLanguage;
using Storage::FileResources;
using Translation::Translator;

const std::string_view ApplicationLanguages[] = {
    Language::english, Language::spanish, Language::portuguese,  Language::french,    Language::german,
    Language::italian, Language::basque,  Language::catalan,     Language::norwegian, Language::russian,
    Language::swedish, Language::turkish, Language::netherlands,
};

std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : ", ") + item;
    return out;
}

// ---- The files as written ----

// One entry: `id,"text"`, or `id,"{""one"":""..."",""other"":""...""}"` for a text with a singular and a
// plural form.
struct Entry {
    int line = 0;
    std::string one;                   // the text, or its singular form
    std::optional<std::string> other;  // the plural form
};

struct LanguageFile {
    std::map<std::string, Entry> entries;  // by id as written
    std::vector<std::string> faults;       // lines the translator would read other than meant
};

std::string Undoubled(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') ++i;
    }
    return out;
}

// Reads a file of the comma form line by line. Lines starting with "#" are comments; every other line that is
// not empty must be an entry whose text stands in double quotes and holds none of its own (a plain text would
// show a double quote doubled: the languages' own quotation marks are used instead). A text that starts with
// "{", ends with "}" and holds a comma is a plural object to the translator, so it must be one.
LanguageFile ReadLanguageFile(const std::string& text) {
    LanguageFile file;
    std::map<std::string, std::string> byUpperCasedId;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        const std::string where = "line " + std::to_string(number);
        const std::size_t comma = line.find(',');
        const std::string_view rest = comma == std::string::npos ? "" : std::string_view(line).substr(comma + 1);
        if (comma == std::string::npos || rest.size() < 2 || rest.front() != '"' || rest.back() != '"') {
            file.faults.push_back(where + " is no `id,\"text\"` entry: " + line);
            continue;
        }
        const std::string id = line.substr(0, comma);
        const std::string_view value = rest.substr(1, rest.size() - 2);
        Entry entry{number, std::string(value), std::nullopt};
        if (Translation::LokaliseTranslationDataParser::ContainsPlural(value)) {
            const auto plural = nlohmann::json::parse(Undoubled(value), nullptr, false);
            if (!plural.is_object() || !plural.contains("one") || !plural.contains("other") ||
                !plural["one"].is_string() || !plural["other"].is_string()) {
                file.faults.push_back(where + ": " + id + " is no {\"one\", \"other\"} object");
                continue;
            }
            entry.one = plural["one"].get<std::string>();
            entry.other = plural["other"].get<std::string>();
        } else if (value.find('"') != std::string_view::npos) {
            file.faults.push_back(where + ": the text of " + id + " holds a double quote");
        }
        // The translator upper-cases ids: two spellings of one id must have one text, or the later one wins.
        const auto [earlier, fresh] = byUpperCasedId.emplace(Text::ToUpperAscii(id), std::string(value));
        if (!fresh && earlier->second != value) {
            file.faults.push_back(where + ": " + id + " is an id written before with another text");
        }
        if (!file.entries.emplace(id, entry).second) file.faults.push_back(where + ": " + id + " is written twice");
    }
    return file;
}

fs::path LanguagesFolder() {
    return FileResources::DefaultRoot() / "Translator" / "Languages";
}

const LanguageFile& Shipped(std::string_view code) {
    static std::map<std::string, LanguageFile, std::less<>> files;
    auto it = files.find(code);
    if (it == files.end()) {
        const std::string text = ReadWhole(LanguagesFolder() / (std::string(code) + ".txt"));
        it = files.emplace(std::string(code), ReadLanguageFile(text)).first;
    }
    return it->second;
}

std::vector<std::string> PlaceholdersOf(std::string_view text) {
    std::vector<std::string> found;
    for (const auto& match : Translation::ValueParser::FindPlaceholders(text)) found.emplace_back(match.Text);
    std::sort(found.begin(), found.end());
    return found;
}

// ---- The ids the program names ----

struct UsedId {
    std::string id;
    std::string where;  // file and line
};

struct Literal {
    std::string text;
    std::size_t start = 0;  // of the opening double quote
    int line = 0;
};

// The string literals of a C++ source or a JSON record, comments left out (raw strings are whole literals).
std::vector<Literal> LiteralsOf(const std::string& source) {
    std::vector<Literal> literals;
    int line = 1;
    const auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        if (c == '\n') {
            ++line;
        } else if (source.compare(i, 2, "//") == 0) {
            i = std::min(source.find('\n', i), source.size()) - 1;
        } else if (source.compare(i, 2, "/*") == 0) {
            const std::size_t end = std::min(source.find("*/", i + 2), source.size());
            line += static_cast<int>(std::count(source.begin() + i, source.begin() + end, '\n'));
            i = end + 1;
        } else if (c == '\'' && !(i > 0 && std::isalnum(static_cast<unsigned char>(source[i - 1])))) {
            // A character literal; a quote after a digit is a digit separator.
            for (++i; i < source.size() && source[i] != '\''; ++i) {
                if (source[i] == '\\') ++i;
            }
        } else if (c == '"' && i > 0 && source[i - 1] == 'R' &&
                   !(i > 1 && isWord(source[i - 2]) && source.compare(i - 3, 2, "u8") != 0)) {
            const std::size_t open = source.find('(', i);
            if (open == std::string::npos) break;
            const std::string close = ")" + source.substr(i + 1, open - i - 1) + "\"";
            const std::size_t end = std::min(source.find(close, open), source.size());
            literals.push_back({source.substr(open + 1, end - open - 1), i, line});
            line += static_cast<int>(std::count(source.begin() + i, source.begin() + end, '\n'));
            i = end + close.size() - 1;
        } else if (c == '"') {
            std::size_t end = i + 1;
            while (end < source.size() && source[end] != '"' && source[end] != '\n') {
                end += source[end] == '\\' ? 2 : 1;
            }
            literals.push_back({source.substr(i + 1, end - i - 1), i, line});
            i = std::min(end, source.size());
        }
    }
    return literals;
}

void SkipSpaceBefore(std::string_view source, std::size_t& end) {
    while (end > 0 && std::isspace(static_cast<unsigned char>(source[end - 1]))) --end;
}

// The word that ends just before `end`, white space skipped; `end` moves to its start.
std::string_view WordBefore(std::string_view source, std::size_t& end) {
    SkipSpaceBefore(source, end);
    std::size_t start = end;
    while (start > 0 && (std::isalnum(static_cast<unsigned char>(source[start - 1])) || source[start - 1] == '_')) {
        --start;
    }
    const std::string_view word = source.substr(start, end - start);
    end = start;
    return word;
}

// Whether a literal names a translation id. Ids are written in one of a few ways in this code base; a literal
// outside comments whose whole text could be an id (letters, digits, "_", "-", ".") counts when it
//   1. has the ids' prefix "kv3_", alone or after "TID_" in either case ("kv3_round", "TID_kv3_ok");
//   2. or starts with "TID_", the ids of the older form ("TID_resign");
//   3. or is handed straight to a translator call (`Translate...("id"`);
//   4. or, in a screen's code (a Delivery or Navigation folder), is the value of a constant whose name ends in
//      "Key" and is snake case: screens name their ids so ("pointsKey = \"player_score\""), while the other
//      "Key" constants there hold single words ("Bronze").
// A literal ending in "_" is the stem of an id put together at run time ("kv3_" + a language code): the stems
// are not looked up, and the composed ids are entries of every file, held by the id-set test. Ids that only
// the backend sends at run time are not in the code and so out of this scan's reach.
bool NamesAnId(const std::string& source, const Literal& literal, bool screenCode) {
    static const std::regex idForm("[A-Za-z0-9_.\\-]+");
    static const std::regex prefixed("((TID_|tid_)?kv3_|TID_).+");
    static const std::regex snakeCase("[a-z][a-z0-9]*(_[a-z0-9]+)+");
    const std::string& text = literal.text;
    if (!std::regex_match(text, idForm) || text.back() == '_') return false;
    if (std::regex_match(text, prefixed)) return true;

    std::size_t end = literal.start;
    SkipSpaceBefore(source, end);
    const char before = end > 0 ? source[end - 1] : '\0';
    if (before == '(') {
        --end;
        return WordBefore(source, end).starts_with("Translate");
    }
    if (screenCode && (before == '=' || before == '{') && std::regex_match(text, snakeCase)) {
        --end;
        return WordBefore(source, end).ends_with("Key");
    }
    return false;
}

// Where ids are named under a source tree: the program (the translation library aside: its literals are the
// file form's markers and the id that an unset scene text shows), the local backend (the titles and
// descriptions of its quests and missions) and the scene settings.
std::vector<UsedId> IdsUsedIn(const fs::path& root) {
    std::vector<fs::path> files;
    for (const char* folder : {"src", "backend"}) {
        if (!fs::exists(root / folder)) continue;
        for (const auto& item : fs::recursive_directory_iterator(root / folder)) {
            const auto extension = item.path().extension();
            if (extension != ".h" && extension != ".cpp") continue;
            if (item.path().generic_string().find("/src/Foundation/Localization/") != std::string::npos) continue;
            files.push_back(item.path());
        }
    }
    if (fs::exists(root / "resources" / "Settings")) {
        for (const auto& item : fs::directory_iterator(root / "resources" / "Settings")) {
            if (item.path().extension() == ".json") files.push_back(item.path());
        }
    }
    std::sort(files.begin(), files.end());

    std::vector<UsedId> used;
    for (const auto& file : files) {
        const std::string source = ReadWhole(file);
        const std::string name = fs::relative(file, root).generic_string();
        const bool screenCode =
            name.find("/Delivery/") != std::string::npos || name.find("/Navigation/") != std::string::npos;
        for (const auto& literal : LiteralsOf(source)) {
            if (NamesAnId(source, literal, screenCode)) {
                used.push_back({literal.text, name + ":" + std::to_string(literal.line)});
            }
        }
    }
    return used;
}

// The used ids that the translator does not know, by its own look-up (upper-cased, with or without "TID_").
std::vector<std::string> MissingFrom(Translator& translator, const std::vector<UsedId>& used) {
    std::vector<std::string> missing;
    bool notFound = false;
    auto handler = Translation::MakeKeyNotFoundHandler([&](const std::string&) { notFound = true; });
    translator.AddOnKeyNotFound(handler);
    for (const auto& id : used) {
        notFound = false;
        translator.Translate(id.id);
        if (notFound) missing.push_back(id.id + " (" + id.where + ")");
    }
    translator.RemoveOnKeyNotFound(handler);
    return missing;
}

std::shared_ptr<Translator> ShippedTranslator(std::string_view code) {
    TranslatorProvider::InitTranslator(code);
    auto translator = TranslatorProvider::GetTranslator();
    TranslatorProvider::SetTranslator(nullptr);
    return translator;
}

// ---- Tests ----

TEST(LanguageFilesTest, EachApplicationLanguageHasOneFile) {
    std::set<std::string> codes(std::begin(ApplicationLanguages), std::end(ApplicationLanguages));
    std::set<std::string> files;
    for (const auto& item : fs::directory_iterator(LanguagesFolder())) files.insert(item.path().stem().string());
    EXPECT_EQ(files, codes);
    EXPECT_TRUE(Shipped(Language::english).faults.empty()) << Joined(Shipped(Language::english).faults);
    EXPECT_FALSE(Shipped(Language::english).entries.empty());
}

TEST(LanguageFilesTest, EveryLanguageHasTheEnglishIdsAndNoOthers) {
    const auto& english = Shipped(Language::english);
    for (std::string_view code : ApplicationLanguages) {
        SCOPED_TRACE(std::string(code) + ".txt");
        const auto& file = Shipped(code);
        std::vector<std::string> missing;
        std::vector<std::string> extra;
        for (const auto& [id, entry] : english.entries) {
            if (!file.entries.count(id)) missing.push_back(id);
        }
        for (const auto& [id, entry] : file.entries) {
            if (!english.entries.count(id)) extra.push_back(id);
        }
        EXPECT_TRUE(missing.empty()) << code << ".txt lacks " << missing.size() << " ids: " << Joined(missing);
        EXPECT_TRUE(extra.empty()) << code << ".txt has ids that en.txt has not: " << Joined(extra);
        EXPECT_TRUE(file.faults.empty()) << Joined(file.faults);
    }
}

TEST(LanguageFilesTest, EveryLanguageKeepsTheEnglishPlaceholdersAndPluralForms) {
    const auto& english = Shipped(Language::english);
    for (std::string_view code : ApplicationLanguages) {
        SCOPED_TRACE(std::string(code) + ".txt");
        for (const auto& [id, entry] : Shipped(code).entries) {
            const auto source = english.entries.find(id);
            if (source == english.entries.end()) continue;  // reported by the id-set test
            SCOPED_TRACE(id + " on line " + std::to_string(entry.line));
            EXPECT_EQ(entry.other.has_value(), source->second.other.has_value()) << "a plural in one file only";
            EXPECT_EQ(PlaceholdersOf(entry.one), PlaceholdersOf(source->second.one));
            if (entry.other && source->second.other) {
                EXPECT_EQ(PlaceholdersOf(*entry.other), PlaceholdersOf(*source->second.other));
            }
        }
    }
}

// Every text as the translator gives it in each language: plain look-ups give the file's text, placeholders are
// filled from the values given (translation references from the language's own texts) and plural texts give
// their form for the count.
TEST(LanguageFilesTest, TheTranslatorStartsInEachLanguageAndGivesItsTexts) {
    for (std::string_view code : ApplicationLanguages) {
        SCOPED_TRACE(code);
        auto translator = ShippedTranslator(code);
        ASSERT_TRUE(translator);
        std::vector<std::string> notFound;
        auto handler = Translation::MakeKeyNotFoundHandler([&](const std::string& id) { notFound.push_back(id); });
        translator->AddOnKeyNotFound(handler);
        for (const auto& [id, entry] : Shipped(code).entries) {
            SCOPED_TRACE(id);
            const auto placeholders = Translation::ValueParser::FindPlaceholders(entry.one);
            if (placeholders.empty() && !entry.other) {
                EXPECT_EQ(translator->Translate(id), entry.one);
                continue;
            }
            // A value for every placeholder: "@%2" gets "<2>", "{name}" gets "<name>".
            auto builder = Translation::MixedParamsBuilder::NewInstance();
            std::vector<std::string> positional;
            for (const auto& match : placeholders) {
                if (!match.Digits.empty()) {
                    const auto position = static_cast<std::size_t>(std::stoul(std::string(match.Digits)));
                    if (position == 0 || position > 100) continue;  // never filled: found as left over below
                    if (positional.size() < position) positional.resize(position);
                    positional[position - 1] = "<" + std::string(match.Digits) + ">";
                } else if (!match.HasTranslationKeyIndicator) {
                    builder.SetNamedValue(std::string(match.Name), "<" + std::string(match.Name) + ">");
                }
            }
            builder.SetPositionalValues(positional);
            const std::string filled = translator->TranslateByName(id, *builder.Build());
            EXPECT_TRUE(Translation::ValueParser::FindPlaceholders(filled).empty()) << filled;
            for (const auto& value : positional) {
                if (!value.empty()) {
                    EXPECT_NE(filled.find(value), std::string::npos) << filled;
                }
            }
            if (entry.other) {
                // The plural form is stored under "TID_" + id + "_PLURAL" only, so plural look-ups take the
                // "TID_" form of the id.
                const std::string one = translator->TranslateSingularOrPlural("TID_" + id, 1);
                const std::string other = translator->TranslateSingularOrPlural("TID_" + id, 7);
                if (entry.one.find("@%1") != std::string::npos) {
                    EXPECT_NE(one.find('1'), std::string::npos) << one;
                }
                if (entry.other->find("@%1") != std::string::npos) {
                    EXPECT_NE(other.find('7'), std::string::npos) << other;
                }
            }
        }
        translator->RemoveOnKeyNotFound(handler);
        EXPECT_TRUE(notFound.empty()) << Joined(notFound);
    }
}

// The files are translations, not copies of English: few texts are the English ones (names, "OK"), the Russian
// texts are in Cyrillic letters and the Turkish ones use the letters an ASCII transliteration drops.
TEST(LanguageFilesTest, TheTextsAreWrittenInEachLanguage) {
    const auto& english = Shipped(Language::english);
    for (std::string_view code : ApplicationLanguages) {
        if (code == Language::english) continue;
        SCOPED_TRACE(code);
        std::size_t same = 0;
        std::string allTexts;
        for (const auto& [id, entry] : Shipped(code).entries) {
            const auto source = english.entries.find(id);
            const bool asInEnglish = source != english.entries.end() && source->second.one == entry.one;
            same += asInEnglish ? 1 : 0;
            allTexts += entry.one + (entry.other ? *entry.other : "") + "\n";
            if (code == Language::russian && !asInEnglish) {
                // Cyrillic letters are U+0400 to U+04FF: in UTF-8 they start with the bytes 0xD0 to 0xD3.
                const bool cyrillic = std::any_of(entry.one.begin(), entry.one.end(), [](char c) {
                    const auto byte = static_cast<unsigned char>(c);
                    return byte >= 0xD0 && byte <= 0xD3;
                });
                EXPECT_TRUE(cyrillic) << id << ": " << entry.one;
            }
        }
        EXPECT_LT(same * 4, Shipped(code).entries.size()) << same << " texts are the English ones";
        if (code == Language::turkish) {
            for (const char* letter : {"ı", "ş", "ğ", "İ", "ç", "ü", "ö"}) {
                EXPECT_NE(allTexts.find(letter), std::string::npos) << letter;
            }
        }
    }
}

TEST(LanguageFilesTest, EveryIdTheProgramLooksUpIsInTheEnglishFile) {
    const auto used = IdsUsedIn(FileResources::DefaultRoot().parent_path());
    ASSERT_FALSE(used.empty());
    auto english = ShippedTranslator(Language::english);
    ASSERT_TRUE(english);
    const auto missing = MissingFrom(*english, used);
    EXPECT_TRUE(missing.empty()) << "en.txt lacks ids the program looks up: " << Joined(missing);
}

// The scan itself, on a small tree: what it takes for an id, what it leaves, and that an id missing from the
// English file is reported with its place.
TEST(LanguageFilesTest, TheScanFindsTheIdsOfTheCodeAndTheSettings) {
    Testing::TempDirectory root;
    const auto write = [&](const std::string& name, const std::string& text) {
        fs::create_directories((root.Path() / name).parent_path());
        std::ofstream(root.Path() / name) << text;
    };
    write("src/Feature/Delivery/View.h",
          "static constexpr const char* TitleKey = \"kv3_feature_title\";\n"
          "static constexpr const char* PointsKey = \"feature_points\";\n"
          "static constexpr const char* TierKey = \"Gold\";\n"
          "// \"kv3_in_a_comment\" is no use\n"
          "/* nor \"TID_in_a_block\" */\n"
          "std::string Label(const std::string& code) { return Translate(\"kv3_\" + code); }\n"
          "std::string Old() { return Translate(\"TID_feature_old\"); }\n"
          "std::string Plain() { return translator->Translate( \"feature_plain\"); }\n"
          "std::string Other() { return Show(\"not_an_id\") + \"kv3_spaced out\" + R\"({\"kv3_raw\": 1})\"; }\n"
          "int Big() { return 1'000'000 + 'x'; }\n"
          "const char* Quote = \"a \\\"quoted\\\" \" \"kv3_after_an_escape\";\n");
    write("src/Feature/Domain/Store.h", "static constexpr const char* StoreKey = \"feature_store_key\";\n");
    write("src/Foundation/Localization/Library.h", "constexpr const char* DefaultId = \"TID_MISSING_ID\";\n");
    write("backend/World/Things.cpp", "Thing{.Title = \"kv3_thing_title\"};\n");
    write("resources/Settings/Feature.json", "{\n  \"Title\": \"kv3_from_settings\",\n  \"Name\": \"feature\"\n}\n");
    write("tests/FeatureTest.cpp", "Translate(\"kv3_in_a_test\");\n");

    std::map<std::string, std::string> found;
    for (const auto& id : IdsUsedIn(root.Path())) found[id.id] = id.where;
    const std::map<std::string, std::string> expected = {
        {"kv3_feature_title", "src/Feature/Delivery/View.h:1"},     {"feature_points", "src/Feature/Delivery/View.h:2"},
        {"TID_feature_old", "src/Feature/Delivery/View.h:7"},       {"feature_plain", "src/Feature/Delivery/View.h:8"},
        {"kv3_after_an_escape", "src/Feature/Delivery/View.h:11"},  {"kv3_thing_title", "backend/World/Things.cpp:1"},
        {"kv3_from_settings", "resources/Settings/Feature.json:2"},
    };
    EXPECT_EQ(found, expected);

    auto resources = std::make_shared<Storage::InMemoryResources>();
    resources->AddText("Translator/Languages/en",
                       "kv3_feature_title,\"Title\"\nfeature_points,\"points\"\nfeature_old,\"Old\"\n"
                       "feature_plain,\"Plain\"\nkv3_after_an_escape,\"After\"\nkv3_thing_title,\"Thing\"");
    auto english = TranslatorLoader::FromAsset("Translator/config", resources).GetTranslatorFor("en");
    EXPECT_EQ(MissingFrom(*english, IdsUsedIn(root.Path())),
              std::vector<std::string>{"kv3_from_settings (resources/Settings/Feature.json:2)"});
}

TEST(LanguageFilesTest, TheReaderReportsLinesTheTranslatorWouldMisread) {
    const auto file = ReadLanguageFile(
        "# a comment, with a comma\n"
        "kv3_a,\"A\"\r\n"
        "\n"
        "kv3_count,\"{\"\"one\"\":\"\"@%1 word\"\",\"\"other\"\":\"\"@%1 words\"\"}\"\n"
        "kv3_no_quotes,B\n"
        "a line without a comma\n"
        "kv3_quoted,\"say \"\"hi\"\"\"\n"
        "kv3_broken,\"{\"\"one\"\":\"\"x\"\",}\"\n"
        "kv3_A,\"another A\"\n"
        "kv3_a,\"A\"\n");
    ASSERT_EQ(file.entries.count("kv3_count"), 1u);
    EXPECT_EQ(file.entries.at("kv3_count").one, "@%1 word");
    EXPECT_EQ(file.entries.at("kv3_count").other, "@%1 words");
    EXPECT_EQ(file.entries.at("kv3_a").one, "A");
    EXPECT_EQ(file.faults, (std::vector<std::string>{
                               "line 5 is no `id,\"text\"` entry: kv3_no_quotes,B",
                               "line 6 is no `id,\"text\"` entry: a line without a comma",
                               "line 7: the text of kv3_quoted holds a double quote",
                               "line 8: kv3_broken is no {\"one\", \"other\"} object",
                               "line 9: kv3_A is an id written before with another text",
                               "line 10: kv3_a is written twice",
                           }));
}

}  // namespace
}  // namespace Korvane::EngineTranslationClient
