/*
 * Switches the double-score and granted-word effects on and off and restarts them at each show, so
 * a repeated show plays from the start. DoubleScore toggles its components one by one; GrantWords
 * toggles its whole object and the score smoke.
 */
#include "Game/Delivery/Engine/DoubleScore.h"
#include "Game/Delivery/Engine/GrantWords.h"
#include "Game/Delivery/Engine/SceneObjects.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {
using SceneObjects::RestartOnce;

void DoubleScore::Show() {
    SceneObjects::SetEnabled(Animator, true);
    SceneObjects::SetEnabled(DoubleScoreIntro, true);
    SceneObjects::SetEnabled(DoubleScoreLoop, true);
    if (Animator) Animator->SetTrigger(reset);
    RestartOnce(DoubleScoreIntro);
    RestartOnce(DoubleScoreLoop);
}

void DoubleScore::Hide() {
    SceneObjects::SetEnabled(Animator, false);
    SceneObjects::SetEnabled(DoubleScoreIntro, false);
    SceneObjects::SetEnabled(DoubleScoreLoop, false);
}

void GrantWords::Show() {
    // Hide leaves the object inactive, so it is activated before its effects restart.
    Object().SetActive(true);
    RestartOnce(WordSmoke);
    // Off and on again, so that its effect starts over.
    SceneObjects::SetActive(ScoreSmoke, false);
    SceneObjects::SetActive(ScoreSmoke, true);
}

void GrantWords::Hide() {
    Object().SetActive(false);
    SceneObjects::SetActive(ScoreSmoke, false);
}

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
