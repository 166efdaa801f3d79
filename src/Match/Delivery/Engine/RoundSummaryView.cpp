/*
 * Switches the parts of one round row on and off and fills in its texts. The row keeps whatever
 * earlier calls did, so Reset comes first and the other calls build on the plain row it leaves.
 * Scores and status text share the same area: ShowStatus hides the scores, and Reset brings them
 * back. The two word-list buttons are switched apart from this, and Reset does not touch them.
 */
#include "Match/Delivery/Engine/RoundSummaryView.h"

#include "Match/Delivery/Engine/ViewSteps.h"

namespace Korvane::Tallorin::Match::Delivery::Engine {
namespace {

using ViewSteps::SetActive;

using ObjectPtr = RoundSummaryView::ObjectPtr;

void SetScore(const std::shared_ptr<Ui::Text>& text, const std::string& value, int fontSize) {
    if (!text) return;
    text->SetText(value);
    text->SetFontSize(fontSize);
}

}  // namespace

void RoundSummaryView::Reset() {
    // Only the texts are reset; the font sizes stay as the last populate call set them.
    if (PlayerScore) PlayerScore->SetText("---");
    if (OpponentScore) OpponentScore->SetText("---");
    for (const auto* hidden : {&Tick, &Cross, &PlayerStar, &OpponentStar, &Lock}) SetActive(*hidden, false);
    SetActive(Status, false);
    for (const auto* shown : {&Result, &Opponent, &Player}) SetActive(*shown, true);
    if (Background) Background->SetColor(DefaultColour);
}

void RoundSummaryView::PopulatePlayerScore(const std::string& text, int fontSize) {
    SetScore(PlayerScore, text, fontSize);
}

void RoundSummaryView::PopulateOpponentScore(const std::string& text, int fontSize) {
    SetScore(OpponentScore, text, fontSize);
}

// Populating a score after this changes its text but does not bring the hidden score area back.
void RoundSummaryView::ShowStatus(const std::string& text, int fontSize) {
    for (const auto* hidden : {&Result, &Player, &Opponent}) SetActive(*hidden, false);
    SetActive(Status, true);
    SetScore(Status, text, fontSize);
}

void RoundSummaryView::ShowPlayerStar() {
    SetActive(PlayerStar, true);
}

void RoundSummaryView::HidePlayerStar() {
    SetActive(PlayerStar, false);
}

void RoundSummaryView::ShowBothStars() {
    SetActive(PlayerStar, true);
    SetActive(OpponentStar, true);
}

void RoundSummaryView::HideBothStars() {
    SetActive(PlayerStar, false);
    SetActive(OpponentStar, false);
}

void RoundSummaryView::ShowTick() {
    SetActive(Tick, true);
}

// Does not switch the tick off, so going from one mark to the other needs a Reset between them.
void RoundSummaryView::ShowCross() {
    SetActive(Cross, true);
}

void RoundSummaryView::SetHeight(float height) {
    auto& transform = Transform();
    // The size is set as a pair, so the current width is passed back with the new height.
    transform.SetSizeDelta({transform.Size().x, height});
}

// The colour set here stays until Reset restores DefaultColour and hides the lock.
void RoundSummaryView::SetLocked() {
    SetActive(Lock, true);
    if (Background) Background->SetColor(DisabledRoundColour);
}

void RoundSummaryView::EnableWordsSummary() {
    SetActive(SummaryEnable, true);
    SetActive(SummaryWaitingForOpponent, false);
}

void RoundSummaryView::WaitForOpponentWordsSummary() {
    SetActive(SummaryEnable, false);
    SetActive(SummaryWaitingForOpponent, true);
}

void RoundSummaryView::HideWordsSummary() {
    SetActive(SummaryEnable, false);
    SetActive(SummaryWaitingForOpponent, false);
}

}  // namespace Korvane::Tallorin::Match::Delivery::Engine
