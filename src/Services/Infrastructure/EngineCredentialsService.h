#pragma once

#include <memory>
#include <string>

#include "Authentication/Platform/Security/ISecureStorage.h"
#include "Platform/Storage/Preferences.h"
#include "Services/CredentialsService.h"
#include "Services/Infrastructure/UserKeys.h"

namespace Korvane::Tallorin::Services::Infrastructure {

// The stored credentials: the session and the two tokens in the secure storage, every other field in the
// preference store, under the keys of UserKeys. Flags are written "True" or "False" and read in any case; dates
// in the fixed form "MM/dd/yyyy HH:mm:ss", whatever the device's locale. A stored value that is not in the form
// this class writes makes the credentials absent (and an unreadable id fails UserId as a missing one does).
// A failing secure storage raises its error to the caller.
class EngineCredentialsService final : public CredentialsService {
public:
    EngineCredentialsService(std::string prefix, std::shared_ptr<Storage::Preferences> preferences,
                             std::shared_ptr<Korvane::Platform::Security::ISecureStorage> secureStorage);

    std::int64_t UserId() override;
    Maybe<Services::Dtos::User> Credentials() override;
    void Clear() override;
    void Save(const Services::Dtos::User& user) override;
    void SetCredentialsHasPassword() override;
    void SetNotificationId(const std::string& notificationId) override;
    std::string GetNotificationId() override;
    bool HasNotificationId() override;
    std::string GetRefreshToken() override;
    void SetJwtToken(const std::string& token) override;
    void SetRefreshToken(const std::string& token) override;

    const UserKeys& Keys() const { return keys_; }

private:
    Maybe<std::string> Stored(const std::string& key) const;

    UserKeys keys_;
    std::shared_ptr<Storage::Preferences> preferences_;
    std::shared_ptr<Korvane::Platform::Security::ISecureStorage> secureStorage_;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure
