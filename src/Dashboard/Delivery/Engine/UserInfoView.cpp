/*
 * Writes the player's name and picture into their scene elements, skipping an element that is not
 * set.
 */
#include "Dashboard/Delivery/Engine/UserInfoView.h"

#include "Dashboard/Delivery/Engine/DisplayTexts.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

void UserInfoView::SetUserName(std::string text) {
    if (Username) Username->SetText(std::move(text));
}

void UserInfoView::SetAvatar(const Services::Dtos::Bytes& picture) {
    if (UserAvatar) DisplayTexts::ShowAvatar(*UserAvatar, picture);
}

void UserInfoView::HideAvatar() {
    // Turns off the image component alone, leaving its game object active.
    if (UserAvatar) UserAvatar->SetEnabled(false);
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
