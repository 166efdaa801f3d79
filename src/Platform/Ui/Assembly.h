#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Math.h"
#include "Platform/Ui/Graphic.h"

// Small steps of assembling a scene's UI in code: placed and stretched children, pictures and texts.
namespace Korvane::Ui::Assembly {

using ObjectPtr = std::shared_ptr<Engine::GameObject>;

inline constexpr Engine::Vector2 Center{0.5f, 0.5f};
inline constexpr Engine::Vector2 Top{0.5f, 1.0f};
inline constexpr Engine::Vector2 Bottom{0.5f, 0.0f};

// A child of that size, anchored in its parent and moved by `position` from the anchor.
inline ObjectPtr Child(Engine::GameObject& parent, std::string name, Engine::Vector2 anchor, Engine::Vector2 size,
                       Engine::Vector2 position = {}) {
    auto object = parent.CreateChild(std::move(name));
    object->Transform().Place(anchor, size, position);
    return object;
}

// A child that fills its parent.
inline ObjectPtr Stretched(Engine::GameObject& parent, std::string name) {
    auto object = parent.CreateChild(std::move(name));
    object->Transform().Stretch();
    return object;
}

inline ObjectPtr Hidden(ObjectPtr object) {
    object->SetActive(false);
    return object;
}

// A picture; only touch areas and buttons catch touches.
inline std::shared_ptr<Image> AddImage(Engine::GameObject& object, std::string sprite, bool catchesTouches = false) {
    auto image = object.AddComponent<Image>();
    image->SetSprite({std::move(sprite)});
    image->SetRaycastTarget(catchesTouches);
    return image;
}

// A centred text on a child of its own.
inline std::shared_ptr<Text> AddText(Engine::GameObject& parent, std::string name, Engine::Vector2 anchor,
                                     Engine::Vector2 size, Engine::Vector2 position = {}) {
    auto text = Child(parent, std::move(name), anchor, size, position)->AddComponent<Text>();
    text->SetAlignment(Text::Alignment::MiddleCenter);
    return text;
}

}  // namespace Korvane::Ui::Assembly
