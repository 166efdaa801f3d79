#pragma once

#include <memory>
#include <mutex>

#include "Platform/Native/AndroidBridge.h"
#include "Platform/Native/ScriptedText.h"

namespace Korvane::Native::Android {

// The device side of the maker's device-id library: one static method, getAndroidId(), that answers the
// device's Android id, null, or fails, as scripted. A fresh device answers a valid id. The bridge records the
// calls.
class UniqueIdPlugin final : public JavaClassScript {
public:
    static constexpr const char* ClassName = "com.korvane.uniqueid.UniqueId";
    // The id a fresh device reports.
    static constexpr const char* DefaultAndroidId = "3f6c2a9e1b7d4085";

    // The plug-in defined on the device's Java side, or null when it was taken away.
    static std::shared_ptr<UniqueIdPlugin> Device();

    void Answer(ScriptedText answer);

    JavaValue CallStatic(const std::string& className, const std::string& method,
                         const std::vector<JavaValue>& arguments) override;

private:
    mutable std::mutex mutex_;
    ScriptedText answer_ = ScriptedText::Text(DefaultAndroidId);
};

}  // namespace Korvane::Native::Android
