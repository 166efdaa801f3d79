#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"

namespace Korvane::Generic {

// Keeps a full-screen interface rectangle inside the screen's safe area, away from notches and rounded
// corners. The anchors are worked out once, when the component is created, and applied when it starts.
class CanvasAreaFixer : public Engine::Component {
public:
    static constexpr float FullScreenBottomAnchorY = 0.0f;
    static constexpr float FullScreenTopAnchorY = 1.0f;

    bool ignoreSafeAreaTop = false;
    bool ignoreSafeAreaBottom = false;

    Engine::Vector2 SafeAnchorMin() const { return safeAnchorMin_; }
    Engine::Vector2 SafeAnchorMax() const { return safeAnchorMax_; }
    void AdjustRectTransformAnchors();

protected:
    void Awake() override;
    void Start() override { AdjustRectTransformAnchors(); }

private:
    Engine::Rect screen_;
    Engine::Rect safeArea_;
    Engine::Vector2 safeAnchorMin_;
    Engine::Vector2 safeAnchorMax_;
};

}  // namespace Korvane::Generic
