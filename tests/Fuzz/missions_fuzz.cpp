// libFuzzer target: any missions answer through the quest reader (daily missions left out, the rest made quests).
// Only typed errors may come out.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Platform/Error.h"
#include "Stories/Services/EngineQuestService.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto quests = Korvane::Tallorin::Stories::Services::EngineQuestService::ReadQuests(
            std::string(reinterpret_cast<const char*>(data), size));
        (void)quests;
    } catch (const Korvane::Error&) {
    }
    return 0;
}
