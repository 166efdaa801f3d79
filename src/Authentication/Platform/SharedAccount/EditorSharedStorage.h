#pragma once

#include <map>

#include "Authentication/Platform/SharedAccount/SharedStorage.h"

namespace Korvane::Storage {

// Shared texts kept in memory for one run: a load finds what a save of the same run stored under the key.
class EditorSharedStorage final : public SharedStorage {
public:
    Maybe<std::string> Load(const std::string& key) override {
        auto found = texts_.find(key);
        if (found == texts_.end()) return {};
        return found->second;
    }
    void Save(const std::string& key, const std::string& value) override { texts_[key] = value; }

private:
    std::map<std::string, std::string> texts_;
};

}  // namespace Korvane::Storage
