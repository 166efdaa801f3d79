#pragma once

#include <map>
#include <string>

#include "Authentication/Platform/Security/ISecureStorage.h"

namespace Korvane::Testing {

// Secure storage held in memory; an empty text is a value, as in the real stores.
class InMemorySecureStorage final : public Platform::Security::ISecureStorage {
public:
    Maybe<std::string> Get(const std::string& key) override {
        auto found = values.find(key);
        if (found == values.end()) return {};
        return found->second;
    }
    void Set(const std::string& key, const std::string& value) override { values[key] = value; }
    void Delete(const std::string& key) override { values.erase(key); }

    std::map<std::string, std::string> values;
};

}  // namespace Korvane::Testing
