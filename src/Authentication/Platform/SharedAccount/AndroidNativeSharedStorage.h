#pragma once

#include <string>

#include "Platform/Maybe.h"

// The maker's Android shared-account library, its static methods called with the current activity first. A call
// that fails on the Java side raises that failure (the class is released either way); null answers are absent.
namespace Korvane::Storage::AndroidNativeSharedStorage {

Maybe<std::string> LoadEmail();
Maybe<std::string> Load(const std::string& key);
void Save(const std::string& key, const std::string& value);

}  // namespace Korvane::Storage::AndroidNativeSharedStorage
