#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Match/Delivery/Engine/ConfettiView.h"
#include "Match/Delivery/Engine/RoundSummaryView.h"
#include "Platform/Engine/Component.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Graphic.h"

namespace Korvane::Tallorin::Match::Delivery::Engine {

// The screen of one match: the round rows, both sides' totals, the match's language and round, and its buttons.
class MatchSummaryView final : public Korvane::Engine::Component {
public:
    static constexpr const char* RoundKey = "kv3_round";
    static constexpr const char* DefaultScore = "---";
    static constexpr int StatusFontSize = 55;
    static constexpr int TotalFontSize = 90;

    // Scene settings.
    std::shared_ptr<Ui::Button> Back, Play, DisabledPlay, Resign, Reject, Discard, Rematch;
    std::shared_ptr<Ui::Text> RoundsTitle, Language, PlayerTotal, OpponentTotal, WinCoinsDescription;
    std::vector<std::shared_ptr<Ui::Text>> PlayerScores;  // one per round
    std::vector<std::shared_ptr<Ui::Text>> OpponentScores;
    std::shared_ptr<Engine::ConfettiView> ConfettiView;
    std::vector<std::shared_ptr<RoundSummaryView>> RoundSummaryViews;  // one per round

    // Sets up OnClose: the back button's clicks, each of which also hides the confetti.
    void Initialize();
    void Present();
    void Hide();
    bool IsActive() const;
    // A score text is a number, or "*" for a round that side has not played; a list may be short.
    void Show(const std::vector<std::string>& playerScores, const std::vector<std::string>& opponentScores,
              bool isPlayerWinner, const std::string& gameStatus, const std::string& language, std::int32_t round);
    // Round indices from 0; one outside the rows does nothing.
    void SetPlayerScore(std::size_t round, const std::string& text);
    void SetOpponentScore(std::size_t round, const std::string& text);

    void ShowPlay(bool on);
    void ShowDisabledPlay(bool on);
    void ShowResign(bool on);
    void ShowReject(bool on);
    void ShowDiscard(bool on);
    void ShowRematch(bool on);

    // The round numbers (from 1) of the rows tapped, through either of their two tap targets.
    Rx::Observable<std::int32_t> OnRoundSummary() const;
    Rx::Observable<Rx::Unit> OnClose() const { return onClose_; }
    Rx::Observable<Rx::Unit> OnPlay() const;
    Rx::Observable<Rx::Unit> OnRematch() const;
    Rx::Observable<Rx::Unit> OnResign() const;
    Rx::Observable<Rx::Unit> OnReject() const;
    Rx::Observable<Rx::Unit> OnDiscard() const;

    // The sums the totals show: the player's played rounds, and as many of the opponent's played rounds, from
    // the first, as the player has played. A text that is not a number counts 0.
    static int PlayerTotalOf(const std::vector<std::string>& playerScores);
    static int OpponentTotalOf(const std::vector<std::string>& playerScores,
                               const std::vector<std::string>& opponentScores);

private:
    Rx::Observable<Rx::Unit> onClose_ = Rx::Observable<Rx::Unit>::Never();
};

// A score text read as a number: 0 for "*" or anything else that is not a decimal integer.
int ScoreValue(const std::string& text);
// Whether the side has played the round (its text is not "*").
inline bool HasPlayed(const std::string& text) {
    return text != "*";
}

}  // namespace Korvane::Tallorin::Match::Delivery::Engine
