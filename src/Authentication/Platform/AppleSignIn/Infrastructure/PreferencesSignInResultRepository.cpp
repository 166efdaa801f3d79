/*
 * Keeps one user id under a fixed key in the preference store, where storing overwrites the
 * previous id.
 */
#include "Authentication/Platform/AppleSignIn/Infrastructure/PreferencesSignInResultRepository.h"

namespace Korvane::AppleSignIn::Infrastructure {

void PreferencesSignInResultRepository::Store(const std::string& userId) {
    preferences_->SetString(Key, userId);
    preferences_->Save();
}

Maybe<std::string> PreferencesSignInResultRepository::Get() {
    std::string userId = preferences_->GetString(Key);
    // An empty text counts as no id, so callers need to test only for absence.
    if (userId.empty()) return {};
    return userId;
}

void PreferencesSignInResultRepository::Clear() {
    preferences_->DeleteKey(Key);
}

}  // namespace Korvane::AppleSignIn::Infrastructure
