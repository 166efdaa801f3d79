#pragma once

#include <memory>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/PointerEvents.h"

namespace Korvane::Ui {

// A scroll view: dragging moves its content inside the viewport along the enabled axes (no inertia, no
// elastic bounds). Normalised positions run 0 (bottom, left) to 1 (top, right); a value set outside that range
// is kept. Its drag events are published for scene helpers such as pull-to-refresh.
class ScrollRect : public Engine::Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    ScrollRect() {
        Lifetime().Add(onValueChanged_.Closer());
        Lifetime().Add(onBeginDrag_.Closer());
        Lifetime().Add(onDrag_.Closer());
        Lifetime().Add(onEndDrag_.Closer());
    }

    void SetContent(const std::shared_ptr<Engine::GameObject>& content) { content_ = content; }
    std::shared_ptr<Engine::GameObject> Content() const { return content_.lock(); }
    // The visible area; the scroll view's own object when none is set.
    void SetViewport(const std::shared_ptr<Engine::GameObject>& viewport) { viewport_ = viewport; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }

    float VerticalNormalizedPosition() const { return Normalized(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalized(1, value); }
    float HorizontalNormalizedPosition() const { return Normalized(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalized(0, value); }
    // The content's anchored position.
    Engine::Vector2 ContentPosition() const;
    void SetContentPosition(Engine::Vector2 position);
    bool IsDragging() const { return dragging_; }

    Engine::Event<Engine::Vector2>& OnValueChanged() { return onValueChanged_; }
    Engine::Event<PointerEventData>& OnBeginDragEvent() { return onBeginDrag_; }
    Engine::Event<PointerEventData>& OnDragEvent() { return onDrag_; }
    Engine::Event<PointerEventData>& OnEndDragEvent() { return onEndDrag_; }

    void OnInitializePotentialDrag(const PointerEventData&) override {}
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

private:
    float Normalized(int axis) const;
    void SetNormalized(int axis, float value);
    Engine::GameObject* View() const;
    void Changed();

    std::weak_ptr<Engine::GameObject> content_;
    std::weak_ptr<Engine::GameObject> viewport_;
    bool vertical_ = true;
    bool horizontal_ = false;
    bool dragging_ = false;
    Engine::Event<Engine::Vector2> onValueChanged_;
    Engine::Event<PointerEventData> onBeginDrag_;
    Engine::Event<PointerEventData> onDrag_;
    Engine::Event<PointerEventData> onEndDrag_;
};

}  // namespace Korvane::Ui
