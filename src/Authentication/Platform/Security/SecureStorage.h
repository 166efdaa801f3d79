#pragma once

#include <memory>
#include <string>

#include "Authentication/Platform/Security/ISecureStorage.h"
#include "Authentication/Platform/Security/SecureStorageFactory.h"

namespace Korvane::Platform::Security {

// The secure storage the account's secrets are kept in. Get answers the empty text for a stored empty text, and
// absent only for a key that holds nothing, so that a saved empty secret reads back as saved.
class SecureStorage final : public ISecureStorage {
public:
    SecureStorage() : SecureStorage(SecureStorageFactory::Get()) {}
    explicit SecureStorage(std::shared_ptr<ISecureStorage> storage) : storage_(std::move(storage)) {}

    Maybe<std::string> Get(const std::string& key) override { return storage_->Get(key); }
    void Set(const std::string& key, const std::string& value) override { storage_->Set(key, value); }
    void Delete(const std::string& key) override { storage_->Delete(key); }

private:
    std::shared_ptr<ISecureStorage> storage_;
};

}  // namespace Korvane::Platform::Security
