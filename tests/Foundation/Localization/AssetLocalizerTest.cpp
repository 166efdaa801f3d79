/*
 * Checks which child objects an AssetLocalizer leaves active for a given device locale. Each test
 * sets the locale, builds a localizer with one child per language, runs one host frame and then
 * reads the children's active flags. The locale has to be in place before that frame, since the
 * choice is expected to be made by its end.
 */
#include <gtest/gtest.h>

#include "Foundation/Localization/AssetLocalizer.h"
#include "Platform/Engine/Host.h"
#include "Support/ScopedEnvironment.h"

namespace Korvane::Generic {
namespace {

class AssetLocalizerTest : public ::testing::Test {
protected:
    // An AssetLocalizer with one child object per language given, all active to begin with.
    std::vector<std::shared_ptr<Engine::GameObject>> Localizer(const std::vector<std::string>& languages) {
        auto root = host_.CreateObject("Logo");
        std::vector<std::shared_ptr<Engine::GameObject>> children;
        std::vector<ObjectWithLanguage> objects;
        for (const auto& language : languages) {
            children.push_back(root->CreateChild("Logo_" + language));
            objects.push_back({language, children.back()});
        }
        // The list is assigned after the component is added, so the choice can't be made inside
        // AddComponent; it has to wait for the frame the test runs.
        root->AddComponent<AssetLocalizer>()->objects = objects;
        return children;
    }
    static std::vector<bool> Shown(const std::vector<std::shared_ptr<Engine::GameObject>>& objects) {
        std::vector<bool> shown;
        for (const auto& object : objects) shown.push_back(object->ActiveSelf());
        return shown;
    }
    Engine::Host host_;
};

TEST_F(AssetLocalizerTest, ShowsTheDeviceLanguagesObjectOrElseTheEnglishOne) {
    struct Case {
        const char* locale;
        std::vector<std::string> languages;
        std::vector<bool> shown;
    };
    // With "es" listed twice only the first stays active, Basque matches "eu_ES" rather than "eu",
    // and a list with neither the device language nor English leaves nothing active.
    const Case cases[] = {
        {"pt_PT.UTF-8", {"es", "en"}, {false, true}},
        {"es_ES.UTF-8", {"es", "en"}, {true, false}},
        {"es_ES.UTF-8", {"es", "en", "es"}, {true, false, false}},
        {"ja_JP.UTF-8", {"en", "es"}, {true, false}},
        {"eu_ES.UTF-8", {"eu", "eu_ES", "en"}, {false, true, false}},
        {"pt_PT.UTF-8", {"es", "fr"}, {false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        Testing::ScopedDeviceLocale device(c.locale);
        auto objects = Localizer(c.languages);
        host_.RunFrame(0.016f);
        EXPECT_EQ(Shown(objects), c.shown);
    }
}

TEST_F(AssetLocalizerTest, AnObjectDestroyedBeforeTheStartIsPassedOver) {
    Testing::ScopedDeviceLocale device("es_ES.UTF-8");
    auto objects = Localizer({"es", "en"});
    objects[0]->DestroyImmediate();
    host_.RunFrame(0.016f);
    // The destroyed Spanish entry still counts as the match, so English isn't shown in its place.
    EXPECT_FALSE(objects[1]->ActiveSelf());
}

}  // namespace
}  // namespace Korvane::Generic
