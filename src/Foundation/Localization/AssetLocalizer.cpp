/*
 * Hides the listed objects and then shows the one whose code matches the device's language, or the
 * English one if there is no match.
 */
#include "Foundation/Localization/AssetLocalizer.h"

#include "Foundation/Localization/EngineApplicationLanguage.h"

namespace Korvane::Generic {

void ObjectWithLanguage::Show() const {
    // The list does not keep scene objects alive; one already gone is skipped.
    if (auto object = Object.lock()) object->SetActive(true);
}

void ObjectWithLanguage::Hide() const {
    if (auto object = Object.lock()) object->SetActive(false);
}

void AssetLocalizer::Start() {
    // Must come first, or the chosen object would be hidden again. Without a matching or English
    // entry everything stays hidden.
    HideAll();
    const std::string code = EngineApplicationLanguage::GetLanguageCodeString(CurrentSystemLanguage());
    const ObjectWithLanguage* shown =
        SystemLanguageExists(code) ? GetAssetForSystemLanguage(code) : GetDefaultLanguageAsset();
    if (shown) shown->Show();
}

void AssetLocalizer::HideAll() const {
    for (const auto& entry : objects) entry.Hide();
}

bool AssetLocalizer::SystemLanguageExists(const std::string& code) const {
    return GetAssetForSystemLanguage(code) != nullptr;
}

const ObjectWithLanguage* AssetLocalizer::GetAssetForSystemLanguage(const std::string& code) const {
    // The first entry wins when two share a code. The pointer leads into the list and holds only
    // while that is unchanged.
    for (const auto& entry : objects) {
        if (entry.Language == code) return &entry;
    }
    return nullptr;
}

const ObjectWithLanguage* AssetLocalizer::GetDefaultLanguageAsset() const {
    return GetAssetForSystemLanguage(std::string(EngineApplicationLanguage::english));
}

}  // namespace Korvane::Generic
