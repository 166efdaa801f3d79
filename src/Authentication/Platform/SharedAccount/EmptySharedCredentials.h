#pragma once

#include "Authentication/Platform/SharedAccount/SharedCredentials.h"

namespace Korvane::Credentials {

// No shared account: both loads answer absent. It remembers that one was asked.
class EmptySharedCredentials final : public SharedCredentials {
public:
    Maybe<std::string> LoadEmail() override {
        loadWasCalled_ = true;
        return {};
    }
    Maybe<std::string> LoadInstallationId() override {
        loadWasCalled_ = true;
        return {};
    }
    bool LoadWasCalled() const { return loadWasCalled_; }

private:
    bool loadWasCalled_ = false;
};

}  // namespace Korvane::Credentials
