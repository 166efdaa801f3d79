/*
 * Presents the exit popup on demand: values sent to the observer from Show pass through show_ to a
 * subscription that hands the view to the popup service.
 */
#pragma once

#include <memory>

#include "Dashboard/Delivery/Engine/ExitPopupView.h"
#include "Platform/Rx/Rx.h"
#include "Shell/Audio/SFXManager.h"
#include "Shell/Navigation/PopupPresenterService.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Presentation {

// The leave-the-app popup: accepting quits the application, closing it or tapping its background only hides it.
class ExitPopupPresenter {
public:
    ExitPopupPresenter(std::shared_ptr<Engine::ExitPopupView> view,
                       std::shared_ptr<Shell::Navigation::PopupPresenterService> popupPresenter,
                       std::shared_ptr<Shell::Audio::SFXManager> sounds);
    ~ExitPopupPresenter();
    // Not copyable, because own_ holds subscriptions made for this one object.
    ExitPopupPresenter(const ExitPopupPresenter&) = delete;
    ExitPopupPresenter& operator=(const ExitPopupPresenter&) = delete;

    // Calling this shows nothing by itself; the popup is presented when a value is pushed into the
    // returned observer.
    Rx::Observer<Rx::Unit> Show() const { return show_.AsObserver(); }

private:
    Rx::Subject<Rx::Unit> show_;
    Rx::CompositeDisposable own_;
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Presentation
