#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "Platform/Maybe.h"
#include "Platform/Native/AndroidBridge.h"

namespace Korvane::Native::Android {

// The device side of the open-source key-value library that keeps its pairs encrypted with a key of the
// Android keystore, as its entry object for the engine offers it: objects made with the current activity,
// with get(key) (the text, or null), set(key, value) (true once kept) and delete(key). A method can be scripted
// to fail. Every object shares one store, as the library's does on a device.
class SecureStoragePlugin final : public JavaClassScript {
public:
    static constexpr const char* ClassName = "org.keystorekv.engine.SecureKeyValueStore";

    static std::shared_ptr<SecureStoragePlugin> Device();

    // What the device keeps, by key.
    std::map<std::string, std::string> Stored() const;
    // Every later call of the method fails with the message.
    void Fail(const std::string& method, std::string message);

    void Construct(JavaObject& object, const std::vector<JavaValue>& arguments) override;
    JavaValue Call(JavaObject& object, const std::string& method, const std::vector<JavaValue>& arguments) override;

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::string> stored_;
    std::map<std::string, std::string> failures_;
    std::set<std::uint64_t> objects_;
};

}  // namespace Korvane::Native::Android
