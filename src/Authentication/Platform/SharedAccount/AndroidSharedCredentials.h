/*
 * Answers the two account questions from the Android library by different routes: the e-mail has a
 * library call of its own, while the installation id is an ordinary shared text under a fixed key.
 */
#pragma once

#include "Authentication/Platform/SharedAccount/AndroidNativeSharedStorage.h"
#include "Authentication/Platform/SharedAccount/AndroidSharedStorage.h"
#include "Authentication/Platform/SharedAccount/SharedCredentials.h"

namespace Korvane::Credentials {

// The shared account of the maker's Android library.
class AndroidSharedCredentials final : public SharedCredentials {
public:
    // An id saved under another key would not be found.
    static constexpr const char* InstallationIdKey = "zefyrinola_installation_id_key";

    Maybe<std::string> LoadEmail() override { return Storage::AndroidNativeSharedStorage::LoadEmail(); }
    Maybe<std::string> LoadInstallationId() override { return storage_.Load(InstallationIdKey); }

private:
    Storage::AndroidSharedStorage storage_;
};

}  // namespace Korvane::Credentials
