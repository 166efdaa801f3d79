/*
 * Turns shortcut clicks into movement of the product list. Start caches the list's content and
 * measures the longest distance, from which each scroll's speed follows. A click then hands its
 * section to ScrollToElement, which works out the end position and moves the content on each
 * timeline tick until the distance is covered.
 */
#include "Metagame/Delivery/Engine/NavigateShopView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Platform/Ui/Canvas.h"

namespace Korvane::Tallorin::Metagame::Delivery::Engine {
namespace {

using Korvane::Engine::Vector2;

float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

Vector2 Flat(Korvane::Engine::Vector3 v) {
    return {v.x, v.y};
}

Vector2 AnchoredOf(const NavigateShopView::Section& section) {
    return section ? section->Transform().AnchoredPosition() : Vector2{};
}

}  // namespace

NavigateShopView::NavigateShopView() {
    Lifetime().Add(scroll_);
}

void NavigateShopView::Start() {
    if (ProductsScroll) {
        content_ = ProductsScroll->Content();
        scrollTransform_ = ProductsScroll->ObjectPtr();
    }
    Lifetime().Add(OnClickShortcut().Subscribe([this](const Section& target) { ScrollToElement(target); }));
    // Measured once, between the anchored positions of the reward and coins sections. A section
    // that is not set counts as the origin, and with both unset the distance is 0, which makes
    // every scroll a jump.
    maxDistance_ = Length(AnchoredOf(RewardPosition) - AnchoredOf(CoinsPosition));
}

Rx::Observable<NavigateShopView::Section> NavigateShopView::OnClickShortcut() const {
    const std::pair<const std::shared_ptr<Ui::Button>*, const Section*> shortcuts[] = {
        {&RewardShortcut, &RewardPosition},           {&MarkWordShortcut, &MarkWordPosition},
        {&DoubleScoreShortcut, &DoubleScorePosition}, {&SuggestWordsShortcut, &SuggestWordsPosition},
        {&GrantWordsShortcut, &GrantWordsPosition},   {&TimeFreezeShortcut, &TimeFreezePosition},
        {&CoinsShortcut, &CoinsPosition},
    };
    std::vector<Rx::Observable<Section>> clicks;
    for (const auto& [button, section] : shortcuts) {
        // A shortcut without a button is left out. One without a section still emits a null
        // target, which ScrollToElement ignores.
        if (!*button) continue;
        clicks.push_back((*button)->OnClickAsObservable().Select([target = *section](Rx::Unit) { return target; }));
    }
    return Rx::Observable<Section>::Merge(std::move(clicks));
}

void NavigateShopView::ScrollToElement(const Section& target) {
    // The running scroll is cancelled before the checks, so it stops even when the new target
    // cannot be used.
    scroll_.Set(Rx::Disposable());
    scrolling_ = false;
    if (!ProductsScroll || !target || !content_ || !scrollTransform_) return;
    // Pending layout has to be applied first, because the start and end are computed from where
    // the transforms are now.
    Ui::Canvas::ForceUpdateCanvases(Host());
    const Vector2 start = ProductsScroll->ContentPosition();
    const Vector2 end = CalculatePositionFrom(target);
    const float distance = Length(end - start);
    const float speed = CalculateScrollSpeed(distance);
    // A zero distance, or a scene without a longest distance, has no finite speed: the list goes there at once.
    if (!(distance > 0.0f) || !std::isfinite(speed) || !(speed > 0.0f)) {
        ProductsScroll->SetContentPosition(end);
        return;
    }
    scrolling_ = true;
    auto progress = std::make_shared<float>(0.0f);
    scroll_.Set(timeline_.Subscribe([this, start, end, distance, speed, progress](float frame) {
        // Arrival is tested before moving, so the tick after the last step is the one that ends
        // the subscription.
        if (!NotReachedDistance(start, distance)) {
            scrolling_ = false;
            scroll_.Set(Rx::Disposable());
            return;
        }
        *progress += frame * speed;
        const float t = std::clamp(*progress, 0.0f, 1.0f);
        // The last step sets the end itself, since a rounding error in the interpolation could
        // leave the content just short and the scroll would never count as finished.
        ProductsScroll->SetContentPosition(t >= 1.0f ? end : start + (end - start) * t);
    }));
}

void NavigateShopView::ResetScroll() {
    if (ProductsScroll) ProductsScroll->SetVerticalNormalizedPosition(1.0f);
}

Vector2 NavigateShopView::CalculatePositionFrom(const Section& target) const {
    if (!target || !content_ || !scrollTransform_) return {};
    const auto& view = scrollTransform_->Transform();
    const Vector2 content = view.InverseTransformPoint(Flat(content_->Transform().Position()));
    const Vector2 section = view.InverseTransformPoint(Flat(target->Transform().Position()));
    const Vector2 up{0.0f, 1.0f};
    // For a section with its pivot at the centre, half its height brings the top edge to the
    // view's top and the offset leaves room for the navigation. With content at y 300, section at
    // -100, offset 50 and height 200, the result is 300 + 100 - 50 - 100 = 250.
    return content - section - up * TopNavigationOffset - up * (target->Transform().SizeDelta().y * 0.5f);
}

bool NavigateShopView::NotReachedDistance(Vector2 start, float distance) const {
    // Measures how far the content has moved from its start, whatever the direction. Without
    // content the distance counts as reached, which ends the scroll.
    return content_ && Length(start - content_->Transform().AnchoredPosition()) < distance;
}

void NavigateShopView::SetButtonsEnabled(bool enabled) {
    for (const auto* button : {&RewardShortcut, &MarkWordShortcut, &DoubleScoreShortcut, &SuggestWordsShortcut,
                               &GrantWordsShortcut, &TimeFreezeShortcut, &CoinsShortcut}) {
        if (*button) (*button)->SetEnabled(enabled);
    }
}

}  // namespace Korvane::Tallorin::Metagame::Delivery::Engine
