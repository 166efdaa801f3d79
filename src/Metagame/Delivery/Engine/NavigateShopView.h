/*
 * Holds the shop list's shortcuts, the sections they lead to and the single scroll that may run at
 * a time. Both clicks and NavigateToCoins end in ScrollToElement, which combines the position,
 * speed and arrival helpers below. It does nothing until Start has cached the list's objects, and
 * it needs a timeline from Initialize to move gradually.
 */
#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Math.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/ScrollRect.h"

namespace Korvane::Tallorin::Metagame::Delivery::Engine {

// The shop's pager: shortcuts that scroll the product list, at a constant speed on the frame timeline, until the
// chosen section sits under the top navigation.
class NavigateShopView final : public Korvane::Engine::Component {
public:
    using Section = std::shared_ptr<Korvane::Engine::GameObject>;

    // Scene settings.
    std::shared_ptr<Ui::Button> RewardShortcut, MarkWordShortcut, DoubleScoreShortcut, SuggestWordsShortcut,
        GrantWordsShortcut, TimeFreezeShortcut, CoinsShortcut;
    std::shared_ptr<Ui::ScrollRect> ProductsScroll;
    Section RewardPosition, MarkWordPosition, DoubleScorePosition, SuggestWordsPosition, GrantWordsPosition,
        TimeFreezePosition, CoinsPosition;
    float SecondsToScrollMaxDistance = 0.0f;
    float TopNavigationOffset = 0.0f;

    NavigateShopView();

    // Replaces the default timeline, which never ticks. A scroll already running stays on the
    // timeline it subscribed to.
    void Initialize(Rx::Observable<float> timeline) { timeline_ = std::move(timeline); }

    // Each shortcut's click yields its section.
    Rx::Observable<Section> OnClickShortcut() const;
    // A new scroll replaces one still running.
    void ScrollToElement(const Section& target);
    void NavigateToCoins() { ScrollToElement(CoinsPosition); }
    void ResetScroll();
    void DisableNavigationButtons() { SetButtonsEnabled(false); }
    void ActivateNavigationButtons() { SetButtonsEnabled(true); }

    Korvane::Engine::Vector2 CalculatePositionFrom(const Section& target) const;
    // The share of the way covered per second, so nearer sections take less time. With a longest
    // distance of 1000 and 0.5 seconds for it, a distance of 500 gives 1000 / (0.5 * 500) = 4, and
    // the scroll lasts 0.25 seconds.
    float CalculateScrollSpeed(float distance) const { return maxDistance_ / (SecondsToScrollMaxDistance * distance); }
    bool NotReachedDistance(Korvane::Engine::Vector2 start, float distance) const;

    float MaxDistance() const { return maxDistance_; }
    bool IsScrolling() const { return scrolling_; }

protected:
    void Start() override;

private:
    void SetButtonsEnabled(bool enabled);

    std::shared_ptr<Korvane::Engine::GameObject> content_;
    std::shared_ptr<Korvane::Engine::GameObject> scrollTransform_;
    // Stays 0 until Start measures it.
    float maxDistance_ = 0.0f;
    Rx::Observable<float> timeline_ = Rx::Observable<float>::Never();
    // Setting a new value disposes the previous subscription, and the constructor ties the last
    // one to the component's lifetime.
    Rx::SerialDisposable scroll_;
    bool scrolling_ = false;
};

}  // namespace Korvane::Tallorin::Metagame::Delivery::Engine
