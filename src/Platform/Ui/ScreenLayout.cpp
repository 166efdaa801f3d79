/*
 * Turns the layout part of a settings record into a list of path patterns with placements, and
 * applies those to a tree of objects. Reading checks every value and throws an error naming the
 * record, so later steps work with placements already in range. Applying first verifies that each
 * pattern finds an element, then collects the elements and places each by its own path. A single
 * element can also be placed as it is made, and one record can be split into layouts for several
 * screens.
 */
#include "Platform/Ui/ScreenLayout.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Korvane::Ui {

namespace {

[[noreturn]] void Fail(const std::string& record, const std::string& what) {
    throw Storage::ResourceFormatError(record + ": " + what);
}

// [x, y], each within [low, high].
bool ReadPair(const nlohmann::json& value, float low, float high, Engine::Vector2& out) {
    // The types are checked before the values are read, and the output is written only on success,
    // so a rejected pair leaves the caller's default in place.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) return false;
    const double x = value[0].get<double>();
    const double y = value[1].get<double>();
    if (x < low || x > high || y < low || y > high) return false;
    out = {static_cast<float>(x), static_cast<float>(y)};
    return true;
}

Placement ReadPlacement(const std::string& record, const std::string& path, const nlohmann::json& value) {
    // Fail throws, so each call to this helper ends the reading; the code after a check relies on
    // that.
    const auto wrong = [&](const char* what) { Fail(record, "the layout of \"" + path + "\" " + what); };
    if (!value.is_object()) wrong("is not an object");
    constexpr float far = 100000.0f;
    Placement placement;
    if (const auto margins = value.find("Margins"); margins != value.end()) {
        // Margins must be the only key, since a stretched element takes its size and position from
        // its parent.
        bool valid = margins->is_array() && margins->size() == 4 && value.size() == 1;
        for (std::size_t i = 0; valid && i < 4; ++i) {
            valid = (*margins)[i].is_number() && std::abs((*margins)[i].get<double>()) <= far;
            if (valid) placement.margins[i] = (*margins)[i].get<float>();
        }
        if (!valid) wrong("has margins that are not [left, bottom, right, top] alone");
        placement.stretched = true;
        return placement;
    }
    // Only the size is required here; a missing anchor or position keeps the default in Placement.
    const auto size = value.find("Size");
    if (size == value.end() || !ReadPair(*size, 0.0f, far, placement.size)) wrong("has no size [w, h]");
    if (const auto anchor = value.find("Anchor");
        anchor != value.end() && !ReadPair(*anchor, 0.0f, 1.0f, placement.anchor)) {
        wrong("has an anchor outside [0, 1]");
    }
    if (const auto position = value.find("Position");
        position != value.end() && !ReadPair(*position, -far, far, placement.position)) {
        wrong("has a position that is not [x, y]");
    }
    // Unknown keys are refused so that a misspelt optional key is reported and does not quietly
    // fall back to the default.
    for (const auto& [key, unused] : value.items()) {
        if (key != "Size" && key != "Anchor" && key != "Position") wrong(("has an unknown \"" + key + "\"").c_str());
    }
    return placement;
}

// The elements at the rest of the path under `object`, each with its own path: the first child of each name, every
// child for "*".
void Collect(const Engine::GameObject& object, std::string_view rest, const std::string& at,
             std::vector<std::pair<Engine::GameObject*, std::string>>& found) {
    const auto slash = rest.find('/');
    const auto name = rest.substr(0, slash);
    // An empty remainder marks the last name of the pattern, where the child itself is the result
    // and the descent ends.
    const auto after = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    for (const auto& child : object.Children()) {
        if (name != "*" && child->Name() != name) continue;
        const auto path = at.empty() ? child->Name() : at + "/" + child->Name();
        if (after.empty()) {
            found.emplace_back(child.get(), path);
        } else {
            Collect(*child, after, path, found);
        }
        // A plain name settles on the first child that bears it, even when the rest of the path is
        // not found below; later siblings of the same name are not tried.
        if (name != "*") return;
    }
}

// Whether the path's names are the pattern's, "*" standing for any one name.
bool Matches(std::string_view pattern, std::string_view path) {
    while (true) {
        const auto patternSlash = pattern.find('/');
        const auto pathSlash = path.find('/');
        const auto name = pattern.substr(0, patternSlash);
        if (name != "*" && name != path.substr(0, pathSlash)) return false;
        if (patternSlash == std::string_view::npos || pathSlash == std::string_view::npos) {
            return patternSlash == pathSlash;
        }
        pattern.remove_prefix(patternSlash + 1);
        path.remove_prefix(pathSlash + 1);
    }
}

void PlaceTransform(Engine::Transform& transform, const Placement& placement) {
    if (!placement.stretched) {
        transform.Place(placement.anchor, placement.size, placement.position);
        return;
    }
    transform.Stretch();
    // Offsets count rightwards and upwards, so the right and top margins are negated to pull those
    // edges inwards: [10, 20, 30, 40] gives a minimum of (10, 20) and a maximum of (-30, -40).
    transform.SetOffsetMin({placement.margins[0], placement.margins[1]});
    transform.SetOffsetMax({-placement.margins[2], -placement.margins[3]});
}

}  // namespace

