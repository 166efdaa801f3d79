/*
 * Converts the safe area from pixels to anchor fractions in Awake, then applies them in Start to a
 * rectangle that still fills its parent. The ignore flags are read only in Awake, so later changes
 * to them have no effect.
 */
#include "Foundation/Utilities/CanvasAreaFixer.h"

#include "Platform/Engine/Host.h"

namespace Korvane::Generic {

namespace {
constexpr float anchorTolerance = 1e-10f;

bool IsAt(Engine::Vector2 point, Engine::Vector2 target) {
    // Compares squared lengths, so the tolerance of 1e-10 allows a distance of about 0.00001.
    return (point - target).SqrMagnitude() < anchorTolerance;
}
}  // namespace

void CanvasAreaFixer::Awake() {
    const auto& screen = Host().Screen();
    screen_ = {0, 0, static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
    safeArea_ = screen.SafeArea();
    // Avoids dividing by zero; making both rectangles equal also turns AdjustRectTransformAnchors
    // into a no-op.
    if (screen_.width <= 0 || screen_.height <= 0) {
        // No screen to measure against: leave the rectangle as the scene made it.
        safeArea_ = screen_;
        return;
    }
    // On a screen 2000 high, a safe area from y 100 with height 1800 gives vertical anchors of
    // 0.05 and 0.95.
    safeAnchorMin_ = {safeArea_.x / screen_.width,
                      ignoreSafeAreaBottom ? FullScreenBottomAnchorY : safeArea_.y / screen_.height};
    safeAnchorMax_ = {(safeArea_.x + safeArea_.width) / screen_.width,
                      ignoreSafeAreaTop ? FullScreenTopAnchorY : (safeArea_.y + safeArea_.height) / screen_.height};
}

void CanvasAreaFixer::AdjustRectTransformAnchors() {
    if (safeArea_ == screen_) return;
    auto& rect = Transform();
    // Custom anchors are left alone, as are those already moved by an earlier call.
    if (!IsAt(rect.AnchorMin(), {0, 0}) || !IsAt(rect.AnchorMax(), {1, 1})) return;
    rect.SetAnchors(safeAnchorMin_, safeAnchorMax_);
}

}  // namespace Korvane::Generic
