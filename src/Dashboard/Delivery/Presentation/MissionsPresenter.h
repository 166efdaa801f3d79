#pragma once

#include <chrono>
#include <exception>
#include <memory>
#include <vector>

#include "Dashboard/Delivery/Engine/MissionsView.h"
#include "Dashboard/Missions/CoreMission.h"
#include "Platform/Rx/Rx.h"
#include "Shell/Audio/SFXManager.h"
#include "Shell/Navigation/PopupPresenterService.h"
#include "Stories/Dtos/MissionData.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Presentation {

// The daily missions popup between the dashboard and its view.
class MissionsPresenter {
public:
    // `errors` is the error bus the claims report to: an error on it hides the busy overlay of a failed claim.
    MissionsPresenter(std::shared_ptr<Engine::MissionsView> view,
                      std::shared_ptr<Shell::Navigation::PopupPresenterService> popupPresenterService,
                      std::shared_ptr<Shell::Audio::SFXManager> sfxManager,
                      Rx::Observable<std::exception_ptr> errors);
    ~MissionsPresenter();
    MissionsPresenter(const MissionsPresenter&) = delete;
    MissionsPresenter& operator=(const MissionsPresenter&) = delete;

    void Present();
    void Close();
    void Populate(const std::vector<Stories::Dtos::MissionData>& missions);
    void UpdateTimer(std::chrono::duration<double> time);

    // Shared: the cards' claims, each with the standard button sound.
    const Rx::Observable<Missions::MissionToClaim>& OnClaimMission() const { return onClaimMission_; }
    // Shared: the popup closed, each time with the back sound.
    const Rx::Observable<Rx::Unit>& OnPopupClosed() const { return onPopupClosed_; }

private:
    std::shared_ptr<Engine::MissionsView> view_;
    std::shared_ptr<Shell::Navigation::PopupPresenterService> popupPresenterService_;
    Rx::Observable<Missions::MissionToClaim> onClaimMission_;
    Rx::Observable<Rx::Unit> onPopupClosed_;
    Rx::CompositeDisposable own_;
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Presentation
