/*
 * Turns a match status into the summary's background colour, chest sprite, title and button
 * states. Initialize copies the scene settings into four ready-made looks, and SetLook picks one
 * of them through Look. Initialize therefore has to run once the settings are filled in and before
 * the first SetLook; a setting changed later is not picked up until it runs again.
 */
#include "Match/Delivery/Engine/MatchSummarySwitcher.h"

#include "Match/Delivery/Engine/ViewSteps.h"

namespace Korvane::Tallorin::Match::Delivery::Engine {
namespace {

using ViewSteps::SetActive;

}  // namespace

void MatchSummarySwitcher::Initialize() {
    wonStatus_ = {Won, ChestWon, WonTitle};
    lostStatus_ = {Lost, ChestLost, LostTitle};
    rejectedStatus_ = {Rejected, ChestInProgress, RejectedTitle};
    activeStatus_ = {Active, ChestInProgress, RoundsTitle};
}

const MatchSummaryStatus& MatchSummarySwitcher::Look(MatchStatus status) const {
    switch (status) {
        case MatchStatus::WON:
            return wonStatus_;
        case MatchStatus::LOST:
            return lostStatus_;
        case MatchStatus::REJECTED:
            return rejectedStatus_;
        case MatchStatus::ACTIVE:
            break;
    }
    // ACTIVE breaks out to here, and so does a value outside the enum, so a look is returned for
    // any input.
    return activeStatus_;
}

void MatchSummarySwitcher::SetEnded() {
    SetActive(Resign, false);
    SetActive(ChestLock, false);
}

void MatchSummarySwitcher::SetLook(MatchStatus status) {
    switch (status) {
        case MatchStatus::REJECTED:
            SetActive(Reject, false);
            SetActive(Resign, false);
            break;
        case MatchStatus::LOST:
        case MatchStatus::WON:
            SetEnded();
            break;
        case MatchStatus::ACTIVE:
            SetActive(ChestLock, true);
            break;
    }
    const auto& look = Look(status);
    if (Background) Background->SetColor(look.Colour);
    if (Chest) Chest->SetSprite(look.ChestSprite);
    // All four titles go off first, so the previous look's title cannot stay beside the new one.
    for (const auto* title : {&RoundsTitle, &WonTitle, &LostTitle, &RejectedTitle}) SetActive(*title, false);
    SetActive(look.Title, true);
}

void MatchSummarySwitcher::SetEmptyChest() {
    if (Chest) Chest->SetSprite(ChestEmpty);
}

}  // namespace Korvane::Tallorin::Match::Delivery::Engine
