/*
 * Positions the children of layout groups, forces layout passes on demand and works out what
 * nested canvas groups add up to. A rebuild collects the active children, hands them to the
 * group's own arranging step, and that step computes an offset from the upper-left corner for each
 * child and applies it through one shared placing helper. The forced passes run the same rebuild
 * over whole object trees. Group rules are recomputed on each call by walking up the parents, so
 * no cached result can go stale.
 */
#include "Platform/Ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Host.h"
#include "Platform/Ui/Canvas.h"

namespace Korvane::Ui {

using Engine::GameObject;
using Engine::Vector2;

void LayoutGroup::Rebuild() {
    auto owner = ObjectPtr();
    if (!owner || owner->IsDestroyed()) return;
    // Inactive children are left out before arranging, so they take no cell and leave no gap.
    std::vector<GameObject*> children;
    for (const auto& child : owner->Children()) {
        if (child->ActiveSelf()) children.push_back(child.get());
    }
    Arrange(children);
}

void LayoutGroup::PlaceFromTopLeft(GameObject& child, Vector2 offset, Vector2 size) {
    auto& t = child.Transform();
    // Both anchors sit on the parent's upper-left corner, where y grows upwards, so a downward
    // offset turns negative. The pivot's share of the size is added because the anchored position
    // is the pivot's: offset (10, 20), size (100, 50) and pivot (0.5, 0.5) give (60, -45).
    t.SetAnchors({0, 1}, {0, 1});
    t.SetSizeDelta(size);
    t.SetAnchoredPosition({offset.x + size.x * t.Pivot().x, -(offset.y + size.y * (1.0f - t.Pivot().y))});
}

void GridLayoutGroup::Arrange(const std::vector<GameObject*>& children) {
    const Padding& pad = GetPadding();
    const Vector2 area = Transform().Size();
    int columns = 1;
    switch (constraint_) {
        case Constraint::FixedColumnCount:
            columns = constraintCount_;
            break;
        case Constraint::FixedRowCount:
            // Rounds up, so the rows never exceed the count: 7 children in 3 rows need (7 + 2) / 3
            // = 3 columns. SetConstraint keeps the divisor at 1 or more.
            columns = static_cast<int>((children.size() + static_cast<std::size_t>(constraintCount_) - 1) /
                                       static_cast<std::size_t>(constraintCount_));
            break;
        case Constraint::Flexible: {
            const float step = cellSize_.x + spacing_.x;
            // The last column needs no spacing after it, so one spacing is added to the room:
            // width 320, cells of 100 and spacing 10 give 330 / 110 = 3 columns.
            const float room = area.x - pad.left - pad.right + spacing_.x;
            columns = step > 0.0f ? static_cast<int>(std::floor(room / step)) : 1;
            break;
        }
    }
    // A narrow area or an empty child list can give zero or less, which the modulo and division
    // below cannot take.
    columns = std::max(columns, 1);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        PlaceFromTopLeft(*children[i],
                         {pad.left + static_cast<float>(column) * (cellSize_.x + spacing_.x),
                          pad.top + static_cast<float>(row) * (cellSize_.y + spacing_.y)},
                         cellSize_);
    }
}

void LinearLayoutGroup::Arrange(const std::vector<GameObject*>& children) {
    const Padding& pad = GetPadding();
    float along = vertical_ ? pad.top : pad.left;
    for (auto* child : children) {
        const Vector2 size = child->Transform().Size();
        const Vector2 offset = vertical_ ? Vector2{pad.left, along} : Vector2{along, pad.top};
        PlaceFromTopLeft(*child, offset, size);
        // Spacing follows each child, so it falls only between neighbours: padding 10, sizes 50
        // and 30 and spacing 5 start the children at 10 and 65.
        along += (vertical_ ? size.y : size.x) + spacing_;
    }
}

namespace LayoutRebuilder {
void ForceRebuildLayoutImmediate(GameObject& object) {
    object.Transform().MarkLayoutRebuilt();
    for (auto& group : object.GetComponentsInChildren<LayoutGroup>(true)) group->Rebuild();
}
}  // namespace LayoutRebuilder

void Canvas::ForceUpdateCanvases(Engine::Host& host) {
    for (auto* scene : host.LoadedScenes()) {
        for (const auto& root : scene->RootObjects()) {
            for (auto& group : root->GetComponentsInChildren<LayoutGroup>()) group->Rebuild();
            for (auto& canvas : root->GetComponentsInChildren<Canvas>()) ++canvas->forcedUpdates_;
        }
    }
}

GroupRules GroupRulesOf(const GameObject& object) {
    GroupRules rules;
    for (const GameObject* o = &object; o; o = o->Parent()) {
        bool stop = false;
        for (const auto& group : o->GetComponents<CanvasGroup>()) {
            if (!group->IsActiveAndEnabled()) continue;
            rules.alpha *= group->Alpha();
            rules.interactable = rules.interactable && group->Interactable();
            rules.blocksRaycasts = rules.blocksRaycasts && group->BlocksRaycasts();
            // The walk stops only after the whole object is read, so a group that ignores its
            // parents still applies its own values, as do its siblings on that object. A disabled
            // group neither contributes nor stops the walk.
            stop = stop || group->IgnoreParentGroups();
        }
        if (stop) break;
    }
    return rules;
}

}  // namespace Korvane::Ui
