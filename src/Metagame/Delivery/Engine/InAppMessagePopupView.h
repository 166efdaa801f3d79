#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Graphic.h"
#include "Services/Dtos/InAppMessage.h"
#include "Shell/Navigation/Popup.h"

namespace Korvane::Tallorin::Metagame::Delivery::Engine {

// A message offer from the backend: title, text, picture and one button whose acceptance names the bundle.
class InAppMessagePopupView final : public Korvane::Engine::Component, public Shell::Navigation::Popup {
public:
    static constexpr const char* FadeOut = "FadeOut";

    // Scene settings.
    std::shared_ptr<Ui::Button> Close, Accept;
    std::shared_ptr<Ui::RawImage> Image;
    std::shared_ptr<Ui::Text> Title, Message, ButtonMessage;
    std::shared_ptr<Ui::Animator> Animator;
    float CloseAnimationTimer = 0.0f;

    InAppMessagePopupView();

    void Show() override;
    void Hide() override;
    void Populate(const Tallorin::Services::Dtos::InAppMessage& message);
    // Encoded image bytes (PNG or JPEG); false, and the picture unchanged, for anything else.
    bool LoadImage(const std::vector<unsigned char>& bytes);
    // Shared: the bundle id of the shown message at each acceptance.
    const Rx::Observable<std::string>& OnAccept() const { return onAccept_; }
    // Shared.
    const Rx::Observable<Rx::Unit>& OnClose() const { return onClose_; }

    const std::string& BundleId() const { return bundleId; }

private:
    std::string bundleId;
    Rx::Observable<std::string> onAccept_;
    Rx::Observable<Rx::Unit> onClose_;
    Rx::SerialDisposable pendingClose_;
};

}  // namespace Korvane::Tallorin::Metagame::Delivery::Engine
