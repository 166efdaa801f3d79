/*
 * Drives two score displays: a number written straight to its text, and a bar that creeps toward
 * an objective on a timeline's ticks. UpdateBar stores the objective and subscribes, and Step then
 * moves the fill until it arrives. Reset empties the bar at once, without an approach.
 */
#include <algorithm>

#include "Game/Delivery/Engine/SceneObjects.h"
#include "Game/Delivery/Engine/Score.h"
#include "Game/Delivery/Engine/ScoreBar.h"
#include "Platform/Engine/GameObject.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {

void Score::UpdateScore(int score) {
    SceneObjects::SetText(Display, std::to_string(score));
}

void Score::Reset() {
    SceneObjects::SetText(Display, "0");
}

void Score::Show() {
    SceneObjects::SetActive(Container, true);
    Object().SetActive(true);
}

void Score::Hide() {
    SceneObjects::SetActive(Container, false);
    Object().SetActive(false);
}

void Score::OnEnable() {
    SceneObjects::SetActive(Container, true);
}

void ScoreBar::UpdateBar(const Rx::Observable<float>& timeline, float value) {
    fillObjective_ = value;
    std::weak_ptr<ScoreBar> weak = WeakFromThis<ScoreBar>();
    // Each update runs its own approach, which ends by itself; all of them head for the newest objective.
    timeline
        .TakeWhile([weak](float) {
            // The weak reference keeps a running timeline from holding the bar alive.
            auto self = weak.lock();
            return self && self->Step();
        })
        .TakeUntil(OnDestroyAsObservable())
        .Subscribe();
}

// The fill only rises here; an objective at or below it ends the approach at once. With fill 0.2,
// objective 1 and speed 0.25, a frame gives 0.2 + 0.8 * 0.25 = 0.4.
bool ScoreBar::Step() {
    if (!Bar) return false;
    const float target = std::min(fillObjective_, 1.0f);
    float fill = Bar->FillAmount();
    if (fill >= target) return false;
    fill += (fillObjective_ - fill) * std::clamp(LerpSpeed, 0.0f, 1.0f);
    if (target - fill < SnapDistance) fill = target;
    Bar->SetFillAmount(fill);
    return Bar->FillAmount() < target;
}

void ScoreBar::Reset() {
    fillObjective_ = 0.0f;
    if (Bar) Bar->SetFillAmount(0.0f);
}

void ScoreBar::Show() {
    Object().SetActive(true);
}

void ScoreBar::Hide() {
    Object().SetActive(false);
}

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
