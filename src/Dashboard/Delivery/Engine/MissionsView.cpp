/*
 * Shows the daily missions popup, deals missions out to its cards and merges the cards' claims
 * into one stream. A claim raises the busy overlay, and LoadMissions takes it down again once new
 * data is on the cards. Hide only starts the fade and leaves a delayed deactivation in
 * pendingClose_, which a later Show cancels.
 */
#include "Dashboard/Delivery/Engine/MissionsView.h"

#include <algorithm>

#include "Dashboard/Delivery/Engine/ViewHelpers.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

MissionsView::MissionsView() {
    Lifetime().Add(pendingClose_);
}

void MissionsView::Show() {
    // A close still fading must not shut the popup just opened again.
    pendingClose_.Set(Rx::Disposable());
    Object().SetActive(true);
    RebuildLayout();
}

void MissionsView::Hide() {
    if (Animator) Animator->SetTrigger(FadeOut);
    popupClosed_.OnNext(Rx::unit);
    // Weak, so the delayed close neither keeps the object alive nor touches one that is gone.
    auto object = std::weak_ptr<Korvane::Engine::GameObject>(ObjectPtr());
    // Setting the slot drops an earlier pending close, so after two calls to Hide only the later
    // one still runs.
    pendingClose_.Set(Invoke(ExitTime, [object] {
        if (auto view = object.lock()) view->SetActive(false);
    }));
}

void MissionsView::LoadMissions(std::vector<Stories::Dtos::MissionData> missions) {
    // Orders by the untranslated title id; missions with equal titles keep the order they came in.
    std::stable_sort(missions.begin(), missions.end(),
                     [](const auto& a, const auto& b) { return a.Title < b.Title; });
    const std::size_t paired = std::min(missions.size(), MissionCards.size());
    for (std::size_t i = 0; i < paired; ++i) {
        if (MissionCards[i]) MissionCards[i]->Populate(missions[i]);
    }
    // With 3 cards and 1 mission this visits cards 2 and 1. With more missions than cards it does
    // not run, and the surplus missions are not shown.
    for (std::size_t i = MissionCards.size(); i > missions.size(); --i) {
        if (MissionCards[i - 1]) MissionCards[i - 1]->SetClaimedState();
    }
    RebuildLayout();
    HideBusyScreen();
}

void MissionsView::SetTimer(std::chrono::duration<double> time) {
    for (const auto& timer : MissionsTimer) {
        if (timer) timer->StartCounting(time);
    }
    RebuildLayout();
}

Rx::Observable<Rx::Unit> MissionsView::OnBack() const {
    return Clicks(Back).Merge(Clicks(BackgroundInput));
}

Rx::Observable<Missions::MissionToClaim> MissionsView::OnClaimMission() {
    std::vector<Rx::Observable<Missions::MissionToClaim>> claims;
    for (const auto& card : MissionCards) {
        if (card) claims.push_back(card->OnClaimMission());
    }
    // Copied so that the stream needs no pointer to the view; an overlay assigned later is not
    // picked up.
    auto busy = BusyScreen;
    return Rx::Observable<Missions::MissionToClaim>::Merge(std::move(claims))
        .Do([busy](const Missions::MissionToClaim&) {
            if (busy) busy->Show();
        });
}

void MissionsView::HideBusyScreen() {
    if (BusyScreen) BusyScreen->Hide();
}

void MissionsView::RebuildLayout() {
    if (CardsLayout) CardsLayout->Rebuild();
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
