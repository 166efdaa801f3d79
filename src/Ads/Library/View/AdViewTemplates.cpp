/*
 * Turns JSON records into trees of UI objects in two stages. Reading checks a record and fills a
 * tree of plain elements, so a malformed record is refused before an object exists. Building
 * happens later, each time a prefab makes a copy: it walks the tree, adds the components and
 * collects the objects marked as settings, which the attach callback then receives. The template
 * store keeps the outcome of each load by name, failures included.
 */
#include "Ads/Library/View/AdViewTemplates.h"

#include <nlohmann/json.hpp>

#include "Foundation/Logging/Console.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Graphic.h"

namespace Korvane::Zupo::Scripts::View {
namespace {

using Element = ViewTemplate::Element;
using Json = nlohmann::json;

// The length is checked because at() alone would let a third number pass unnoticed. An entry such
// as a string makes get throw, which refuses the record just like a wrong length.
Engine::Vector2 ReadVector(const Json& node) {
    if (!node.is_array() || node.size() != 2) throw std::invalid_argument("a vector is two numbers");
    return {node.at(0).get<float>(), node.at(1).get<float>()};
}

// All four numbers are required, so [0, 0, 0] is refused instead of getting a default fourth.
// Values are passed on in the order written, without clamping.
Engine::Color ReadColor(const Json& node) {
    if (!node.is_array() || node.size() != 4) throw std::invalid_argument("a colour is four numbers");
    return {node.at(0).get<float>(), node.at(1).get<float>(), node.at(2).get<float>(), node.at(3).get<float>()};
}

// Throws on anything of the wrong shape; the caller refuses the whole template.
Element ReadElement(const Json& node, int depth) {
    // The root has depth 0, so 17 nested levels pass (0 to 16) and an eighteenth throws. This
    // bounds the recursion here and, since Build walks the same tree, there too.
    if (!node.is_object() || depth > 16) throw std::invalid_argument("an element is an object");
    Element element;
    element.name = node.value("name", std::string("Element"));
    element.stretch = node.value("stretch", false);
    // Each key is optional by itself and a missing one keeps the default of Element. With only
    // "size": [0, 160], the anchors and pivot stay at 0.5, 0.5 and the position at zero.
    if (auto rect = node.find("rect"); rect != node.end()) {
        if (auto v = rect->find("anchorMin"); v != rect->end()) element.anchorMin = ReadVector(*v);
        if (auto v = rect->find("anchorMax"); v != rect->end()) element.anchorMax = ReadVector(*v);
        if (auto v = rect->find("pivot"); v != rect->end()) element.pivot = ReadVector(*v);
        if (auto v = rect->find("position"); v != rect->end()) element.position = ReadVector(*v);
        if (auto v = rect->find("size"); v != rect->end()) element.size = ReadVector(*v);
    }
    // The presence of the key decides whether there is an image: an empty object gives a white one
    // without a sprite, while no key leaves the optional unset and Build adds no image.
    if (auto image = node.find("image"); image != node.end()) {
        element.image = image->contains("color") ? ReadColor(image->at("color")) : Engine::Color::White();
        element.sprite = image->value("sprite", std::string());
    }
    if (auto text = node.find("text"); text != node.end()) {
        // Unlike the font size and colour, the value has no default: a text without it throws and
        // the record is refused.
        element.text = text->at("value").get<std::string>();
        element.fontSize = text->value("fontSize", 14);
        if (text->contains("color")) element.textColor = ReadColor(text->at("color"));
    }
    element.button = node.value("button", false);
    // A canvas without a sorting order stores 0, which still counts as a canvas, because Build
    // tests whether the optional is set and not its number.
    if (auto canvas = node.find("canvas"); canvas != node.end()) element.canvasOrder = canvas->value("sortingOrder", 0);
    element.animator = node.value("animator", false);
    if (auto settings = node.find("settings"); settings != node.end()) {
        element.settings = settings->get<std::vector<std::string>>();
    }
    if (auto children = node.find("children"); children != node.end()) {
        if (!children->is_array()) throw std::invalid_argument("children are a list");
        for (const auto& child : *children) element.children.push_back(ReadElement(child, depth + 1));
    }
    return element;
}

// Works from parent to children, and the recursion shares one settings object, so marks from the
// whole tree end up in the same map.
void Build(Engine::GameObject& object, const Element& element, ViewSettings& settings) {
    auto& transform = object.Transform();
    // A stretched element ignores its rectangle, though ReadElement has still checked it.
    if (element.stretch) {
        transform.Stretch();
    } else {
        transform.SetAnchors(element.anchorMin, element.anchorMax);
        transform.SetPivot(element.pivot);
        transform.SetAnchoredPosition(element.position);
        transform.SetSizeDelta(element.size);
    }
    if (element.canvasOrder) {
        auto canvas = object.AddComponent<Ui::Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(*element.canvasOrder);
    }
    if (element.image) {
        auto image = object.AddComponent<Ui::Image>();
        image->SetColor(*element.image);
        if (!element.sprite.empty()) image->SetSprite({element.sprite});
    }
    if (element.text) {
        auto text = object.AddComponent<Ui::Text>();
        text->SetText(*element.text);
        text->SetFontSize(element.fontSize);
        text->SetColor(element.textColor);
        text->SetAlignment(Ui::Text::Alignment::MiddleCenter);
    }
    if (element.button) object.AddComponent<Ui::Button>();
    if (element.animator) object.AddComponent<Ui::Animator>();
    // Mark keeps the first object for a name. As parents come before their children and siblings
    // follow list order, a name used twice stays with the object met first in that walk.
    for (const auto& setting : element.settings) settings.Mark(setting, object.shared_from_this());
    for (const auto& child : element.children) Build(*object.CreateChild(child.name), child, settings);
}

}  // namespace

Maybe<ViewTemplate> ViewTemplate::FromRecord(const nlohmann::json& record) {
    try {
        Element root = ReadElement(record, 0);
        // Set after reading, so it overrides whatever the record says about the root.
        root.stretch = true;
        ViewTemplate result;
        result.root_ = std::make_shared<const Element>(std::move(root));
        return result;
    } catch (const std::exception&) {
        return {};
    }
}

Engine::Prefab ViewTemplate::ToPrefab(
    std::function<void(Engine::GameObject& root, const ViewSettings& settings)> attach) const {
    // The lambda holds its own reference to the tree, so the prefab keeps working after this
    // template is gone. Each copy gets fresh settings, and attach runs only once the whole tree is
    // built, so it can look up objects at any depth. The settings live just for that call; attach
    // must take what it needs from them.
    return Engine::Prefab(root_->name, [root = root_, attach = std::move(attach)](Engine::GameObject& object) {
        ViewSettings settings;
        Build(object, *root, settings);
        attach(object, settings);
    });
}

AdViewTemplates::AdViewTemplates(std::shared_ptr<const Storage::Resources> resources)
    : resources_(std::move(resources)) {}

const Maybe<ViewTemplate>& AdViewTemplates::Get(const std::string& name) {
    // A stored failure is returned here too, so a missing template is neither loaded nor logged
    // again.
    if (auto it = loaded_.find(name); it != loaded_.end()) return it->second;
    const std::string path = std::string(Folder) + "/" + name;
    Maybe<ViewTemplate> loaded;
    try {
        if (auto record = resources_->LoadRecord(path)) loaded = ViewTemplate::FromRecord(*record);
    } catch (const Storage::ResourceFormatError&) {
        // Reported below like a missing template.
    }
    if (!loaded) Generic::Logger::Console::LogError("The ad view template " + path + " is missing or unreadable");
    // The returned reference stays valid while other templates are added, because std::map does
    // not move its elements.
    return loaded_.emplace(name, std::move(loaded)).first->second;
}

}  // namespace Korvane::Zupo::Scripts::View
