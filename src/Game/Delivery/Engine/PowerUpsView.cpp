/*
 * Keeps the count of each power-up and derives from it which buttons can be pressed and which
 * empty badges show. Counts arrive through UpdatePowerUps, presses leave through OnUsePowerUp, and
 * the activate and deactivate calls switch single buttons in between. Three kinds also have a
 * block flag that makes their activate call do nothing until ResetButtons clears it. Buttons and
 * fills may be null and are then skipped.
 */
#include "Game/Delivery/Engine/PowerUpsView.h"

#include <fmt/format.h>

#include "Foundation/Utilities/EngineUIExtensions.h"
#include "Game/Delivery/Engine/SceneObjects.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {
namespace {

using PowerUp = PowerUpsView::PowerUp;

void SetInteractable(const std::shared_ptr<Ui::Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

bool IsInteractable(const std::shared_ptr<Ui::Button>& button) {
    return button && button->Interactable();
}

void SetFill(const std::shared_ptr<Ui::Image>& fill, float amount) {
    if (fill) fill->SetFillAmount(amount);
}

// Operable only when some are left; the fill is emptied either way, so no remnant of a cooldown
// stays on the button.
void Activate(const std::shared_ptr<Ui::Button>& button, int amount, const std::shared_ptr<Ui::Image>& fill) {
    SetInteractable(button, amount > 0);
    SetFill(fill, 0.0f);
}

void Deactivate(const std::shared_ptr<Ui::Button>& button, const std::shared_ptr<Ui::Image>& fill) {
    SetInteractable(button, false);
    SetFill(fill, 0.0f);
}

// A missing button gives a stream that stays silent, so the merge still delivers the other
// buttons' presses.
Rx::Observable<PowerUp> Clicks(const std::shared_ptr<Ui::Button>& button, PowerUp powerUp) {
    if (!button) return Rx::Observable<PowerUp>::Never();
    return Generic::EngineUIExtensions::OnClickAsObservable(*button, powerUp);
}

}  // namespace

Rx::Observable<PowerUp> PowerUpsView::OnUsePowerUp() const {
    return Rx::Observable<PowerUp>::Merge(
        {Clicks(MarkWord, PowerUp::MarkWord), Clicks(DoubleScore, PowerUp::DoubleScore),
         Clicks(SuggestWord, PowerUp::SuggestWords), Clicks(TimeFreeze, PowerUp::TimeFreeze),
         Clicks(GrantWords, PowerUp::GrantWords)});
}

// Works from the stored counts, so UpdatePowerUps has to come first for new amounts to take
// effect. It does not look at the block flags; after a round that set one, ResetButtons must clear
// it or the later activate calls stay without effect.
void PowerUpsView::Initialize() {
    SetInteractable(MarkWord, markWordAmount_ > 0);
    SetInteractable(DoubleScore, doubleScoreAmount_ > 0);
    SetInteractable(SuggestWord, suggestWordAmount_ > 0);
    SetInteractable(TimeFreeze, timeFreezeAmount_ > 0);
    SetInteractable(GrantWords, grantWordsAmount_ > 0);
    SceneObjects::SetActive(NoDoubleScore, doubleScoreAmount_ == 0);
    SceneObjects::SetActive(NoTimeFreeze, timeFreezeAmount_ == 0);
    SceneObjects::SetActive(NoSuggestWords, suggestWordAmount_ == 0);
    SceneObjects::SetActive(NoGrantedWords, grantWordsAmount_ == 0);
    // A round after one whose power-up found no word shows those cooldowns again.
    SceneObjects::SetEnabled(SuggestWordFill, true);
    SceneObjects::SetEnabled(GrantWordsFill, true);
}

void PowerUpsView::UpdatePowerUps(const Counts& powerUps) {
    for (const auto& [powerUp, amount] : powerUps) UpdatePowerUp(powerUp, amount);
}

void PowerUpsView::UpdatePowerUp(PowerUp powerUp, int amount) {
    // Shared by all kinds: writes the label, adjusts the button and stores the count that the
    // activate calls and Initialize read later.
    const auto update = [amount](const std::shared_ptr<Ui::Button>& button, const std::shared_ptr<Ui::Text>& text,
                                 int& stored) {
        SceneObjects::SetText(text, fmt::format("{0}", amount));
        // A count can only switch a button off. With 3 left, a button greyed out by a running
        // power-up stays grey, and one that was operable stays so; with 0 left it goes grey in
        // both cases. Switching on is left to the activate calls, Initialize and ResetButtons.
        SetInteractable(button, amount > 0 && IsInteractable(button));
        stored = amount;
    };
    switch (powerUp) {
        case PowerUp::MarkWord:
            update(MarkWord, MarkWordAmount, markWordAmount_);
            break;
        case PowerUp::DoubleScore:
            update(DoubleScore, DoubleScoreAmount, doubleScoreAmount_);
            SetFill(DoubleScoreFill, 0.0f);
            SceneObjects::SetActive(NoDoubleScore, amount == 0);
            break;
        case PowerUp::SuggestWords:
            update(SuggestWord, SuggestWordAmount, suggestWordAmount_);
            SetFill(SuggestWordFill, 0.0f);
            SceneObjects::SetActive(NoSuggestWords, amount == 0);
            break;
        case PowerUp::TimeFreeze:
            update(TimeFreeze, TimeFreezeAmount, timeFreezeAmount_);
            SetFill(TimeFreezeFill, 0.0f);
            SceneObjects::SetActive(NoTimeFreeze, amount == 0);
            break;
        case PowerUp::GrantWords:
            update(GrantWords, GrantWordsAmount, grantWordsAmount_);
            SceneObjects::SetActive(NoGrantedWords, amount == 0);
            break;
    }
}

// Makes every button operable whatever its count, even at zero, so Initialize has to follow to
// grey out the empty ones. In the opposite order, buttons with nothing left would end up operable.
void PowerUpsView::ResetButtons() {
    for (const auto* button : {&MarkWord, &DoubleScore, &SuggestWord, &TimeFreeze, &GrantWords}) {
        SetInteractable(*button, true);
    }
    blockMarkWord_ = false;
    blockGrantWords_ = false;
    blockSuggestWords_ = false;
}

// The flag outlasts a deactivate and activate pair, so a kind that has run out of words is not
// revived when input is switched back on.
void PowerUpsView::ActivateMarkWordInput() {
    if (!blockMarkWord_) SetInteractable(MarkWord, markWordAmount_ > 0);
}

void PowerUpsView::DeactivateMarkWordInput() {
    SetInteractable(MarkWord, false);
}

// This kind has no block flag; the count alone decides.
void PowerUpsView::ActivateDoubleScoreInput() {
    Activate(DoubleScore, doubleScoreAmount_, DoubleScoreFill);
}

void PowerUpsView::DeactivateDoubleScoreInput() {
    Deactivate(DoubleScore, DoubleScoreFill);
}

void PowerUpsView::ActivateSuggestWordInput() {
    // When blocked, the fill is left untouched as well.
    if (!blockSuggestWords_) Activate(SuggestWord, suggestWordAmount_, SuggestWordFill);
}

void PowerUpsView::DeactivateSuggestWordInput() {
    Deactivate(SuggestWord, SuggestWordFill);
}

void PowerUpsView::ActivateTimeFreezeInput() {
    Activate(TimeFreeze, timeFreezeAmount_, TimeFreezeFill);
}

void PowerUpsView::DeactivateTimeFreezeInput() {
    Deactivate(TimeFreeze, TimeFreezeFill);
}

void PowerUpsView::ActivateGrantWordsInput() {
    if (!blockGrantWords_) Activate(GrantWords, grantWordsAmount_, GrantWordsFill);
}

void PowerUpsView::DeactivateGrantWordsInput() {
    Deactivate(GrantWords, GrantWordsFill);
}

void PowerUpsView::UpdateDoubleScoreCooldown(float amount) {
    SetFill(DoubleScoreFill, amount);
}

void PowerUpsView::UpdateSuggestWordCooldown(float amount) {
    SetFill(SuggestWordFill, amount);
}

void PowerUpsView::UpdateTimeFreezeCooldown(float amount) {
    SetFill(TimeFreezeFill, amount);
}

void PowerUpsView::UpdateGrantWordsCooldown(float amount) {
    SetFill(GrantWordsFill, amount);
}

// Greys the button out at once and sets the flag so that ActivateMarkWordInput cannot undo it. The
// count is kept.
void PowerUpsView::DisableMarkWordButton() {
    SetInteractable(MarkWord, false);
    blockMarkWord_ = true;
}

void PowerUpsView::DisableSuggestWordButton() {
    SetInteractable(SuggestWord, false);
    blockSuggestWords_ = true;
    // Switches the fill image itself off, so cooldown amounts that still arrive are not seen;
    // Initialize switches it on again.
    SceneObjects::SetEnabled(SuggestWordFill, false);
}

void PowerUpsView::DisableGrantWordButton() {
    SetInteractable(GrantWords, false);
    blockGrantWords_ = true;
    SceneObjects::SetEnabled(GrantWordsFill, false);
}

int PowerUpsView::Count(PowerUp powerUp) const {
    switch (powerUp) {
        case PowerUp::MarkWord:
            return markWordAmount_;
        case PowerUp::DoubleScore:
            return doubleScoreAmount_;
        case PowerUp::SuggestWords:
            return suggestWordAmount_;
        case PowerUp::TimeFreeze:
            return timeFreezeAmount_;
        case PowerUp::GrantWords:
            return grantWordsAmount_;
    }
    // Reached only by a value outside the listed kinds, which counts as none owned.
    return 0;
}

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
