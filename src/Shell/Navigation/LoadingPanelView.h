#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/AnimationClip.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Graphic.h"
#include "Shell/Navigation/Loader.h"

namespace Korvane::Tallorin::Shell::Navigation {

// The navigator's loader: the welcome splash at start-up and the loading panel while a route waits, both on
// one panel, its own object. A fade-out switches the panel off once its clip is over, unless the panel was
// asked for again meanwhile.
class LoadingPanelView final : public Korvane::Engine::Component, public Loader {
public:
    static constexpr const char* FadeOutTrigger = "FadeOut";
    static constexpr const char* FadeOutWelcomeTrigger = "FadeOutWelcome";

    // Scene settings: the loading panel,
    std::shared_ptr<Korvane::Engine::GameObject> LoadingSplash;
    std::shared_ptr<Ui::Animator> Animator;
    std::shared_ptr<Ui::Text> LoadingText;
    Ui::AnimationClipPtr FadeOutClip;
    // the welcome splash,
    std::shared_ptr<Korvane::Engine::GameObject> WelcomeSplash;
    std::shared_ptr<Ui::Animator> AnimatorWelcome;
    std::shared_ptr<Ui::Text> WelcomeText;
    Ui::AnimationClipPtr FadeOutWelcomeClip;
    std::shared_ptr<Ui::Image> WelcomeLogo;
    Ui::Sprite Logo_en;
    Ui::Sprite Logo_es;
    // and their texts: shown as they are, and translation ids.
    std::vector<std::string> LoadingMessages;
    std::vector<std::string> LoadingLocalizedMessages;

    LoadingPanelView();

    // The Spanish logo for the Spanish application language, the English one for every other; a translated
    // message picked at random.
    void ActivateWelcome() override;
    void DeactivateWelcome() override;
    // Replaces the welcome splash by the loading panel, with an untranslated message picked at random.
    void ActivateLoading() override;
    void DeactivateLoading() override;

    // The fades' timers: one unit when the fade's clip is over (the panel is then switched off), then completion.
    Rx::Observable<Rx::Unit> OnFinishWelcome() const;
    Rx::Observable<Rx::Unit> OnFinishLoading() const;

private:
    Rx::Observable<Rx::Unit> AfterClip(const Ui::AnimationClipPtr& clip) const;
    // Sets the fade's trigger; when it has finished, the panel and its splash are switched off.
    void FadeOut(const std::shared_ptr<Ui::Animator>& animator, const char* trigger,
                 const Rx::Observable<Rx::Unit>& finished, const std::shared_ptr<Korvane::Engine::GameObject>& splash,
                 const Rx::SerialDisposable& fade);
    void CancelFades();

    Rx::SerialDisposable welcomeFade_;
    Rx::SerialDisposable loadingFade_;
};

}  // namespace Korvane::Tallorin::Shell::Navigation
