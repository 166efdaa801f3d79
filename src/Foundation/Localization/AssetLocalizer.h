#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"

namespace Korvane::Generic {

// A scene object made for one language.
struct ObjectWithLanguage {
    std::string Language;
    std::weak_ptr<Engine::GameObject> Object;

    void Show() const;
    void Hide() const;
};

// Shows the one object made for the device's application language, or the English one.
class AssetLocalizer final : public Engine::Component {
public:
    std::vector<ObjectWithLanguage> objects;
    // Kept as a scene setting; the fallback is the "en" entry whatever it holds.
    std::string defaultLanguage;

protected:
    void Start() override;

private:
    void HideAll() const;
    bool SystemLanguageExists(const std::string& code) const;
    const ObjectWithLanguage* GetAssetForSystemLanguage(const std::string& code) const;
    const ObjectWithLanguage* GetDefaultLanguageAsset() const;
};

}  // namespace Korvane::Generic
