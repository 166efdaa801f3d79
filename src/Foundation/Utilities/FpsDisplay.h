#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Foundation/Utilities/FeatureToggles.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"
#include "Platform/Ui/Graphic.h"

namespace Korvane::Generic {

// A frame-time label for staging builds: it smooths the frame time every frame and survives scene changes.
class FpsDisplay : public Engine::Component {
public:
    struct Label {
        Engine::Rect rect;
        int fontSize = 0;
        Ui::Text::Alignment alignment = Ui::Text::Alignment::UpperRight;
        Engine::Color color;
        std::string text;
    };

    bool created = false;
    // Smoothed frame time in seconds.
    float deltaTime = 0.0f;
    // Whether the build's feature set has staging on; off in the shipped set.
    std::function<bool()> stagingActive = [] { return FeatureToggles::IsActive(Features::Staging); };

    // The label to draw this frame; nothing outside staging builds.
    std::optional<Label> DrawLabel() const;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Korvane::Generic
