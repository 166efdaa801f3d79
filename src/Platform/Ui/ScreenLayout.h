#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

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
// right, top]}, stretched over the parent less those margins. An element placed by an entry of its own path is
// placed by no "*" entry. A layout that cannot be read, that names an element the screen does not have, or that
// has no place for an element the screen asks it to place, is a Storage::ResourceFormatError that names the record.
class ScreenLayout {
public:
    ScreenLayout() = default;
    // The "Layout" object of the record at `recordPath`; empty when the record has none.
    static ScreenLayout Read(const Storage::Resources& resources, const std::string& recordPath);
    // The "Layout" object of `record`, the record at `recordPath` already loaded.
    static ScreenLayout FromRecord(const nlohmann::json& record, const std::string& recordPath);

    bool Empty() const { return entries_.empty(); }
    const std::vector<std::pair<std::string, Placement>>& Entries() const { return entries_; }
    // The placement of the element at that path; null when the layout does not place it.
    const Placement* Find(std::string_view path) const;
    // The entry of that path, else the first entry whose "*" names match it; null when there is neither.
    const Placement* Match(std::string_view path) const;
    // Places every element the layout names under `root`.
    void ApplyTo(Engine::GameObject& root) const;
    // Places `element`, which lies under `root`, where the layout puts its path from there: a screen assembled
    // from its layout places each element so as it makes it, and a layout without a place for it is a fault.
    void Place(Engine::GameObject& element, const Engine::GameObject& root) const;
    // Fails as ApplyTo does when an entry names no element under `root`, and places nothing.
    void Verify(const Engine::GameObject& root) const;
    // Takes the entries under `screen` out of this layout, that prefix removed: the layout of another screen of
    // the same record, whose paths start under that screen's own root ("QuestEnd/WinPanel" gives "WinPanel").
    ScreenLayout Take(std::string_view screen);

private:
    std::string record_;
    // What Take removed from the paths: the faults name the record's own paths.
    std::string prefix_;
    std::vector<std::pair<std::string, Placement>> entries_;
};

}  // namespace Korvane::Ui
