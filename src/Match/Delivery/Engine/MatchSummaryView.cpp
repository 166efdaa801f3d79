/*
 * Fills the match summary screen and exposes its buttons as click streams. Show resets the rows,
 * buttons and score texts and works out both totals; the caller then sets the single scores and
 * switches on the buttons that apply. Setting scores before Show is lost work, because Show writes
 * DefaultScore over them. Show does not switch the screen itself on, which is left to Present, and
 * OnClose emits nothing until Initialize has run.
 */
#include "Match/Delivery/Engine/MatchSummaryView.h"

#include <charconv>

#include <fmt/format.h>

#include "Match/Delivery/Engine/Translation.h"
#include "Match/Delivery/Engine/ViewSteps.h"
#include "Match/Domain/Services/GameStatus.h"

namespace Korvane::Tallorin::Match::Delivery::Engine {
namespace {

using ViewSteps::Clicks;
using ViewSteps::SetActive;

void SetText(const std::shared_ptr<Ui::Text>& text, const std::string& value, int fontSize) {
    if (!text) return;
    text->SetText(value);
    text->SetFontSize(fontSize);
}

// Changes the text only, so a score keeps the StatusFontSize that Show gave it.
void SetAt(const std::vector<std::shared_ptr<Ui::Text>>& texts, std::size_t round, const std::string& value) {
    if (round < texts.size() && texts[round]) texts[round]->SetText(value);
}

}  // namespace

int ScoreValue(const std::string& text) {
    int value = 0;
    const auto* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // The whole text has to be consumed: "12" gives 12, while "12a" stops early and gives 0. Empty
    // text and a number too large for int report an error and give 0 as well.
    return error == std::errc() && at == end ? value : 0;
}

int MatchSummaryView::PlayerTotalOf(const std::vector<std::string>& playerScores) {
    int total = 0;
    for (const auto& score : playerScores) {
        if (HasPlayed(score)) total += ScoreValue(score);
    }
    return total;
}

int MatchSummaryView::OpponentTotalOf(const std::vector<std::string>& playerScores,
                                      const std::vector<std::string>& opponentScores) {
    // Counts how many rounds the player has played, which caps the opponent's rounds added below.
    // With player scores 12, 20, * and opponent scores 15, 9, 30 the count is 2 and the total is
    // 15 + 9 = 24, so the third score does not show in the total yet.
    std::size_t counted = 0;
    for (const auto& score : playerScores) counted += HasPlayed(score) ? 1 : 0;
    int total = 0;
    for (const auto& score : opponentScores) {
        if (counted == 0) break;
        // An unplayed round is skipped without using up the count. Any text other than "*" uses
        // one up, even if it reads as 0.
        if (!HasPlayed(score)) continue;
        total += ScoreValue(score);
        --counted;
    }
    return total;
}

void MatchSummaryView::Initialize() {
    // Held weakly so that the click stream does not keep the confetti alive. The reference is
    // taken now, so ConfettiView has to be set before this call.
    std::weak_ptr<Engine::ConfettiView> confetti = ConfettiView;
    onClose_ = Clicks(Back)
                   .Do([confetti](Rx::Unit) {
                       if (auto view = confetti.lock()) view->Hide();
                   })
                   .Share();
}

void MatchSummaryView::Present() {
    Object().SetActive(true);
}

void MatchSummaryView::Hide() {
    Object().SetActive(false);
}

bool MatchSummaryView::IsActive() const {
    return Object().ActiveInHierarchy();
}

void MatchSummaryView::Show(const std::vector<std::string>& playerScores,
                            const std::vector<std::string>& opponentScores, bool isPlayerWinner,
                            const std::string& gameStatus, const std::string& language, std::int32_t round) {
    for (const auto& row : RoundSummaryViews) {
        if (row) row->HideWordsSummary();
    }
    SetActive(Back, true);
    if (Play) Play->SetInteractable(true);
    ShowRematch(false);
    ShowPlay(false);
    for (const auto* scores : {&PlayerScores, &OpponentScores}) {
        for (const auto& text : *scores) SetText(text, DefaultScore, StatusFontSize);
    }
    // Translate throws while there is no translator; the resets above are then done but the totals
    // below are not.
    if (RoundsTitle) RoundsTitle->SetText(fmt::format("{0} {1}/3", Translate(RoundKey), round));
    if (Language) Language->SetText(Translate("kv3_" + language));
    const bool ended = gameStatus == Domain::Services::GameStatus::Ended;
    if (ConfettiView && ended && isPlayerWinner) ConfettiView->Show();
    SetActive(WinCoinsDescription, !ended);
    SetText(PlayerTotal, std::to_string(PlayerTotalOf(playerScores)), TotalFontSize);
    SetText(OpponentTotal, std::to_string(OpponentTotalOf(playerScores, opponentScores)), TotalFontSize);
}

void MatchSummaryView::SetPlayerScore(std::size_t round, const std::string& text) {
    SetAt(PlayerScores, round, text);
}

void MatchSummaryView::SetOpponentScore(std::size_t round, const std::string& text) {
    SetAt(OpponentScores, round, text);
}

void MatchSummaryView::ShowPlay(bool on) {
    SetActive(Play, on);
}
void MatchSummaryView::ShowDisabledPlay(bool on) {
    SetActive(DisabledPlay, on);
}
void MatchSummaryView::ShowResign(bool on) {
    SetActive(Resign, on);
}
void MatchSummaryView::ShowReject(bool on) {
    SetActive(Reject, on);
}
void MatchSummaryView::ShowDiscard(bool on) {
    SetActive(Discard, on);
}
void MatchSummaryView::ShowRematch(bool on) {
    SetActive(Rematch, on);
}

Rx::Observable<std::int32_t> MatchSummaryView::OnRoundSummary() const {
    std::vector<Rx::Observable<std::int32_t>> taps;
    for (std::size_t i = 0; i < RoundSummaryViews.size(); ++i) {
        const auto& row = RoundSummaryViews[i];
        if (!row) continue;
        // The number comes from the row's position, so an unset row leaves a gap: with the second
        // row unset, the third still reports 3. It is captured by value because the loop has moved
        // on by the time of a tap.
        const auto number = static_cast<std::int32_t>(i + 1);
        const auto toNumber = [number](Rx::Unit) { return number; };
        taps.push_back(Clicks(row->SummaryEnable).Select(toNumber));
        taps.push_back(Clicks(row->SummaryWaitingForOpponent).Select(toNumber));
    }
    return Rx::Observable<std::int32_t>::Merge(taps);
}

Rx::Observable<Rx::Unit> MatchSummaryView::OnPlay() const {
    return Clicks(Play);
}
Rx::Observable<Rx::Unit> MatchSummaryView::OnRematch() const {
    return Clicks(Rematch);
}
Rx::Observable<Rx::Unit> MatchSummaryView::OnResign() const {
    return Clicks(Resign);
}
Rx::Observable<Rx::Unit> MatchSummaryView::OnReject() const {
    return Clicks(Reject);
}
Rx::Observable<Rx::Unit> MatchSummaryView::OnDiscard() const {
    return Clicks(Discard);
}

}  // namespace Korvane::Tallorin::Match::Delivery::Engine
