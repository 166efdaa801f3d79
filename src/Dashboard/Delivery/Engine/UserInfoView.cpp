#include "Dashboard/Delivery/Engine/UserInfoView.h"

#include "Dashboard/Delivery/Engine/ViewHelpers.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

void UserInfoView::SetUserName(std::string text) {
    if (Username) Username->SetText(std::move(text));
}

void UserInfoView::SetAvatar(const Services::Dtos::Bytes& picture) {
    ShowPicture(UserAvatar, picture);
}

void UserInfoView::HideAvatar() {
    HidePicture(UserAvatar);
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
