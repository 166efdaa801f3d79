#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Graphic.h"

namespace Korvane::Tallorin::Match::Delivery::Engine {

// One round row of the match summary: both sides' scores or a status text, a star per side that played, a tick
// or cross for the result, a lock on rounds not reached yet, and the two tap targets of the round's word list.
class RoundSummaryView final : public Korvane::Engine::Component {
public:
    using ObjectPtr = std::shared_ptr<Korvane::Engine::GameObject>;

    // Scene settings.
    std::shared_ptr<Ui::Button> SummaryEnable;              // the words are there to see
    std::shared_ptr<Ui::Button> SummaryWaitingForOpponent;  // the player's words, the opponent's still to come
    ObjectPtr Result, Tick, Cross, Player, Opponent, Lock, PlayerStar, OpponentStar;
    std::shared_ptr<Ui::Text> PlayerScore;
    std::shared_ptr<Ui::Text> OpponentScore;
    std::shared_ptr<Ui::Text> Status;  // replaces the whole result area
    std::shared_ptr<Ui::Image> Background;
    Korvane::Engine::Color DefaultColour = Korvane::Engine::Color::White();
    Korvane::Engine::Color DisabledRoundColour = Korvane::Engine::Color::White();

    void Reset();
    void PopulatePlayerScore(const std::string& text, int fontSize);
    void PopulateOpponentScore(const std::string& text, int fontSize);
    void ShowYourTurn(const std::string& text, int fontSize) { ShowStatus(text, fontSize); }
    void ShowRejected(const std::string& text, int fontSize) { ShowStatus(text, fontSize); }
    void ShowPlayerStar();
    void HidePlayerStar();
    void ShowBothStars();
    void HideBothStars();
    void ShowTick();
    void ShowCross();
    // The row keeps its width and takes this height.
    void SetHeight(float height);
    void SetLocked();
    void EnableWordsSummary();
    void WaitForOpponentWordsSummary();
    void HideWordsSummary();

private:
    void ShowStatus(const std::string& text, int fontSize);
};

}  // namespace Korvane::Tallorin::Match::Delivery::Engine
