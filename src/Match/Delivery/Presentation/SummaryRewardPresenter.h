#pragma once

#include <memory>
#include <vector>

#include "Match/Delivery/Engine/MatchSummarySwitcher.h"
#include "Match/Delivery/Engine/SummaryProfilesView.h"
#include "Platform/Maybe.h"
#include "Services/Dtos/MatchFetched.h"

namespace Korvane::Tallorin::Match::Delivery::Presentation {

// Shows the coins each side earns in the match: 15 per round won and 20 more for the winner of a finished match.
class SummaryRewardPresenter {
public:
    static constexpr int MaxRounds = 3;
    static constexpr int CoinsReward = 15;
    static constexpr int CoinsRewardWinMatch = 20;

    SummaryRewardPresenter(std::shared_ptr<Engine::MatchSummaryRewardView> matchSummaryRewardView,
                           std::shared_ptr<Engine::MatchSummarySwitcher> matchSummarySwitcher);

    void Populate(const Services::Dtos::MatchFetched& match);

private:
    std::shared_ptr<Engine::MatchSummaryRewardView> view_;
    std::shared_ptr<Engine::MatchSummarySwitcher> switcher_;
    Maybe<Services::Dtos::MatchFetched> match_;
    std::vector<int> playerScores_;
    std::vector<int> opponentScores_;
};

}  // namespace Korvane::Tallorin::Match::Delivery::Presentation
