/*
 * Picks the logo sprite for the system language and the default avatar for a user id, and exposes
 * the settings and profile presses. The avatars are game objects switched on and off, so a new
 * pick first turns all of them off.
 */
#include "Dashboard/Delivery/Engine/TopBarView.h"

#include "Dashboard/Delivery/Engine/ViewHelpers.h"
#include "Foundation/Localization/EngineApplicationLanguage.h"
#include "Foundation/Utilities/RandomEnumerable.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

namespace Language = Generic::EngineApplicationLanguage;

void TopBarView::LocalizeTopBarLogo() {
    if (!Logo) return;
    const auto code = Language::GetLanguageCodeString(Generic::CurrentSystemLanguage());
    Logo->SetSprite(code == Language::spanish ? Logo_es : code == Language::portuguese ? Logo_pt : Logo_en);
}

void TopBarView::SetDefaultAvatar(std::int64_t id) {
    ClearDefaultAvatar();
    // Checked after clearing, as there is nothing to pick from an empty list.
    if (DefaultProfileAvatar.empty()) return;
    SetActive(Generic::RandomEnumerable::PickOne(DefaultProfileAvatar, id), true);
}

void TopBarView::ClearDefaultAvatar() {
    for (const auto& avatar : DefaultProfileAvatar) SetActive(avatar, false);
}

Rx::Observable<Rx::Unit> TopBarView::OnSettings() const {
    return Clicks(Settings);
}

Rx::Observable<Rx::Unit> TopBarView::OnProfile() const {
    return Clicks(Profile);
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
