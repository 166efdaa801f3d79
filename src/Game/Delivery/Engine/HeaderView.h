#pragma once

#include <memory>

#include "Game/Delivery/Engine/SceneObjects.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Button.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {

// The header strip with the help button; its own object is the header.
class HeaderView final : public Korvane::Engine::Component {
public:
    // Scene setting.
    std::shared_ptr<Ui::Button> HelpButton;

    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
    Rx::Observable<Rx::Unit> OnHelp() const { return SceneObjects::Clicks(HelpButton); }
};

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
