#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Ui/Graphic.h"
#include "Services/Dtos/User.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

// The player's name and picture on the home tab.
class UserInfoView final : public Korvane::Engine::Component {
public:
    // Scene settings.
    std::shared_ptr<Ui::Text> Username;
    std::shared_ptr<Ui::RawImage> UserAvatar;

    void SetUserName(std::string text);
    // Shows a new texture decoded from the PNG or JPEG bytes.
    void SetAvatar(const Services::Dtos::Bytes& picture);
    void HideAvatar();
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
