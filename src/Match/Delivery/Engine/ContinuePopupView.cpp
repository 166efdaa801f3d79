/*
 * Shows and hides a popup object with two answers, continue and surrender, and closes it by itself
 * on either press. A missing button gives a stream that never emits, and a missing popup counts as
 * not shown.
 */
#include "Match/Delivery/Engine/ContinuePopupView.h"

namespace Korvane::Tallorin::Match::Delivery::Engine {
namespace {

Rx::Observable<Rx::Unit> Clicks(const std::shared_ptr<Ui::Button>& button) {
    return button ? button->OnClickAsObservable() : Rx::Observable<Rx::Unit>::Never();
}

}  // namespace

Rx::Observable<Rx::Unit> ContinuePopupView::OnContinue() const {
    return Clicks(Continue);
}

Rx::Observable<Rx::Unit> ContinuePopupView::OnSurrender() const {
    return Clicks(Surrender);
}

void ContinuePopupView::Show() {
    if (Popup) Popup->SetActive(true);
}

void ContinuePopupView::Hide() {
    if (Popup) Popup->SetActive(false);
}

bool ContinuePopupView::IsShown() const {
    return Popup && Popup->ActiveInHierarchy();
}

void ContinuePopupView::Awake() {
    // The weak pointer keeps the subscription from holding the popup alive. Popup and both buttons
    // are read here, so they have to be set before Awake.
    std::weak_ptr<Korvane::Engine::GameObject> popup = Popup;
    Korvane::Engine::AddTo(OnContinue().Merge(OnSurrender()).Subscribe([popup] {
        if (auto object = popup.lock()) object->SetActive(false);
    }),
                           *this);
}

}  // namespace Korvane::Tallorin::Match::Delivery::Engine
