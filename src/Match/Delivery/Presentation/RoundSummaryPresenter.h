/*
 * Declares the pieces that turn one fetched match into the round rows of the summary. Populate is
 * the way in, and the private Show methods split the work by the state a round is shown in. The
 * played tests and score getters take only a round, so they read the presenter's own fields.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Match/Delivery/Engine/MatchSummaryView.h"
#include "Platform/Maybe.h"
#include "Services/Dtos/MatchFetched.h"

namespace Korvane::Tallorin::Match::Delivery::Presentation {

// Fills the summary's round rows: scores or status texts, stars, result, lock and word-list buttons.
class RoundSummaryPresenter {
public:
    static constexpr const char* YourTurnKey = "TID_kv3_turn_your";
    static constexpr const char* HiddenKey = "TID_kv3_hidden";
    static constexpr const char* OpponentTurnKey = "TID_kv3_turn_their";
    static constexpr const char* ResignKey = "TID_kv3_surrendered_you";
    static constexpr const char* OpponentResignKey = "TID_kv3_surrendered_they";
    static constexpr const char* RejectedKey = "kv3_rejected";
    static constexpr const char* DefaultScore = "---";
    static constexpr float ExpandedSize = 320.0f;
    static constexpr float NormalSize = 280.0f;
    static constexpr int NumberFontSize = 90;
    static constexpr int StatusFontSize = 55;

    explicit RoundSummaryPresenter(std::shared_ptr<Engine::MatchSummaryView> matchSummary);

    // A row for which the match carries no score text counts as not played by that side.
    void Populate(const Services::Dtos::MatchFetched& match);

private:
    using Row = Engine::RoundSummaryView;
    void Show(const Services::Dtos::MatchFetched& match);
    void ShowOngoing(const Services::Dtos::MatchFetched& match, std::size_t round, Row& row);
    void ShowResigned(const Services::Dtos::MatchFetched& match, std::size_t round, Row& row);
    void ShowRejected(const Services::Dtos::MatchFetched& match, std::size_t round, Row& row);
    // Takes no match, so whatever it needs from one has to be in the presenter's fields before the
    // call.
    void ShowWordsButton(std::size_t round, Row& row) const;
    bool PlayerPlayed(std::size_t round) const;
    bool OpponentPlayed(std::size_t round) const;
    // Returns a reference, so the string must outlive the call. DefaultScore is a plain character
    // pointer: returned directly it would become a temporary string and leave the reference
    // dangling.
    const std::string& PlayerScore(std::size_t round) const;
    const std::string& OpponentScore(std::size_t round) const;

    std::shared_ptr<Engine::MatchSummaryView> summary_;
    std::vector<std::shared_ptr<Row>> roundSummaries_;
    // A Maybe, because no match is known before the first Populate.
    Maybe<Services::Dtos::MatchFetched> match_;
    std::vector<std::string> playerScores_;
    std::vector<std::string> opponentScores_;
};

}  // namespace Korvane::Tallorin::Match::Delivery::Presentation
