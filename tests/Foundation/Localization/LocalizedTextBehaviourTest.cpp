/*
 * Checks that the behaviour component answers its look-ups through the translator held by
 * TranslatorProvider. The fixture installs a translator with three texts, then adds the component
 * to an object, and clears the provider afterwards because its translator would outlive the test.
 * Look-ups without a key use the id given to SetTid, while those with a key use the one passed in.
 */
#include <gtest/gtest.h>

#include "Foundation/Localization/InvalidLocalizedText.h"
#include "Foundation/Localization/LocalizedTextBehaviour.h"
#include "Foundation/Localization/TranslatorFactory.h"
#include "Foundation/Localization/TranslatorProvider.h"
#include "Platform/Engine/Host.h"

namespace Korvane::EngineTranslationClient {
namespace {

class LocalizedTextBehaviourTest : public ::testing::Test {
protected:
    void SetUp() override {
        TranslatorProvider::SetTranslator(Translation::TranslatorFactory::Create(
            "title,\"Welcome\"\nscore,\"@%1/@%2\"\nhello,\"Hi {name}, @%1\"", "", ""));
        behaviour_ = host_.CreateObject("Title")->AddComponent<LocalizedTextBehaviour>();
    }
    void TearDown() override { TranslatorProvider::SetTranslator(nullptr); }

    Engine::Host host_;
    std::shared_ptr<LocalizedTextBehaviour> behaviour_;
};

TEST_F(LocalizedTextBehaviourTest, EveryLookUpGoesThroughTheKeptTranslator) {
    behaviour_->SetTid("tid_score");
    // A positional mark can be filled by name if the whole mark is the name: with "@%1" set to
    // "3", "@%1/@%2" becomes "3/@%2", and the mark without a value stays as it is.
    auto named = Translation::Parameters::Of({{"name", "Ann"}, {"@%1", "3"}});
    auto mixed = LocalizedTextBehaviour::MixedParamsBuilder().SetNamedValue("name", "Bo").SetPositionalValues({"7"});

    EXPECT_EQ(behaviour_->GetLocalizedText(), "@%1/@%2");
    EXPECT_EQ(behaviour_->GetLocalizedTextByPosition({2, 5}), "2/5");
    EXPECT_EQ(behaviour_->GetLocalizedTextByName(*named), "3/@%2");
    EXPECT_EQ(behaviour_->GetLocalizedTextWith(*mixed.Build()), "7/@%2");
    EXPECT_EQ(behaviour_->GetLocalizedTextWithKey("title"), "Welcome");
    EXPECT_EQ(behaviour_->GetLocalizedTextByPositionWithKey("tid_hello", {1}), "Hi {name}, 1");
    EXPECT_EQ(behaviour_->GetLocalizedTextByNameWithKey("TID_HELLO", *named), "Hi Ann, 3");
    EXPECT_EQ(behaviour_->GetLocalizedTextWithParamsAndKey("hello", *mixed.Build()), "Hi Bo, 7");
}

TEST_F(LocalizedTextBehaviourTest, AnIdNeverSetShowsTheMissingIdMark) {
    EXPECT_EQ(behaviour_->Tid(), "TID_MISSING_ID");
    EXPECT_EQ(behaviour_->GetLocalizedText(), "TID_MISSING_ID");
}

TEST_F(LocalizedTextBehaviourTest, AskingBeforeTheTranslatorExistsIsAnError) {
    TranslatorProvider::SetTranslator(nullptr);
    // The component was added while a translator was set, yet it throws here, so the provider is
    // asked at the time of the look-up.
    EXPECT_THROW(behaviour_->GetLocalizedText(), Errors::TranslatorNotInitialized);
}

}  // namespace
}  // namespace Korvane::EngineTranslationClient
