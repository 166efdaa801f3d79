/*
 * Switches one panel object between a welcome splash and a loading splash, and times their
 * fade-outs. Each Activate method cancels both pending fades before it switches anything on. Each
 * Deactivate method sets an animator trigger and starts a timer as long as the fade clip, at whose
 * end the panel and the splash go off. The two serial disposables hold those timers and are the
 * only state the calls share here.
 */
#include "Shell/Navigation/LoadingPanelView.h"

#include "Foundation/Localization/EngineApplicationLanguage.h"
#include "Foundation/Localization/TranslatorProvider.h"
#include "Foundation/Utilities/RandomEnumerable.h"
#include "Platform/Engine/Host.h"

namespace Korvane::Tallorin::Shell::Navigation {
namespace {

using Korvane::Engine::GameObject;

void SetActive(const std::shared_ptr<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// One of the messages, or none when the scene gave none.
Maybe<std::string> PickOne(const std::vector<std::string>& messages) {
    if (messages.empty()) return {};
    return Generic::RandomEnumerable::PickOne(messages);
}

}  // namespace

// Ties both fade slots to the component's lifetime, so that a pending timer does not have to be
// ended by hand.
LoadingPanelView::LoadingPanelView() {
    Lifetime().Add(welcomeFade_);
    Lifetime().Add(loadingFade_);
}

void LoadingPanelView::ActivateWelcome() {
    CancelFades();
    if (WelcomeLogo) {
        const bool spanish = Generic::EngineApplicationLanguage::GetApplicationLanguageCode() ==
                             Generic::EngineApplicationLanguage::spanish;
        WelcomeLogo->SetSprite(spanish ? Logo_es : Logo_en);
    }
    SetActive(WelcomeSplash, true);
    Object().SetActive(true);
    if (const auto id = PickOne(LoadingLocalizedMessages); id && WelcomeText) {
        const auto translator = EngineTranslationClient::TranslatorProvider::GetTranslator();
        // Without a translator the picked id itself is shown.
        WelcomeText->SetText(translator ? translator->Translate(*id) : *id);
    }
}

void LoadingPanelView::DeactivateWelcome() {
    // Only the welcome splash fades; the loading splash goes at once.
    SetActive(LoadingSplash, false);
    FadeOut(AnimatorWelcome, FadeOutWelcomeTrigger, OnFinishWelcome(), WelcomeSplash, welcomeFade_);
}

void LoadingPanelView::ActivateLoading() {
    CancelFades();
    SetActive(WelcomeSplash, false);
    SetActive(LoadingSplash, true);
    Object().SetActive(true);
    if (Animator) Animator->SetLayerWeight(1, 1.0f);
    if (const auto message = PickOne(LoadingMessages); message && LoadingText) LoadingText->SetText(*message);
}

void LoadingPanelView::DeactivateLoading() {
    FadeOut(Animator, FadeOutTrigger, OnFinishLoading(), LoadingSplash, loadingFade_);
}

void LoadingPanelView::FadeOut(const std::shared_ptr<Ui::Animator>& animator, const char* trigger,
                               const Rx::Observable<Rx::Unit>& finished, const std::shared_ptr<GameObject>& splash,
                               const Rx::SerialDisposable& fade) {
    // The trigger and the timer are independent: with no animator the splash is still switched off
    // when the timer ends.
    if (animator) animator->SetTrigger(trigger);
    // Held weakly, so that a waiting timer does not keep the objects alive; SetActive skips one
    // that is gone.
    std::weak_ptr<GameObject> panel = ObjectPtr();
    std::weak_ptr<GameObject> weakSplash = splash;
    // Setting the slot drops its earlier subscription, so a second fade-out of the same splash
    // starts the wait again.
    fade.Set(finished.Subscribe([panel, weakSplash](Rx::Unit) {
        SetActive(panel.lock(), false);
        SetActive(weakSplash.lock(), false);
    }));
}

Rx::Observable<Rx::Unit> LoadingPanelView::OnFinishWelcome() const {
    return AfterClip(FadeOutWelcomeClip);
}

Rx::Observable<Rx::Unit> LoadingPanelView::OnFinishLoading() const {
    return AfterClip(FadeOutClip);
}

Rx::Observable<Rx::Unit> LoadingPanelView::AfterClip(const Ui::AnimationClipPtr& clip) const {
    // A missing clip counts as length 0, so the switch-off then waits for no animation.
    const double length = clip ? clip->Length() : 0.0;
    return Rx::Observable<std::int64_t>::Timer(length, Host().Scheduler()).AsUnit();
}

void LoadingPanelView::CancelFades() {
    // A fade still running would switch off the panel that is being shown again.
    welcomeFade_.Set(Rx::Disposable());
    loadingFade_.Set(Rx::Disposable());
}

}  // namespace Korvane::Tallorin::Shell::Navigation
