/*
 * Update keeps a running average of the unscaled frame time, and DrawLabel turns it into a text
 * and a screen area without changing any state.
 */
#include "Foundation/Utilities/FpsDisplay.h"

#include <fmt/format.h>

#include "Platform/Engine/Host.h"

namespace Korvane::Generic {

void FpsDisplay::Awake() {
    created = true;
    Host().DontDestroyOnLoad(Object());
}

void FpsDisplay::Update() {
    // Closes a tenth of the gap each frame: from 0, steady 0.02 s frames give 0.002, then 0.0038.
    deltaTime += (Host().Time().UnscaledDeltaTime() - deltaTime) * 0.1f;
}

std::optional<FpsDisplay::Label> FpsDisplay::DrawLabel() const {
    if (!stagingActive || !stagingActive()) return std::nullopt;
    const auto& screen = Host().Screen();
    // Whole pixels: a height of 1080 gives 21, so the label starts at 84.
    const int unit = screen.Height() * 2 / 100;
    Label label;
    label.rect = {0, static_cast<float>(4 * unit), static_cast<float>(screen.Width()), static_cast<float>(unit)};
    label.fontSize = unit;
    label.alignment = Ui::Text::Alignment::UpperRight;
    label.color = {0.0f, 0.0f, 0.5f, 1.0f};
    // Before the first frame there is no frame rate to show.
    const float fps = deltaTime > 0.0f ? 1.0f / deltaTime : 0.0f;
    label.text = fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000.0f, fps);
    return label;
}

}  // namespace Korvane::Generic
