#pragma once

#include <cstdint>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"

namespace Korvane::Ui {

using Engine::Color;

// Something drawn: a colour and whether it catches touches. A graphic is seen while it is enabled on an
// active object (IsVisible adds the canvas and the canvas groups' alpha).
class Graphic : public Engine::Component {
public:
    static constexpr std::uint32_t Kind = 1u << 0;
    Graphic() { AddKind(Kind); }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    // Enabled on an active object, under an enabled canvas, and not faded out by a canvas group.
    bool IsVisible() const;

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

// A text label.
class Text : public Graphic {
public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    Text() { SetRaycastTarget(false); }
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    // Resource path of the font.
    const std::string& Font() const { return font_; }
    void SetFont(std::string path) { font_ = std::move(path); }
    Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Alignment alignment) { alignment_ = alignment; }

private:
    std::string text_;
    int fontSize_ = 14;
    std::string font_;
    Alignment alignment_ = Alignment::UpperLeft;
};

// A named picture from the game's sprite sheets.
struct Sprite {
    std::string name;
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

// A sprite, possibly filled partly (bars, cooldowns).
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    const std::string& SpriteName() const { return sprite_.name; }
    Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; }
    // Kept within 0..1, as the engine keeps it.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Engine::Clamp01(amount); }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }

private:
    Sprite sprite_;
    Type type_ = Type::Simple;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
};

// A picture decoded from image bytes; only the header is read, which is all a headless client needs.
class Texture2D {
public:
    Texture2D(int width = 2, int height = 2) : width_(width), height_(height) {}
    // Takes PNG or JPEG bytes; false, and the texture unchanged, when they are neither.
    bool LoadImage(const std::vector<unsigned char>& bytes);
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<unsigned char>& Bytes() const { return bytes_; }

private:
    int width_;
    int height_;
    std::vector<unsigned char> bytes_;
};

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture2D>& Texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture2D> texture) { texture_ = std::move(texture); }

private:
    std::shared_ptr<Texture2D> texture_;
};

}  // namespace Korvane::Ui
