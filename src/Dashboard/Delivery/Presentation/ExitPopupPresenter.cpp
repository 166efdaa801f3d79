/*
 * Wires the exit popup's buttons and the Show subject to the popup service, with the subscriptions
 * kept in own_ until destruction. The sounds may be null; the view and the popup service may not.
 */
#include "Dashboard/Delivery/Presentation/ExitPopupPresenter.h"

#include "Dashboard/Delivery/Engine/ViewHelpers.h"
#include "Platform/Engine/Host.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Presentation {

ExitPopupPresenter::ExitPopupPresenter(std::shared_ptr<Engine::ExitPopupView> view,
                                       std::shared_ptr<Shell::Navigation::PopupPresenterService> popupPresenter,
                                       std::shared_ptr<Shell::Audio::SFXManager> sounds) {
    own_.Add(show_.AsObservable().Subscribe([view, popupPresenter] { popupPresenter->PresentPopup(view); }));
    own_.Add(Engine::Clicks(view->Close).Merge(Engine::Clicks(view->Background)).Subscribe([sounds, popupPresenter] {
        if (sounds) sounds->PlayBack();
        popupPresenter->HidePopup();
    }));
    // The view owns the button this handler listens to, so a strong pointer to the view in it
    // could keep both alive in a cycle.
    std::weak_ptr<Engine::ExitPopupView> weakView = view;
    own_.Add(Engine::Clicks(view->Accept).Subscribe([sounds, popupPresenter, weakView] {
        if (sounds) sounds->PlayStandard();
        popupPresenter->HidePopup();
        if (auto popup = weakView.lock()) popup->Host().Application().Quit();
    }));
}

ExitPopupPresenter::~ExitPopupPresenter() {
    // The view is shared and can outlive the presenter, so its button handlers are ended here.
    own_.Dispose();
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Presentation
