/*
 * Checks how a device language becomes the application and board language codes, first from
 * SystemLanguage values passed in directly, then from the locale settings of the environment.
 */
#include <gtest/gtest.h>

#include "Foundation/Localization/EngineApplicationLanguage.h"
#include "Support/ScopedEnvironment.h"

namespace Korvane::Generic {
namespace {

using namespace EngineApplicationLanguage;

TEST(EngineApplicationLanguageTest, MapsEveryDeviceLanguageToApplicationAndBoardCodes) {
    struct Case {
        SystemLanguage device;
        std::string application;
        std::string board;
    };
    // Basque alone keeps its region in the code; Japanese, Ukrainian and Unknown fall back to
    // "en".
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

using DeviceLocale = Testing::ScopedDeviceLocale;

TEST(EngineApplicationLanguageTest, FollowsTheDeviceLocale) {
    struct Case {
        const char* lcAll;
        const char* lang;
        std::string application;
        std::string board;
    };
    // A null pointer stands for a setting that is absent. When both are given the first wins, so
    // "tr_TR.UTF-8" over "es_ES.UTF-8" gives "tr". "nb_NO" is read as Norwegian "no", "PT_br"
    // shows that letter case doesn't matter, and "C" or no locale at all gives "en".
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
        // Null is replaced by "-" because a std::string can't be built from a null pointer.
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
    // LanguageSetInEditor outlives the test, so Spanish must not stay in it for later ones.
    // EXPECT_EQ doesn't end the test on failure, so this line runs even when the check above
    // fails.
    LanguageSetInEditor = SystemLanguage::Unknown;
}

}  // namespace
}  // namespace Korvane::Generic
