#pragma once

#include "Platform/Engine/Math.h"

namespace Korvane::Engine {

// The screen's size in pixels and its safe area (the part away from notches and rounded corners), as settings
// of the host; a window driver or a test sets them.
class Screen {
public:
    int Width() const { return width_; }
    int Height() const { return height_; }
    Rect SafeArea() const { return safeArea_; }
    float Dpi() const { return dpi_; }

    // A new size; a safe area that covered the whole screen keeps covering it.
    void SetSize(int width, int height) {
        const bool full = safeArea_ == Rect{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
        width_ = width;
        height_ = height;
        if (full) safeArea_ = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    }
    void SetSafeArea(Rect area) { safeArea_ = area; }
    void SetDpi(float dpi) { dpi_ = dpi; }

private:
    int width_ = 1080;
    int height_ = 1920;
    Rect safeArea_{0, 0, 1080, 1920};
    float dpi_ = 440.0f;
};

}  // namespace Korvane::Engine
