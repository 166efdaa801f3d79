#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "Foundation/Localization/EngineApplicationLanguage.h"

namespace Korvane::Generic {
namespace {

using namespace EngineApplicationLanguage;

TEST(EngineApplicationLanguageTest, MapsEveryDeviceLanguageToApplicationAndBoardCodes) {
    struct Case {
        SystemLanguage device;
        std::string application;
        std::string board;
    };
    const Case cases[] = {
        {SystemLanguage::Spanish, "es", "es"},      {SystemLanguage::English, "en", "en"},
        {SystemLanguage::Portuguese, "pt", "pt"},   {SystemLanguage::French, "fr", "fr"},
        {SystemLanguage::German, "de", "de"},       {SystemLanguage::Italian, "it", "it"},
        {SystemLanguage::Russian, "ru", "ru"},      {SystemLanguage::Norwegian, "no", "no"},
        {SystemLanguage::Swedish, "sv", "sv"},      {SystemLanguage::Turkish, "tr", "tr"},
        {SystemLanguage::Dutch, "nl", "nl"},        {SystemLanguage::Catalan, "ca", "ca"},
        {SystemLanguage::Basque, "eu_ES", "eu_ES"}, {SystemLanguage::Japanese, "en", "en"},
        {SystemLanguage::Ukrainian, "en", "en"},    {SystemLanguage::Unknown, "en", "en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.device));
        EXPECT_EQ(GetLanguageCodeString(c.device), c.application);
        EXPECT_EQ(GetBoardLanguageCode(c.device), c.board);
    }
}

// Sets the locale variables for one test and puts the old values back.
class DeviceLocale {
public:
    explicit DeviceLocale(const char* lcAll, const char* lang = nullptr) {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* old = std::getenv(name);
            saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            unsetenv(name);
        }
        if (lcAll) setenv("LC_ALL", lcAll, 1);
        if (lang) setenv("LANG", lang, 1);
    }
    ~DeviceLocale() {
        for (const auto& [name, value] : saved_) value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(EngineApplicationLanguageTest, FollowsTheDeviceLocale) {
    struct Case {
        const char* lcAll;
        const char* lang;
        std::string application;
        std::string board;
    };
    const Case cases[] = {
        {"eu_ES.UTF-8", nullptr, "eu_ES", "eu_ES"},
        {"nl_NL", nullptr, "nl", "nl"},
        {"ja_JP.UTF-8", nullptr, "en", "en"},
        {nullptr, "nb_NO.UTF-8", "no", "no"},
        {"tr_TR.UTF-8", "es_ES.UTF-8", "tr", "tr"},
        {"C", nullptr, "en", "en"},
        {nullptr, nullptr, "en", "en"},
        {"PT_br", nullptr, "pt", "pt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lcAll ? c.lcAll : "-") + " / " + (c.lang ? c.lang : "-"));
        DeviceLocale locale(c.lcAll, c.lang);
        EXPECT_EQ(GetApplicationLanguageCode(), c.application);
        EXPECT_EQ(GetBoardLanguage(), c.board);
    }
}

TEST(EngineApplicationLanguageTest, TheEditorLanguageIsNotConsulted) {
    DeviceLocale locale("de_DE.UTF-8");
    LanguageSetInEditor = SystemLanguage::Spanish;
    EXPECT_EQ(GetApplicationLanguageCode(), "de");
    LanguageSetInEditor = SystemLanguage::Unknown;
}

}  // namespace
}  // namespace Korvane::Generic
