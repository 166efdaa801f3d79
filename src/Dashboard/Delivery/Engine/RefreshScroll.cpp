/*
 * Follows the drag of a scroll view with a spinner and, when the drag ends, decides from the
 * content's position whether to announce a refresh. The refresh goes out through one subject
 * shared by all instances, so a listener needs no reference to a particular scroll view. The drag
 * total only turns the icon; it plays no part in the decision.
 */
#include "Dashboard/Delivery/Engine/RefreshScroll.h"

#include "Platform/Engine/Host.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

namespace {

// Pulled content sits below its resting place; a content scrolled up past this is not being pulled.
constexpr float scrolledThreshold = 0.005f;
// Negative because pulled content has a negative y: a screen 1000 high gives a limit of -200.
constexpr float refreshShareOfScreen = -0.2f;

// Created on first use, so it is ready whichever of subscriber or component comes first.
Rx::Subject<Rx::Unit>& RefreshSubject() {
    static Rx::Subject<Rx::Unit> subject;
    return subject;
}

}  // namespace

RefreshScroll::RefreshScroll() {
    const auto* host = Korvane::Engine::Host::CurrentOrNull();
    const int height = host ? host->Screen().Height() : Korvane::Engine::Screen().Height();
    expectedMovement_ = static_cast<float>(height) * refreshShareOfScreen;
}

Rx::Observable<Rx::Unit> RefreshScroll::OnRefresh() {
    return RefreshSubject().AsObservable();
}

void RefreshScroll::Awake() {
    if (!Scroll) return;
    Lifetime().Add(Scroll->OnDragEvent().AddListener([this](const Ui::PointerEventData& data) { OnDrag(data); }));
    Lifetime().Add(
        Scroll->OnEndDragEvent().AddListener([this](const Ui::PointerEventData& data) { OnEndDrag(data); }));
}

// Keeps the resting position that the end of a drag restores.
void RefreshScroll::Start() {
    if (Spinner) spinnerStart_ = Spinner->Transform().AnchoredPosition();
}

void RefreshScroll::SetSpinnerShown(bool shown) {
    if (Spinner) Spinner->Object().SetActive(shown);
}

void RefreshScroll::OnDrag(const Ui::PointerEventData& data) {
    SetSpinnerShown(true);
    movement_ += data.delta.y;
    // At the default speed of 0.005 a movement of 50 turns the icon by 50 * 0.005 * -360 = -90
    // degrees.
    if (RefreshIcon) RefreshIcon->Transform().SetLocalEulerAngles({0.0f, 0.0f, movement_ * RotationSpeed * -360.0f});
    if (Scroll && Scroll->ContentPosition().y > scrolledThreshold) SetSpinnerShown(false);
}

void RefreshScroll::OnEndDrag(const Ui::PointerEventData&) {
    // With a limit of -200, letting go at -250 refreshes and at -150 does not.
    if (Scroll && Scroll->ContentPosition().y < expectedMovement_) RefreshSubject().OnNext(Rx::unit);
    SetSpinnerShown(false);
    if (Spinner) Spinner->Transform().SetAnchoredPosition(spinnerStart_);
    movement_ = 0.0f;
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
