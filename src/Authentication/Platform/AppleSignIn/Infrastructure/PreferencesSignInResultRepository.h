#pragma once

#include <memory>
#include <string>

#include "Authentication/Platform/AppleSignIn/Core/Repositories/SignInResultRepository.h"
#include "Platform/Storage/Preferences.h"

namespace Korvane::AppleSignIn::Infrastructure {

// The last signed-in Apple user id in the preference store. A store is saved at once; a clear is not forced to
// disk.
class PreferencesSignInResultRepository final : public Core::Repositories::SignInResultRepository {
public:
    // The repository interface's namespace and name, then ".UserId", with no separator between the first two.
    static constexpr const char* Key = "Korvane.AppleSignIn.Core.RepositoriesSignInResultRepository.UserId";

    explicit PreferencesSignInResultRepository(std::shared_ptr<Storage::Preferences> preferences)
        : preferences_(std::move(preferences)) {}

    void Store(const std::string& userId) override;
    Maybe<std::string> Get() override;
    void Clear() override;

private:
    std::shared_ptr<Storage::Preferences> preferences_;
};

}  // namespace Korvane::AppleSignIn::Infrastructure
