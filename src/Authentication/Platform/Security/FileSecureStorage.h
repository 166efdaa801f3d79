#pragma once

#include <filesystem>
#include <memory>

#include "Authentication/Platform/Security/ISecureStorage.h"
#include "Platform/Storage/SecureStore.h"

namespace Korvane::Platform::Security {

// The desktop's secure storage: the secure store file of the data directory (Storage::SecureStore), opened at the
// first call, so that a folder or file that cannot be opened fails that call (and is tried again at the next).
class FileSecureStorage final : public ISecureStorage {
public:
    explicit FileSecureStorage(std::filesystem::path directory) : directory_(std::move(directory)) {}

    Maybe<std::string> Get(const std::string& key) override { return Store().Get(key); }
    void Set(const std::string& key, const std::string& value) override { Store().Set(key, value); }
    void Delete(const std::string& key) override { Store().Delete(key); }

    const std::filesystem::path& Directory() const { return directory_; }

private:
    Storage::SecureStore& Store() {
        if (!store_) store_ = std::make_unique<Storage::SecureStore>(directory_);
        return *store_;
    }

    std::filesystem::path directory_;
    std::unique_ptr<Storage::SecureStore> store_;
};

}  // namespace Korvane::Platform::Security
