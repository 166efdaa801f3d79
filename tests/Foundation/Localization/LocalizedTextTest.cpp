/*
 * Runs the text and font components in an engine host and checks what they leave on a Ui::Text.
 * Most of them do their work in the first frame after they are added, so a test builds the object,
 * runs a frame and then reads the text or font. ParameterizedLocalizedText waits for a refresh
 * call instead. The texts come from the translator shared through TranslatorProvider, which has to
 * be set before that frame or refresh.
 */
#include <gtest/gtest.h>

#include "Foundation/Localization/InvalidLocalizedText.h"
#include "Foundation/Localization/LocalizedFont.h"
#include "Foundation/Localization/LocalizedText.h"
#include "Foundation/Localization/LocalizedTextTallorin.h"
#include "Foundation/Localization/ParameterizedLocalizedText.h"
#include "Foundation/Localization/TranslatorFactory.h"
#include "Foundation/Localization/TranslatorProvider.h"
#include "Platform/Engine/CapturedErrors.h"
#include "Platform/Engine/Host.h"
#include "Platform/Ui/Graphic.h"
#include "Support/ScopedEnvironment.h"

namespace Korvane::EngineTranslationClient {
namespace {

class LocalizedTextTest : public ::testing::Test {
protected:
    void SetUp() override { Use("kv3_ok,\"OK!\"\nscore,\"@%1/@%2\"\ngreet,\"Hi {name} @%1\""); }
    void TearDown() override { TranslatorProvider::SetTranslator(nullptr); }

    // The fallback and the templates are left empty, so the given texts are the sole source of
    // translations.
    static void Use(const std::string& texts) {
        TranslatorProvider::SetTranslator(Translation::TranslatorFactory::Create(texts, "", ""));
    }
    // An object with a text that the scene set to "scene text", and the component under test.
    template <class T>
    std::pair<std::shared_ptr<Ui::Text>, std::shared_ptr<T>> Labelled(const std::string& tid = {}) {
        auto object = host_.CreateObject("Title");
        auto text = object->AddComponent<Ui::Text>();
        // A known starting text lets a test tell "not written yet" from "written by the
        // component".
        text->SetText("scene text");
        auto component = object->AddComponent<T>();
        // The check is made at compile time, so this helper also compiles for a component that has
        // no SetTid.
        if constexpr (std::is_base_of_v<LocalizedTextBehaviour, T>) {
            // An empty tid skips the call, leaving the id unset instead of setting it to an empty
            // one.
            if (!tid.empty()) component->SetTid(tid);
        }
        return {text, component};
    }
    void Frame() { host_.RunFrame(0.016f); }

