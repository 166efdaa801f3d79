#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Localization/TranslatorProvider.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Graphic.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

inline constexpr const char* FadeOutTrigger = "FadeOut";

// A scene setting left unset is skipped.
inline void SetActive(const std::shared_ptr<Korvane::Engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// The button's clicks; none for a button the scene left unset.
inline Rx::Observable<Rx::Unit> Clicks(const std::shared_ptr<Ui::Button>& button) {
    return button ? button->OnClickAsObservable() : Rx::Observable<Rx::Unit>::Never();
}

// A popup's close: the fade-out trigger on each animator, and the object deactivated once the animation is over.
// The pending close is kept in `pending`, so that a popup shown again in the meantime stays open.
inline void FadeOutThenDeactivate(Korvane::Engine::Component& owner,
                                  std::initializer_list<const std::shared_ptr<Ui::Animator>*> animators,
                                  const std::shared_ptr<Korvane::Engine::GameObject>& object, double seconds,
                                  Rx::SerialDisposable& pending) {
    for (const auto* animator : animators) {
        if (*animator) (*animator)->SetTrigger(FadeOutTrigger);
    }
    std::weak_ptr<Korvane::Engine::GameObject> weak = object;
    pending.Set(owner.Invoke(seconds, [weak] {
        if (auto target = weak.lock()) target->SetActive(false);
    }));
}

// The text of a translation id in the application's language; the id itself while no translator is set.
inline std::string Translate(const std::string& id) {
    const auto translator = EngineTranslationClient::TranslatorProvider::GetTranslator();
    return translator ? translator->Translate(id) : id;
}

// Shows a picture decoded from PNG or JPEG bytes on a texture of its own (made at 2 by 2, sized by the decoder).
inline void ShowPicture(const std::shared_ptr<Ui::RawImage>& image, const std::vector<unsigned char>& picture) {
    if (!image) return;
    image->SetEnabled(true);
    auto texture = std::make_shared<Ui::Texture2D>(2, 2);
    texture->LoadImage(picture);
    image->SetTexture(std::move(texture));
}

inline void HidePicture(const std::shared_ptr<Ui::RawImage>& image) {
    if (image) image->SetEnabled(false);
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