ScreenLayout ScreenLayout::Read(const Storage::Resources& resources, const std::string& recordPath) {
    const auto record = resources.LoadRecord(recordPath);
    if (!record) Fail(recordPath, "no settings record");
    return FromRecord(*record, recordPath);
}

ScreenLayout ScreenLayout::FromRecord(const nlohmann::json& record, const std::string& recordPath) {
    ScreenLayout layout;
    layout.record_ = recordPath;
    if (!record.is_object()) Fail(recordPath, "not an object");
    const auto found = record.find("Layout");
    // A record without a layout is valid and gives an empty one, which still knows its record for
    // later errors.
    if (found == record.end()) return layout;
    if (!found->is_object()) Fail(recordPath, "\"Layout\" is not an object");
    for (const auto& [path, value] : found->items()) {
        if (path.empty()) Fail(recordPath, "the layout names an empty path");
        layout.entries_.emplace_back(path, ReadPlacement(recordPath, path, value));
    }
    return layout;
}

const Placement* ScreenLayout::Find(std::string_view path) const {
    for (const auto& [name, placement] : entries_) {
        if (name == path) return &placement;
    }
    return nullptr;
}

const Placement* ScreenLayout::Match(std::string_view path) const {
    // The exact path is tried over all entries first, so an entry of its own wins wherever it
    // stands in the list.
    if (const auto* own = Find(path)) return own;
    for (const auto& [pattern, placement] : entries_) {
        if (Matches(pattern, path)) return &placement;
    }
    return nullptr;
}

void ScreenLayout::ApplyTo(Engine::GameObject& root) const {
    // Checking every entry first means a bad name throws before any element has moved.
    Verify(root);
    for (const auto& [pattern, unused] : entries_) {
        std::vector<std::pair<Engine::GameObject*, std::string>> elements;
        Collect(root, pattern, {}, elements);
        for (const auto& [element, path] : elements) PlaceTransform(element->Transform(), *Match(path));
    }
}

void ScreenLayout::Place(Engine::GameObject& element, const Engine::GameObject& root) const {
    std::string path = element.Name();
    // Climbs from the element to the root, putting each parent's name in front. Reaching the top
    // without meeting the root is the caller's mistake, not the record's, hence a different
    // exception type.
    for (const auto* above = element.Parent(); above != &root; above = above->Parent()) {
        if (!above)
            throw std::logic_error(element.Name() + " is placed under " + root.Name() + ", which it is not under");
        path = above->Name() + "/" + path;
    }
    const auto* placement = Match(path);
    if (!placement) {
        Fail(record_.empty() ? "no layout" : record_, "the layout does not place \"" + prefix_ + path + "\"");
    }
    PlaceTransform(element.Transform(), *placement);
}

void ScreenLayout::Verify(const Engine::GameObject& root) const {
    for (const auto& [pattern, unused] : entries_) {
        std::vector<std::pair<Engine::GameObject*, std::string>> elements;
        Collect(root, pattern, {}, elements);
        if (elements.empty()) {
            Fail(record_, "the layout names \"" + prefix_ + pattern + "\", which is not under " + root.Name());
        }
    }
}

ScreenLayout ScreenLayout::Take(std::string_view screen) {
    ScreenLayout taken;
    // The slash keeps "Quest" from also taking the entries of "QuestEnd".
    const std::string prefix = std::string(screen) + "/";
    taken.record_ = record_;
    // Prefixes add up, so taking "A" and then "B" from the result still reports paths as
    // "A/B/...".
    taken.prefix_ = prefix_ + prefix;
    // The predicate runs once for each entry, so it can copy an entry to the new layout and have
    // it erased here in the same pass.
    std::erase_if(entries_, [&](const auto& entry) {
        if (!entry.first.starts_with(prefix)) return false;
        taken.entries_.emplace_back(entry.first.substr(prefix.size()), entry.second);
        return true;
    });
    return taken;
}

}  // namespace Korvane::Ui