    Engine::Host host_;
};

TEST_F(LocalizedTextTest, WritesTheTranslationOnceWhenItStarts) {
    auto [text, localized] = Labelled<LocalizedText>("tid_kv3_ok");
    // Adding the component changes nothing yet; the translation is written during the frame.
    EXPECT_EQ(text->GetText(), "scene text");
    Frame();
    EXPECT_EQ(text->GetText(), "OK!");

    // The second translator gives the same id another text, so a component that translated again
    // in the next frame would show "Changed".
    Use("kv3_ok,\"Changed\"");
    Frame();
    EXPECT_EQ(text->GetText(), "OK!");
}

TEST_F(LocalizedTextTest, AnIdNeverSetShowsTheMissingIdMark) {
    auto [text, localized] = Labelled<LocalizedText>();
    Frame();
    EXPECT_EQ(text->GetText(), "TID_MISSING_ID");
}

TEST_F(LocalizedTextTest, AnObjectWithoutTextIsReportedByName) {
    // Errors raised during a frame are collected here instead of reaching the test as exceptions.
    // They arrive in the order the objects were created, Badge before Banner.
    Testing::CapturedErrors errors;
    host_.CreateObject("Badge")->AddComponent<LocalizedText>();
    host_.CreateObject("Banner")->AddComponent<Generic::LocalizedTextTallorin>();
    Frame();
    // A wrong count has to stop the test, since the lines below index into the list.
    ASSERT_EQ(errors.Count(), 2u);
    EXPECT_TRUE(IsError<Errors::InvalidLocalizedText>(errors.All()[0]));
    EXPECT_EQ(errors.Message(0), "GameObject: Badge does not have a Text Component");
    EXPECT_EQ(errors.Message(1), "GameObject: Banner does not have a Text Component");
}

TEST_F(LocalizedTextTest, EachRefreshRewritesTheTextWithItsParameters) {
    auto [text, localized] = Labelled<ParameterizedLocalizedText>("tid_score");
    Frame();
    // The id is set and a frame has run, but the scene's text stays until a refresh is called.
    EXPECT_EQ(text->GetText(), "scene text");

    auto named = Translation::Parameters::Of({{"name", "Ann"}, {"@%1", "4"}});
    auto mixed = LocalizedTextBehaviour::MixedParamsBuilder().SetNamedValue("name", "Bo").SetPositionalValues({"9"});
    struct Step {
        std::function<void()> refresh;
        std::string shown;
    };
    // All steps write to the same text, and each expected string differs from the one before it,
    // so a refresh that wrote nothing would be noticed. The steps with a key show that it is used
    // in place of the stored "tid_score".
    const Step steps[] = {
        {[&] {
             localized->RefreshByPosition({2, 5});
         },
         "2/5"},
        {[&] { localized->RefreshByName(*named); }, "4/@%2"},
        {[&] { localized->RefreshWith(*mixed.Build()); }, "9/@%2"},
        {[&] { localized->RefreshByPositionWithKey("greet", {1}); }, "Hi {name} 1"},
        {[&] { localized->RefreshByNameWithKey("TID_GREET", *named); }, "Hi Ann 4"},
        {[&] { localized->RefreshWithParamsAndKey("tid_greet", *mixed.Build()); }, "Hi Bo 9"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.shown);
        step.refresh();
        EXPECT_EQ(text->GetText(), step.shown);
    }
}

TEST_F(LocalizedTextTest, ARefreshWithoutATextComponentFails) {
    auto localized = host_.CreateObject("Counter")->AddComponent<ParameterizedLocalizedText>();
    // A refresh is a direct call, so its error reaches the caller, unlike the errors raised in a
    // frame.
    EXPECT_THROW(localized->RefreshByPosition({1}), Errors::InvalidLocalizedText);
}

TEST_F(LocalizedTextTest, RussianAndTurkishSwitchFontsDifferently) {
    struct Case {
        const char* locale;
        std::string localizedFont;
        std::string tallorinFont;
    };
    // Russian changes the font for both components, Turkish for LocalizedFont alone, and Spanish
    // for neither.
    const Case cases[] = {
        {"ru_RU.UTF-8", "Font/NotoSans-Bold", "Font/NotoSans-Bold"},
        {"tr_TR.UTF-8", "Font/NotoSans-Bold", "Scene/Font"},
        {"es_ES.UTF-8", "Scene/Font", "Scene/Font"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // The locale must be in place before Frame(), because that is when the components choose
        // the font.
        Testing::ScopedDeviceLocale device(c.locale);
        auto [fontText, font] = Labelled<Generic::LocalizedFont>();
        auto [tallorinText, tallorin] = Labelled<Generic::LocalizedTextTallorin>("kv3_ok");
        fontText->SetFont("Scene/Font");
        tallorinText->SetFont("Scene/Font");
        Frame();
        EXPECT_EQ(fontText->Font(), c.localizedFont);
        // LocalizedFont changes the font and leaves the text alone, while the other component
        // writes its translation under each locale.
        EXPECT_EQ(fontText->GetText(), "scene text");
        EXPECT_EQ(tallorinText->Font(), c.tallorinFont);
        EXPECT_EQ(tallorinText->GetText(), "OK!");
    }
}

}  // namespace
}  // namespace Korvane::EngineTranslationClient
