#pragma once

#include <cstdint>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Host.h"

namespace Korvane::Ui {

// The root of drawn UI. Elements outside an enabled canvas are neither drawn nor hit. A nested canvas draws in
// its parent's order unless it overrides the sorting.
class Canvas : public Engine::Component {
public:
    static constexpr std::uint32_t Kind = 1u << 1;
    Canvas() { AddKind(Kind); }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Brings every layout of the host's scenes up to date at once; each canvas counts the forced updates.
    static void ForceUpdateCanvases(Engine::Host& host);
    int ForcedUpdates() const { return forcedUpdates_; }

private:
    int forcedUpdates_ = 0;
    bool overrideSorting_ = false;
    int sortingOrder_ = 0;
};

// Alpha, interactivity and raycast blocking for a subtree.
class CanvasGroup : public Engine::Component {
public:
    static constexpr std::uint32_t Kind = 1u << 2;
    CanvasGroup() { AddKind(Kind); }
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Engine::Clamp01(alpha); }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

// Clips what lies under its object to the object's rectangle: the part of a scroll view's content outside the
// viewport is neither drawn nor hit.
class RectMask2D : public Engine::Component {
public:
    static constexpr std::uint32_t Kind = 1u << 3;
    RectMask2D() { AddKind(Kind); }
};

// What the canvas groups above an object allow (the object's own groups included).
struct GroupRules {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupRules GroupRulesOf(const Engine::GameObject& object);

}  // namespace Korvane::Ui
