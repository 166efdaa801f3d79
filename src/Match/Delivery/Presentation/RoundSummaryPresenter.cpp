/*
 * Fills the rows of a match summary, one per round, with scores, stars, status texts and the
 * button for the round's words. Populate copies the scores and resets the rows, then Show picks
 * one of four treatments for each row: ongoing, resigned, rejected or normally ended. Rounds are
 * counted from 0 here while the match's turn counts from 1, so the current row is the one where r
 * + 1 equals the turn.
 */
#include "Match/Delivery/Presentation/RoundSummaryPresenter.h"

#include "Match/Delivery/Engine/Translation.h"
#include "Match/Domain/Services/GameStatus.h"

namespace Korvane::Tallorin::Match::Delivery::Presentation {
namespace {

namespace Status = Domain::Services::GameStatus;
using Engine::Translate;

// A round past the end of the list reads as not played. The placeholder is static because a
// reference is returned; a reference into the score lists holds only until the next Populate.
const std::string& At(const std::vector<std::string>& scores, std::size_t round) {
    static const std::string notPlayed = "*";
    return round < scores.size() ? scores[round] : notPlayed;
}

}  // namespace

RoundSummaryPresenter::RoundSummaryPresenter(std::shared_ptr<Engine::MatchSummaryView> matchSummary)
    : summary_(std::move(matchSummary)) {}

bool RoundSummaryPresenter::PlayerPlayed(std::size_t round) const {
    return Engine::HasPlayed(PlayerScore(round));
}

bool RoundSummaryPresenter::OpponentPlayed(std::size_t round) const {
    return Engine::HasPlayed(OpponentScore(round));
}

const std::string& RoundSummaryPresenter::PlayerScore(std::size_t round) const {
    return At(playerScores_, round);
}

const std::string& RoundSummaryPresenter::OpponentScore(std::size_t round) const {
    return At(opponentScores_, round);
}

void RoundSummaryPresenter::Populate(const Services::Dtos::MatchFetched& match) {
    match_ = match;
    playerScores_ = match.PlayerScores();
    opponentScores_ = match.OpponentScores();
    roundSummaries_ = summary_->RoundSummaryViews;
    // Reset must come before Show, which writes only the parts that apply and relies on the reset
    // look for the rest.
    for (const auto& row : roundSummaries_) {
        if (row) row->Reset();
    }
    Show(match);
}

void RoundSummaryPresenter::Show(const Services::Dtos::MatchFetched& match) {
    const auto turn = match.Turn();
    for (std::size_t r = 0; r < roundSummaries_.size(); ++r) {
        if (!roundSummaries_[r]) continue;
        auto& row = *roundSummaries_[r];
        // A round that only the opponent has played falls to the last branch and shows no star, so
        // the row does not give that away.
        if (PlayerPlayed(r) && OpponentPlayed(r)) {
            row.ShowBothStars();
        } else if (PlayerPlayed(r)) {
            row.ShowPlayerStar();
        } else {
            row.HideBothStars();
        }
        if (!match.GameEnded()) {
            ShowOngoing(match, r, row);
        } else if (match.EndedReason() == Status::Resigned) {
            ShowResigned(match, r, row);
        } else if (match.EndedReason() == Status::Rejected) {
            ShowRejected(match, r, row);
        } else {
            // As the match gives them, "*" included; a text the match lacks leaves the reset one.
            ShowWordsButton(r, row);
            if (r < playerScores_.size()) row.PopulatePlayerScore(playerScores_[r], NumberFontSize);
            if (r < opponentScores_.size()) row.PopulateOpponentScore(opponentScores_[r], NumberFontSize);
        }
        const bool current = static_cast<std::int64_t>(r) + 1 == turn;
        row.SetHeight(current ? ExpandedSize : NormalSize);
        // With turn 2, row 1 is expanded and row 2 is locked, while rows 0 and 1 stay open. A turn
        // of 0 locks nothing.
        if (turn != 0 && static_cast<std::int64_t>(r) >= turn) row.SetLocked();
        if (PlayerPlayed(r) && OpponentPlayed(r)) {
            // Equal scores get the tick, so a round drawn 25 to 25 is marked like one the player
            // won.
            if (Engine::ScoreValue(PlayerScore(r)) >= Engine::ScoreValue(OpponentScore(r))) {
                row.ShowTick();
            } else {
                row.ShowCross();
            }
        }
    }
}

void RoundSummaryPresenter::ShowOngoing(const Services::Dtos::MatchFetched& match, std::size_t r, Row& row) {
    const bool current = static_cast<std::int64_t>(r) + 1 == match.Turn();
    if (PlayerPlayed(r)) {
        row.PopulatePlayerScore(PlayerScore(r), NumberFontSize);
    } else if (current && match.PlayersTurn()) {
        row.ShowYourTurn(Translate(YourTurnKey), StatusFontSize);
    } else {
        row.PopulatePlayerScore(DefaultScore, StatusFontSize);
    }
    // The opponent's side of the current round says hidden when the opponent has played and the
    // player has yet to, and says it is the opponent's turn when that side is awaited. The other
    // two combinations keep the default text.
    if (current) {
        std::string text = DefaultScore;
        if (match.PlayersTurn() && OpponentPlayed(r)) text = Translate(HiddenKey);
        if (!match.PlayersTurn() && !OpponentPlayed(r)) text = Translate(OpponentTurnKey);
        row.PopulateOpponentScore(text, StatusFontSize);
    }
    // Comes after the status text so that it replaces it. The opponent's points appear only once
    // both sides have played the round.
    if (PlayerPlayed(r) && OpponentPlayed(r)) row.PopulateOpponentScore(OpponentScore(r), NumberFontSize);
    ShowWordsButton(r, row);
}

void RoundSummaryPresenter::ShowResigned(const Services::Dtos::MatchFetched& match, std::size_t r, Row& row) {
    ShowWordsButton(r, row);
    const bool current = static_cast<std::int64_t>(r) + 1 == match.Turn();
    const bool noResult = match.EndedStatus() == Status::NoResult;
    // This condition and the one for the opponent below are exact opposites within the current
    // round, so one side alone is marked as resigned. An ending without a result is put down to
    // the opponent.
    if (current && !noResult && !match.IsPlayerWinner()) {
        row.PopulatePlayerScore(Translate(ResignKey), StatusFontSize);
        // Show may already have lit this star if the player had played the round, so it is taken
        // back here.
        row.HidePlayerStar();
    } else if (PlayerPlayed(r)) {
        row.PopulatePlayerScore(PlayerScore(r), NumberFontSize);
    }
    if (current && (match.IsPlayerWinner() || noResult)) {
        row.PopulateOpponentScore(Translate(OpponentResignKey), StatusFontSize);
    } else if (OpponentPlayed(r)) {
        row.PopulateOpponentScore(OpponentScore(r), NumberFontSize);
    }
}

// Points are not shown for a rejected match: a side that played gets the default text in place of
// its score. In the current round, ShowRejected is called once, from the branch that matches whose
// turn it was.
void RoundSummaryPresenter::ShowRejected(const Services::Dtos::MatchFetched& match, std::size_t r, Row& row) {
    ShowWordsButton(r, row);
    const bool current = static_cast<std::int64_t>(r) + 1 == match.Turn();
    if (current && match.PlayersTurn()) {
        row.ShowRejected(Translate(RejectedKey), StatusFontSize);
    } else if (PlayerPlayed(r)) {
        row.PopulatePlayerScore(DefaultScore, NumberFontSize);
    }
    if (current && !match.PlayersTurn()) {
        row.ShowRejected(Translate(RejectedKey), StatusFontSize);
    } else if (OpponentPlayed(r)) {
        row.PopulateOpponentScore(DefaultScore, NumberFontSize);
    }
}

// The words open only when both sides have played. If the player alone has, the button shows the
// waiting state; otherwise it is hidden, even when the opponent has finished.
void RoundSummaryPresenter::ShowWordsButton(std::size_t r, Row& row) const {
    if (PlayerPlayed(r) && OpponentPlayed(r)) {
        row.EnableWordsSummary();
    } else if (PlayerPlayed(r)) {
        row.WaitForOpponentWordsSummary();
    } else {
        row.HideWordsSummary();
    }
}

}  // namespace Korvane::Tallorin::Match::Delivery::Presentation
