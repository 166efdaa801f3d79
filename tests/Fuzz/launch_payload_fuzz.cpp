// libFuzzer target: any text as the payload of the notification that launched the application. The reader gives
// texts by key or the JSON model's typed error; anything else (a crash, a stray library exception, a sanitizer
// report) is a finding. Its texts, written back as a JSON object, must read back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Foundation/Json/JsonObject.h"
#include "Notifications/Actions/RetrieveLocalNotification.h"

using Korvane::Notifications::Actions::RetrieveLocalNotification;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const auto texts = RetrieveLocalNotification::ReadPayload(text);
        auto again = Korvane::Json::JsonObject::Create();
        std::size_t present = 0;
        for (const auto& [key, value] : texts) {
            if (value.IsAbsent()) continue;
            again.Add(key, value.Value());
            ++present;
        }
        const auto reread = RetrieveLocalNotification::ReadPayload(again.ToString());
        if (reread.size() != present) __builtin_trap();
        for (const auto& [key, value] : reread) {
            auto found = texts.find(key);
            if (found == texts.end() || found->second != value) __builtin_trap();
        }
    } catch (const Korvane::Error&) {
    }
    return 0;
}
