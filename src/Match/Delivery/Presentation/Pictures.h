#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Graphic.h"
#include "Services/Dtos/User.h"

// What the summary header and the profile screens share: display names, avatars and default pictures.
namespace Korvane::Tallorin::Match::Delivery::Presentation::Pictures {

// Every picture hidden, then the one the seed picks shown: the same id always gets the same picture.
void ShowDefaultPicture(const std::vector<std::shared_ptr<Korvane::Engine::GameObject>>& pictures, std::int64_t seed);
void HideAll(const std::vector<std::shared_ptr<Korvane::Engine::GameObject>>& pictures);
// The image shows the bytes and is enabled when they decode; otherwise it is disabled, so that the default
// picture under it shows. Whether it is enabled.
bool ShowPicture(Ui::RawImage* image, const Services::Dtos::Bytes& bytes);
// The Facebook name when it is shown and not empty, else the user name.
std::string DisplayName(const std::string& facebookName, bool showFacebookName, const std::string& username);
// The avatar bytes when they are shown and not empty, else none.
Services::Dtos::Bytes ShownAvatar(const Services::Dtos::User& user);

}  // namespace Korvane::Tallorin::Match::Delivery::Presentation::Pictures
