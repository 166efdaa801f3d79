#pragma once

#include <string>

#include "Platform/Maybe.h"

namespace Korvane::Platform::Security {

// A key-value store of texts that the platform keeps protected. Every call reaches the platform's store at once;
// a failing one raises its error to the caller.
class ISecureStorage {
public:
    virtual ~ISecureStorage() = default;
    // Absent when nothing is stored under the key (an implementation may say otherwise, see each).
    virtual Maybe<std::string> Get(const std::string& key) = 0;
    virtual void Set(const std::string& key, const std::string& value) = 0;
    virtual void Delete(const std::string& key) = 0;
};

}  // namespace Korvane::Platform::Security
