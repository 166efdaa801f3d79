#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Math.h"
#include "Platform/Ui/AnimationClip.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/ScreenLayout.h"

// Small steps of assembling a scene's UI in code: placed and stretched children, pictures, texts and buttons.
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

// What the steps below put on the child they make: a centred text; a button over a picture that catches touches,
// the sprite of the object's name unless another is given; a picture shown once it has a texture (off until then,
// letting touches through).
inline std::shared_ptr<Text> TextOn(Engine::GameObject& object) {
    auto text = object.AddComponent<Text>();
    text->SetAlignment(Text::Alignment::MiddleCenter);
    return text;
}
inline std::shared_ptr<Button> ButtonOn(Engine::GameObject& object, std::optional<std::string> sprite = std::nullopt) {
    AddImage(object, sprite ? std::move(*sprite) : object.Name(), true);
    return object.AddComponent<Button>();
}
inline std::shared_ptr<RawImage> AvatarOn(Engine::GameObject& object) {
    auto avatar = object.AddComponent<RawImage>();
    avatar->SetRaycastTarget(false);
    avatar->SetEnabled(false);
    return avatar;
}

// A centred text on a child of its own.
inline std::shared_ptr<Text> AddText(Engine::GameObject& parent, std::string name, Engine::Vector2 anchor,
                                     Engine::Vector2 size, Engine::Vector2 position = {}) {
    return TextOn(*Child(parent, std::move(name), anchor, size, position));
}

// A label: a centred text in the middle of its parent, 160 by 40 unless told.
inline std::shared_ptr<Text> AddLabel(Engine::GameObject& parent, std::string name, Engine::Vector2 size = {160, 40}) {
    return AddText(parent, std::move(name), Center, size);
}

// A button on a child of its own, over a picture that catches touches; the picture is the sprite of the child's
// name unless another is given.
inline std::shared_ptr<Button> AddButton(Engine::GameObject& parent, std::string name, Engine::Vector2 anchor,
                                         Engine::Vector2 size, Engine::Vector2 position = {},
                                         std::optional<std::string> sprite = std::nullopt) {
    return ButtonOn(*Child(parent, std::move(name), anchor, size, position), std::move(sprite));
}

// A button of 160 by 60 in the middle of its parent, over the sprite of its name.
inline std::shared_ptr<Button> AddButton(Engine::GameObject& parent, std::string name) {
    return AddButton(parent, std::move(name), Center, {160, 60});
}

// An animator with the one clip.
inline std::shared_ptr<Animator> AddAnimator(Engine::GameObject& object, std::string clip, float length) {
    auto animator = object.AddComponent<Animator>();
    animator->AddClip(std::make_shared<AnimationClip>(std::move(clip), length));
    return animator;
}

// The same steps for a child in the middle of its parent, for assemblies that place everything from the centre.
namespace Centered {

inline ObjectPtr Child(Engine::GameObject& parent, std::string name, Engine::Vector2 size,
                       Engine::Vector2 position = {}) {
    return Assembly::Child(parent, std::move(name), Center, size, position);
}

inline std::shared_ptr<Text> AddText(Engine::GameObject& parent, std::string name, Engine::Vector2 size,
                                     Engine::Vector2 position = {}) {
    return Assembly::AddText(parent, std::move(name), Center, size, position);
}

// Over the sprite of the button's name.
inline std::shared_ptr<Button> AddButton(Engine::GameObject& parent, std::string name, Engine::Vector2 size,
                                         Engine::Vector2 position = {}) {
    return Assembly::AddButton(parent, std::move(name), Center, size, position);
}

// Over the sprite given.
inline std::shared_ptr<Button> AddButton(Engine::GameObject& parent, std::string name, std::string sprite,
                                         Engine::Vector2 size, Engine::Vector2 position) {
    return Assembly::AddButton(parent, std::move(name), Center, size, position, std::move(sprite));
}

// A picture shown once it has a texture: off until then, and it lets touches through.
inline std::shared_ptr<RawImage> AddAvatar(Engine::GameObject& parent, std::string name, Engine::Vector2 size,
                                           Engine::Vector2 position = {}) {
    return AvatarOn(*Child(parent, std::move(name), size, position));
}

}  // namespace Centered

// The steps for a screen whose elements take their places from its layout: each child is placed as it is made,
// where the layout puts its path under the screen's root (ScreenLayout::Place); the children that fill their
// parent are the assembly's own, stretched by the steps above.
class LaidOut {
public:
    LaidOut(const ScreenLayout& layout, const Engine::GameObject& root) : layout_(layout), root_(root) {}

    ObjectPtr Child(Engine::GameObject& parent, std::string name) const {
        auto object = parent.CreateChild(std::move(name));
        layout_.Place(*object, root_);
        return object;
    }
    // A centred text on a child of its own.
    std::shared_ptr<Text> AddText(Engine::GameObject& parent, std::string name) const {
        return TextOn(*Child(parent, std::move(name)));
    }
    // A button over a picture that catches touches: the sprite of the button's name unless another is given.
    std::shared_ptr<Button> AddButton(Engine::GameObject& parent, std::string name,
                                      std::optional<std::string> sprite = std::nullopt) const {
        return ButtonOn(*Child(parent, std::move(name)), std::move(sprite));
    }
    // A picture shown once it has a texture: off until then, and it lets touches through.
    std::shared_ptr<RawImage> AddAvatar(Engine::GameObject& parent, std::string name) const {
        return AvatarOn(*Child(parent, std::move(name)));
    }
    // Once the screen is made: a fault when the layout names an element the screen does not have.
    void Finish() const { layout_.Verify(root_); }

private:
    const ScreenLayout& layout_;
    const Engine::GameObject& root_;
};

}  // namespace Korvane::Ui::Assembly
