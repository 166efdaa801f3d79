#pragma once

#include <string>

#include "Platform/Maybe.h"

namespace Korvane::Storage {

// Named texts shared with the maker's other apps on the device. The game only loads.
class SharedStorage {
public:
    virtual ~SharedStorage() = default;
    virtual Maybe<std::string> Load(const std::string& key) = 0;
    virtual void Save(const std::string& key, const std::string& value) = 0;
};

}  // namespace Korvane::Storage
