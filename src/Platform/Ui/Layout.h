#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Math.h"

namespace Korvane::Ui {

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Places the active children of its object; it lays them out when enabled, every frame, and when a rebuild is
// forced. Children are placed from the upper-left corner and keep their pivots.
class LayoutGroup : public Engine::Component {
public:
    const Padding& GetPadding() const { return padding_; }
    void SetPadding(Padding padding) { padding_ = padding; }
    void Rebuild();

protected:
    void OnEnable() override { Rebuild(); }
    void Update() override { Rebuild(); }
    virtual void Arrange(const std::vector<Engine::GameObject*>& children) = 0;

    static void PlaceFromTopLeft(Engine::GameObject& child, Engine::Vector2 offset, Engine::Vector2 size);

private:
    Padding padding_;
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Engine::Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Engine::Vector2 size) { cellSize_ = size; }
    Engine::Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Engine::Vector2 spacing) { spacing_ = spacing; }
    void SetConstraint(Constraint constraint, int count) {
        constraint_ = constraint;
        constraintCount_ = count < 1 ? 1 : count;
    }

protected:
    void Arrange(const std::vector<Engine::GameObject*>& children) override;

private:
    Engine::Vector2 cellSize_{100, 100};
    Engine::Vector2 spacing_{};
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

// One row (horizontal) or one column (vertical) of children, each at its own size.
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}
    void Arrange(const std::vector<Engine::GameObject*>& children) override;

private:
    bool vertical_;
    float spacing_ = 0.0f;
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

namespace LayoutRebuilder {
// Lays out the object's and its descendants' layout groups now, and records the rebuild on its transform.
void ForceRebuildLayoutImmediate(Engine::GameObject& object);
}  // namespace LayoutRebuilder

}  // namespace Korvane::Ui
