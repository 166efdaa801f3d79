/*
 * Connects the missions popup to the popup service, the sound effects and the error stream. The
 * constructor builds the two shared output streams and the presenter's own subscriptions, which
 * the destructor ends. After that the remaining methods pass straight through: opening and closing
 * go to the popup service, mission data and the timer go to the view.
 */
#include "Dashboard/Delivery/Presentation/MissionsPresenter.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Presentation {

MissionsPresenter::MissionsPresenter(std::shared_ptr<Engine::MissionsView> view,
                                     std::shared_ptr<Shell::Navigation::PopupPresenterService> popupPresenterService,
                                     std::shared_ptr<Shell::Audio::SFXManager> sfxManager,
                                     Rx::Observable<std::exception_ptr> errors)
    : view_(std::move(view)), popupPresenterService_(std::move(popupPresenterService)) {
    onClaimMission_ = view_->OnClaimMission()
                          .Do([sfxManager](const Missions::MissionToClaim&) { sfxManager->PlayStandard(); })
                          .Share();
    onPopupClosed_ = view_->OnPopupClosed().Do([sfxManager](Rx::Unit) { sfxManager->PlayBack(); }).Share();
    // The handlers hold the service and the view weakly, so a subscription does not keep either of
    // them alive. Once they are gone, a back tap or an error does nothing.
    const std::weak_ptr<Shell::Navigation::PopupPresenterService> popups = popupPresenterService_;
    own_.Add(view_->OnBack().Subscribe([popups](Rx::Unit) {
        if (auto service = popups.lock()) service->HidePopup();
    }));
    const std::weak_ptr<Engine::MissionsView> weakView = view_;
    own_.Add(errors.Subscribe([weakView](const std::exception_ptr&) {
        if (auto shown = weakView.lock()) shown->HideBusyScreen();
    }));
}

MissionsPresenter::~MissionsPresenter() {
    own_.Dispose();
}

void MissionsPresenter::Present() {
    popupPresenterService_->PresentPopup(view_);
}

void MissionsPresenter::Close() {
    popupPresenterService_->HidePopup();
}

void MissionsPresenter::Populate(const std::vector<Stories::Dtos::MissionData>& missions) {
    view_->LoadMissions(missions);
}

void MissionsPresenter::UpdateTimer(std::chrono::duration<double> time) {
    view_->SetTimer(time);
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Presentation
