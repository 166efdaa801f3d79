#include "Platform/Ui/ScreenLayout.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace Korvane::Ui {

namespace {

[[noreturn]] void Fail(const std::string& record, const std::string& what) {
    throw Storage::ResourceFormatError(record + ": " + what);
}

// [x, y], each within [low, high].
bool ReadPair(const nlohmann::json& value, float low, float high, Engine::Vector2& out) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) return false;
    const double x = value[0].get<double>();
    const double y = value[1].get<double>();
    if (x < low || x > high || y < low || y > high) return false;
    out = {static_cast<float>(x), static_cast<float>(y)};
    return true;
}

Placement ReadPlacement(const std::string& record, const std::string& path, const nlohmann::json& value) {
    const auto wrong = [&](const char* what) { Fail(record, "the layout of \"" + path + "\" " + what); };
    if (!value.is_object()) wrong("is not an object");
    constexpr float far = 100000.0f;
    Placement placement;
    if (const auto margins = value.find("Margins"); margins != value.end()) {
        bool valid = margins->is_array() && margins->size() == 4 && value.size() == 1;
        for (std::size_t i = 0; valid && i < 4; ++i) {
            valid = (*margins)[i].is_number() && std::abs((*margins)[i].get<double>()) <= far;
            if (valid) placement.margins[i] = (*margins)[i].get<float>();
        }
        if (!valid) wrong("has margins that are not [left, bottom, right, top] alone");
        placement.stretched = true;
        return placement;
    }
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
    for (const auto& [key, unused] : value.items()) {
        if (key != "Size" && key != "Anchor" && key != "Position") wrong(("has an unknown \"" + key + "\"").c_str());
    }
    return placement;
}

// The objects at the rest of the path under `object`: the first child of each name, every child for "*".
void Collect(Engine::GameObject& object, std::string_view rest, std::vector<Engine::GameObject*>& found) {
    if (rest.empty()) {
        found.push_back(&object);
        return;
    }
    const auto slash = rest.find('/');
    const auto name = rest.substr(0, slash);
    const auto after = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    for (const auto& child : object.Children()) {
        if (name == "*") {
            Collect(*child, after, found);
        } else if (child->Name() == name) {
            Collect(*child, after, found);
            return;
        }
    }
}

void Place(Engine::Transform& transform, const Placement& placement) {
    if (!placement.stretched) {
        transform.Place(placement.anchor, placement.size, placement.position);
        return;
    }
    transform.Stretch();
    transform.SetOffsetMin({placement.margins[0], placement.margins[1]});
    transform.SetOffsetMax({-placement.margins[2], -placement.margins[3]});
}

}  // namespace

ScreenLayout ScreenLayout::Read(const Storage::Resources& resources, const std::string& recordPath) {
    ScreenLayout layout;
    layout.record_ = recordPath;
    const auto record = resources.LoadRecord(recordPath);
    if (!record) Fail(recordPath, "no settings record");
    if (!record->is_object()) Fail(recordPath, "not an object");
    const auto found = record->find("Layout");
    if (found == record->end()) return layout;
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

void ScreenLayout::ApplyTo(Engine::GameObject& root) const {
    for (const auto& [path, placement] : entries_) {
        std::vector<Engine::GameObject*> objects;
        Collect(root, path, objects);
        if (objects.empty()) Fail(record_, "the layout names \"" + path + "\", which is not under " + root.Name());
        for (auto* object : objects) Place(object->Transform(), placement);
    }
}

}  // namespace Korvane::Ui
