/*
 * Works out the coins of both sides from the round scores and the way the match ended, then writes
 * the totals to the reward view. The scores are first reduced to the played rounds, and the number
 * of rounds played by both sides decides which ending rule applies. A match still in progress
 * shows just its round coins.
 */
#include "Match/Delivery/Presentation/SummaryRewardPresenter.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "Match/Delivery/Engine/MatchSummaryView.h"
#include "Match/Domain/Services/GameStatus.h"

namespace Korvane::Tallorin::Match::Delivery::Presentation {
namespace {

namespace Status = Domain::Services::GameStatus;

// Unplayed rounds are skipped rather than stored as zero, so the size of the result is the number
// of rounds that side has played.
void AddPlayed(const std::vector<std::string>& scores, std::size_t round, std::vector<int>& into) {
    if (round < scores.size() && Engine::HasPlayed(scores[round])) into.push_back(Engine::ScoreValue(scores[round]));
}

}  // namespace

SummaryRewardPresenter::SummaryRewardPresenter(std::shared_ptr<Engine::MatchSummaryRewardView> matchSummaryRewardView,
                                               std::shared_ptr<Engine::MatchSummarySwitcher> matchSummarySwitcher)
    : view_(std::move(matchSummaryRewardView)), switcher_(std::move(matchSummarySwitcher)) {}

void SummaryRewardPresenter::Populate(const Services::Dtos::MatchFetched& match) {
    match_ = match;
    playerScores_.clear();
    opponentScores_.clear();
    for (std::size_t round = 0; round < MaxRounds; ++round) {
        AddPlayed(match.PlayerScores(), round, playerScores_);
        AddPlayed(match.OpponentScores(), round, opponentScores_);
    }
    view_->Reset();

    // A round counts once both sides have played it: with three scores against two, two rounds are
    // compared.
    const std::size_t played = std::min(playerScores_.size(), opponentScores_.size());
    int playerWon = 0;
    int opponentWon = 0;
    for (std::size_t round = 0; round < played; ++round) {
        // An equal score raises neither count, so a drawn round pays nobody.
        if (playerScores_[round] > opponentScores_[round]) ++playerWon;
        if (opponentScores_[round] > playerScores_[round]) ++opponentWon;
    }
    int player = CoinsReward * playerWon;
    int opponent = CoinsReward * opponentWon;

    bool mayEmptyChest = false;
    // Scores 50, 30, 40 against 40, 60, 35 give round coins of 30 and 15. The totals are 120 and
    // 135, so with the opponent as winner the result is 30 and 35.
    if (played == MaxRounds) {
        const int playerTotal = std::accumulate(playerScores_.begin(), playerScores_.end(), 0);
        const int opponentTotal = std::accumulate(opponentScores_.begin(), opponentScores_.end(), 0);
        if (match.IsPlayerWinner()) {
            player += CoinsRewardWinMatch;
        } else if (opponentTotal != playerTotal) {
            opponent += CoinsRewardWinMatch;
        }  // else a tie: the match has no winner and nobody gets the winner's coins
        mayEmptyChest = true;
    } else if (match.EndedReason() == Status::Rejected) {
        player = 0;
        opponent = 0;
    } else if (match.GameEnded()) {
        // A resignation with no result recorded is taken as the opponent's, so the player gets the
        // winner's coins. The side that loses an early ending also forfeits its round coins: at
        // one round each, the totals become 35 and 0.
        const bool opponentResigned =
            match.EndedReason() == Status::Resigned && match.EndedStatus() == Status::NoResult;
        if (match.IsPlayerWinner() || opponentResigned) {
            player += CoinsRewardWinMatch;
            opponent = 0;
        } else {
            player = 0;
            opponent += CoinsRewardWinMatch;
        }
        mayEmptyChest = true;
    }
    view_->SetPlayerTotalCoins(std::to_string(player));
    view_->SetOpponentTotalCoins(std::to_string(opponent));
    // The chest is shown empty for a finished match that earned the player nothing. Running and
    // rejected matches leave the switcher alone even at 0 coins.
    if (mayEmptyChest && player == 0 && switcher_) switcher_->SetEmptyChest();
}

}  // namespace Korvane::Tallorin::Match::Delivery::Presentation
