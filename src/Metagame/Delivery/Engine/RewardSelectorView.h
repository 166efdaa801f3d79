/*
 * Puts the scene parts of the daily-reward section behind small paired switches for decoration,
 * badge, timer, sorting and list scrolling. Nothing here links a press to a reveal: the caller
 * takes the place from OnDailyRewardPressed and passes it to ShowAwarded, and the other places to
 * ShowNotAwarded. A scene part that is not set is skipped, so only its own effect is lost.
 */
#pragma once

#include <array>
#include <memory>

#include "Metagame/Delivery/Engine/RewardItem.h"
#include "Metagame/Delivery/Engine/RewardTimer.h"
#include "Metagame/Domain/Services/Dto/Reward.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/AnimationClip.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/ScrollRect.h"

namespace Korvane::Tallorin::Metagame::Delivery::Engine {

// A card's place, and its index among the cards.
enum class Buttons { Left = 0, Middle = 1, Right = 2 };

// The shop's daily-reward section: three cards, the due-reward decoration and badge, and the countdown.
class RewardSelectorView final : public Korvane::Engine::Component {
public:
    static constexpr const char* ResetTrigger = "Reset";

    // Scene settings.
    std::shared_ptr<RewardTimer> Timer;
    std::shared_ptr<Korvane::Engine::GameObject> Ready;
    std::shared_ptr<Ui::Canvas> RewardCanvas;
    std::shared_ptr<Ui::ScrollRect> Scroll;
    Ui::AnimationClipPtr ClipIntro, ClipOutro;
    // SetImageReward returns references to these sprites, so a result is valid only as long as the
    // view.
    Ui::Sprite markWord, doubleScore, suggestWords, timeFreeze, grantWords, coins;
    std::shared_ptr<Ui::Image> notificationIcon;
    // Indexed by the values of Buttons, so the scene must list the cards as left, middle, right,
    // and the size must follow the enumeration.
    std::array<std::shared_ptr<RewardItem>, 3> RewardItems;

    Rx::Observable<Buttons> OnDailyRewardPressed() const;
    void EnableButtons();
    void DisableButtons();
    void DisableAnimations();
    void ResetAnimations();
    void EnableReadyAnimation() { SetActive(Ready, true); }
    void DisableReadyAnimation() { SetActive(Ready, false); }
    void ShowNotification() { SetIcon(true); }
    void HideNotification() { SetIcon(false); }
    // Changes only the sorting: the canvas gets its own order, 2, to be drawn above canvases of a
    // lower order. HideCanvasReward gives up that override and leaves the section active.
    void ShowCanvasReward() { RaiseCanvas(true, 2); }
    void HideCanvasReward() { RaiseCanvas(false, 0); }
    void EnableVerticalScroll() { SetScrolling(true); }
    void DisableVerticalScroll() { SetScrolling(false); }
    void ShowTimer() {
        if (Timer) Timer->Show();
    }
    void HideTimer() {
        if (Timer) Timer->Hide();
    }
    // Writes the span once. Nothing here advances the countdown, so the caller has to pass the
    // remaining time again for each change.
    void SetTimer(Domain::Services::TimeSpan span) {
        if (Timer) Timer->StartCounting(span);
    }
    void ShowAwarded(const Domain::Services::Dto::Reward& reward, Buttons button);
    void ShowNotAwarded(const Domain::Services::Dto::Reward& reward, Buttons button);
    // Only looks up the sprite for a kind; it changes no image. ShowAwarded and ShowNotAwarded
    // pass the result on to the card.
    const Ui::Sprite& SetImageReward(Domain::Services::Dto::ResourceType type) const;

    // A clip that is not set counts as 0 seconds, as in OutroLength.
    float IntroLength() const { return ClipIntro ? ClipIntro->Length() : 0.0f; }
    float OutroLength() const { return ClipOutro ? ClipOutro->Length() : 0.0f; }

private:
    static void SetActive(const std::shared_ptr<Korvane::Engine::GameObject>& object, bool active) {
        if (object) object->SetActive(active);
    }
    void SetIcon(bool on) {
        if (notificationIcon) notificationIcon->SetEnabled(on);
    }
    void RaiseCanvas(bool raised, int order);
    void SetScrolling(bool on) {
        if (Scroll) Scroll->SetVertical(on);
    }
    // The place is not range-checked, so it must be one of the three enumerators. The result is
    // null for a card that is not set, which callers have to test.
    RewardItem* Card(Buttons button) const { return RewardItems[static_cast<std::size_t>(button)].get(); }
};

}  // namespace Korvane::Tallorin::Metagame::Delivery::Engine
