#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Prefab.h"
#include "Platform/Maybe.h"
#include "Platform/Storage/Resources.h"

namespace Korvane::Zupo::Scripts::View {

// The objects of a view copy that its template marks as the view's settings, by setting name.
class ViewSettings {
public:
    void Mark(const std::string& setting, const std::shared_ptr<Engine::GameObject>& object) {
        marked_.emplace(setting, object);
    }
    std::shared_ptr<Engine::GameObject> Object(const std::string& setting) const {
        auto it = marked_.find(setting);
        return it == marked_.end() ? nullptr : it->second;
    }
    template <class C>
    std::shared_ptr<C> Component(const std::string& setting) const {
        auto object = Object(setting);
        return object ? object->GetComponent<C>() : nullptr;
    }

private:
    std::map<std::string, std::shared_ptr<Engine::GameObject>> marked_;
};

// One view template read from a record: a tree of UI elements, each with an optional rectangle, image, text,
// button, canvas and animator, and the names of the view settings it stands for:
//   {"name": "Banner", "canvas": {"sortingOrder": 30000}, "children": [{"name": "Strip", "settings":
//    ["rectTransform", "button"], "rect": {"size": [0, 160]}, "image": {"color": [0, 0, 0, 0.9]}, "button": true}]}
// The root is stretched over the screen.
class ViewTemplate {
public:
    struct Element {
        std::string name;
        bool stretch = false;
        Engine::Vector2 anchorMin{0.5f, 0.5f};
        Engine::Vector2 anchorMax{0.5f, 0.5f};
        Engine::Vector2 pivot{0.5f, 0.5f};
        Engine::Vector2 position{};
        Engine::Vector2 size{100.0f, 100.0f};
        std::optional<Engine::Color> image;
        std::string sprite;
        std::optional<std::string> text;
        int fontSize = 14;
        Engine::Color textColor = Engine::Color::White();
        bool button = false;
        std::optional<int> canvasOrder;
        bool animator = false;
        std::vector<std::string> settings;
        std::vector<Element> children;
    };

    // Absent for a record of the wrong shape.
    static Maybe<ViewTemplate> FromRecord(const nlohmann::json& record);

    // A template of copies; `attach` adds the view's component to the root, with the marked settings.
    Engine::Prefab ToPrefab(std::function<void(Engine::GameObject& root, const ViewSettings& settings)> attach) const;

    const Element& Root() const { return *root_; }

private:
    std::shared_ptr<const Element> root_;
};

// The three templates of the simulated ad views, named Banner, Interstitial and RewardedVideo in one resources
// folder, each read once, when first wanted.
class AdViewTemplates {
public:
    static constexpr const char* Folder = "Korvane/Zupo/Views";

    explicit AdViewTemplates(std::shared_ptr<const Storage::Resources> resources);

    // Absent, with one log line, when the template is missing or cannot be read.
    const Maybe<ViewTemplate>& Banner() { return Get("Banner"); }
    const Maybe<ViewTemplate>& Interstitial() { return Get("Interstitial"); }
    const Maybe<ViewTemplate>& RewardedVideo() { return Get("RewardedVideo"); }

private:
    const Maybe<ViewTemplate>& Get(const std::string& name);

    std::shared_ptr<const Storage::Resources> resources_;
    std::map<std::string, Maybe<ViewTemplate>> loaded_;
};

}  // namespace Korvane::Zupo::Scripts::View
