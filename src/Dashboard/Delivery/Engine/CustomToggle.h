#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Graphic.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

// A switch of the settings popup. A tap asks for the opposite of what it shows; what it shows changes only when
// its owner sets it, so a refused request leaves it as it was.
class CustomToggle : public Korvane::Engine::Component {
public:
    // Scene settings.
    std::shared_ptr<Ui::Button> Button;
    std::shared_ptr<Korvane::Engine::GameObject> On, Off;

    virtual void SetToggle(bool value);
    void SetInteractable(bool enabled);
    // Shows on and takes no tap.
    void SetUnable();
    bool IsOn() const { return toggle_; }
    bool IsInteractable() const { return Button && Button->Interactable(); }

    // The values asked for by taps, once the switch has started.
    Rx::Observable<bool> ToggleButton() const { return requests_.AsObservable(); }

protected:
    void Start() override;

private:
    bool toggle_ = false;
    Rx::Subject<bool> requests_;
};

// The Facebook link switch, which also names what a tap will do.
class CustomFacebookToggle final : public CustomToggle {
public:
    static constexpr const char* LinkId = "TID_kv3_facebook_link";
    static constexpr const char* UnlinkId = "TID_kv3_facebook_unlink";

    // Scene settings.
    std::shared_ptr<Ui::Text> Message;

    // On: linked, offering the unlink; off: offering the link.
    void SetToggle(bool value) override;
};

// A text that shows the message the scene gave it once the component starts.
class FacebookLinkView final : public Korvane::Engine::Component {
public:
    // Scene settings.
    std::shared_ptr<Ui::Text> Text;
    std::string Message;

protected:
    void Start() override {
        if (Text) Text->SetText(Message);
    }
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
