#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Graphic.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

// The bar over the dashboard's tabs: the logo in the device's language, the settings and profile buttons, and the
// default avatar a player gets by user id.
class TopBarView final : public Korvane::Engine::Component {
public:
    // Scene settings.
    std::shared_ptr<Ui::Image> Logo;
    Ui::Sprite Logo_es, Logo_pt, Logo_en;
    std::shared_ptr<Ui::Button> Settings, Profile;
    std::vector<std::shared_ptr<Korvane::Engine::GameObject>> DefaultProfileAvatar;

    // The Spanish logo for a device whose language maps to "es", the Portuguese one for "pt", else the English one.
    void LocalizeTopBarLogo();
    // Only the avatar picked with the user id as seed shows, so a player always gets the same one.
    void SetDefaultAvatar(std::int64_t id);
    void ClearDefaultAvatar();
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
    bool IsShown() const { return Object().ActiveInHierarchy(); }

    Rx::Observable<Rx::Unit> OnSettings() const;
    Rx::Observable<Rx::Unit> OnProfile() const;
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
