/*
 * Fills one pooled line of the word list and clears it again. Show undoes all that Hide switched
 * off, so a line can be reused in any number of rounds.
 */
#include "Match/Delivery/Engine/WordScoreItem.h"

#include "Match/Delivery/Engine/ViewSteps.h"

namespace Korvane::Tallorin::Match::Delivery::Engine {
namespace {

using ViewSteps::SetActive;

// A value of 7 shows "7" with the icon; 0 or less leaves the text empty and the icon off.
void ShowSide(const std::shared_ptr<Ui::Text>& score, const std::shared_ptr<Korvane::Engine::GameObject>& icon,
              int value) {
    if (score) score->SetText(value > 0 ? std::to_string(value) : std::string());
    SetActive(icon, value > 0);
}

}  // namespace

void WordScoreItem::Show(const std::string& word, int playerScore, int opponentScore) {
    if (Word) {
        Word->SetText(word);
        Word->SetColor(WordColor);
    }
    for (const auto* text : {&Word, &PlayerScore, &OpponentScore}) SetActive(*text, true);
    SetActive(Separator, true);
    ShowSide(PlayerScore, PlayerFoundIt, playerScore);
    ShowSide(OpponentScore, OpponentFoundIt, opponentScore);
    // Set on each use, so a reused line does not keep an earlier scale.
    Transform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void WordScoreItem::Hide() {
    for (const auto* text : {&Word, &PlayerScore, &OpponentScore}) SetActive(*text, false);
    for (const auto* object : {&PlayerFoundIt, &OpponentFoundIt, &Separator}) SetActive(*object, false);
}

}  // namespace Korvane::Tallorin::Match::Delivery::Engine
