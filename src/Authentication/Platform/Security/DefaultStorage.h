#pragma once

#include <memory>

#include "Authentication/Platform/Security/ISecureStorage.h"
#include "Platform/Storage/Preferences.h"

namespace Korvane::Platform::Security {

// Text preferences of the engine's preference store, unprotected. Get answers the empty text for a missing key.
class DefaultStorage final : public ISecureStorage {
public:
    explicit DefaultStorage(std::shared_ptr<Storage::Preferences> preferences) : preferences_(std::move(preferences)) {}

    Maybe<std::string> Get(const std::string& key) override { return preferences_->GetString(key); }
    void Set(const std::string& key, const std::string& value) override { preferences_->SetString(key, value); }
    void Delete(const std::string& key) override { preferences_->DeleteKey(key); }

private:
    std::shared_ptr<Storage::Preferences> preferences_;
};

}  // namespace Korvane::Platform::Security
