#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "Dashboard/Delivery/Engine/BusyOverlay.h"
#include "Dashboard/Delivery/Engine/MissionCardView.h"
#include "Dashboard/Delivery/Engine/MissionTimer.h"
#include "Platform/Engine/Component.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Layout.h"
#include "Shell/Navigation/Popup.h"
#include "Stories/Dtos/MissionData.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

// The daily missions popup: one card per mission slot and the countdown to the next missions.
class MissionsView final : public Korvane::Engine::Component, public Shell::Navigation::Popup {
public:
    static constexpr const char* FadeOut = "FadeOut";
    static constexpr double ExitTime = 0.4;

    // Scene settings.
    std::shared_ptr<Ui::Button> Back;
    std::shared_ptr<Ui::Button> BackgroundInput;  // the full-screen button behind the panel
    std::vector<std::shared_ptr<MissionCardView>> MissionCards;
    std::vector<std::shared_ptr<MissionTimer>> MissionsTimer;
    std::shared_ptr<Ui::Animator> Animator;
    std::shared_ptr<Ui::LayoutGroup> CardsLayout;
    std::shared_ptr<BusyOverlay> BusyScreen;

    MissionsView();

    // Activates the popup's object.
    void Show() override;
    // Fades out and says the popup closed at once; the object goes ExitTime later.
    void Hide() override;
    // The missions by title id on the cards in order; cards left over show the countdown. Hides the overlay.
    void LoadMissions(std::vector<Stories::Dtos::MissionData> missions);
    void SetTimer(std::chrono::duration<double> time);

    // The back button or the background pressed.
    Rx::Observable<Rx::Unit> OnBack() const;
    // The claims of every card set by then; each shows the busy overlay first.
    Rx::Observable<Missions::MissionToClaim> OnClaimMission();
    Rx::Observable<Rx::Unit> OnPopupClosed() const { return popupClosed_.AsObservable(); }

    void HideBusyScreen();

private:
    void RebuildLayout();

    Rx::Subject<Rx::Unit> popupClosed_;
    Rx::SerialDisposable pendingClose_;
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
