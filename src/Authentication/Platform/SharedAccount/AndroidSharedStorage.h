/*
 * Adapts the library's free functions to the SharedStorage interface; it has no state, and absent
 * answers and raised failures pass through to the caller unchanged.
 */
#pragma once

#include "Authentication/Platform/SharedAccount/AndroidNativeSharedStorage.h"
#include "Authentication/Platform/SharedAccount/SharedStorage.h"

namespace Korvane::Storage {

// The shared texts of the maker's Android library.
class AndroidSharedStorage final : public SharedStorage {
public:
    Maybe<std::string> Load(const std::string& key) override { return AndroidNativeSharedStorage::Load(key); }
    void Save(const std::string& key, const std::string& value) override {
        AndroidNativeSharedStorage::Save(key, value);
    }
};

}  // namespace Korvane::Storage
