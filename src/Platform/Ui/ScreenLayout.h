#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Math.h"
#include "Platform/Storage/Resources.h"

namespace Korvane::Ui {

// A fixed-size rectangle at a point of its parent, or one stretched over the parent less its margins.
struct Placement {
    Engine::Vector2 anchor{0.5f, 0.5f};
    Engine::Vector2 size{100.0f, 100.0f};
    Engine::Vector2 position{};
    bool stretched = false;
    // Left, bottom, right, top.
    float margins[4] = {};
    friend bool operator==(const Placement&, const Placement&) = default;
};

// Where a screen's elements sit, as the "Layout" object of the screen's settings record gives it: element paths
// under the screen's root ("NavigationBar/HomeButton", each name a child of the one before; "*" every child) and
// their placements: {"Size": [w, h], "Position": [x, y], "Anchor": [x, y]}, the anchor from 0 to 1 and the
// parent's centre when left out, the position moving the element from its anchor; or {"Margins": [left, bottom,
// right, top]}, stretched over the parent less those margins. A layout that cannot be read, or that names an
// element the screen does not have, is a Storage::ResourceFormatError that names the record.
class ScreenLayout {
public:
    ScreenLayout() = default;
    // The "Layout" object of the record at `recordPath`; empty when the record has none.
    static ScreenLayout Read(const Storage::Resources& resources, const std::string& recordPath);

    bool Empty() const { return entries_.empty(); }
    const std::vector<std::pair<std::string, Placement>>& Entries() const { return entries_; }
    // The placement of the element at that path; null when the layout does not place it.
    const Placement* Find(std::string_view path) const;
    // Places every element the layout names under `root`.
    void ApplyTo(Engine::GameObject& root) const;

private:
    std::string record_;
    std::vector<std::pair<std::string, Placement>> entries_;
};

}  // namespace Korvane::Ui
