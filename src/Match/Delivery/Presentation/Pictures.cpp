/*
 * Decides which name and picture stand for a user, falling back from Facebook data to the user
 * name and to a default picture picked by a seed.
 */
#include "Match/Delivery/Presentation/Pictures.h"

#include "Foundation/Utilities/FacebookValidator.h"
#include "Foundation/Utilities/RandomEnumerable.h"

namespace Korvane::Tallorin::Match::Delivery::Presentation::Pictures {

// Null entries are allowed and skipped.
void HideAll(const std::vector<std::shared_ptr<Korvane::Engine::GameObject>>& pictures) {
    for (const auto& picture : pictures) {
        if (picture) picture->SetActive(false);
    }
}

void ShowDefaultPicture(const std::vector<std::shared_ptr<Korvane::Engine::GameObject>>& pictures, std::int64_t seed) {
    HideAll(pictures);
    if (pictures.empty()) return;
    // The picked entry may itself be null; then all pictures stay hidden.
    if (auto picked = Generic::RandomEnumerable::PickOne(pictures, seed)) picked->SetActive(true);
}

bool ShowPicture(Ui::RawImage* image, const Services::Dtos::Bytes& bytes) {
    if (!image) return false;
    bool shown = false;
    if (!bytes.empty()) {
        auto texture = std::make_shared<Ui::Texture2D>();
        shown = texture->LoadImage(bytes);
        // The texture is replaced only after a successful decode. On failure the old one stays in
        // the image, and disabling the image below is what keeps it from being seen.
        if (shown) image->SetTexture(std::move(texture));
    }
    image->SetEnabled(shown);
    return shown;
}

std::string DisplayName(const std::string& facebookName, bool showFacebookName, const std::string& username) {
    return Generic::FacebookValidator::HasFacebookNameAndShowing(facebookName, showFacebookName) ? facebookName
                                                                                                 : username;
}

// Returns a copy of the bytes, so the result does not depend on the user object's lifetime.
Services::Dtos::Bytes ShownAvatar(const Services::Dtos::User& user) {
    return Generic::FacebookValidator::HasFacebookAvatarAndShowing(user.FacebookAvatar, user.IsShowingFacebookAvatar)
               ? user.FacebookAvatar
               : Services::Dtos::Bytes();
}

}  // namespace Korvane::Tallorin::Match::Delivery::Presentation::Pictures
