// libFuzzer target: any claim and next-reward-time answer through the daily reward's readers and the time-span
// parser. Only typed errors may come out.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Metagame/Domain/Services/Dto/Reward.h"
#include "Metagame/Infrastructure/RewardTimeText.h"
#include "Platform/Error.h"

namespace Dto = Korvane::Tallorin::Metagame::Domain::Services::Dto;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        Dto::ClaimedReward::FromJson(text).awarded.ResourceType();
    } catch (const Korvane::Error&) {
    }
    try {
        Korvane::Tallorin::Metagame::Infrastructure::ParseRewardTime(Dto::NextRewardTime::FromJson(text).nextReward);
    } catch (const Korvane::Error&) {
    }
    try {
        Korvane::Tallorin::Metagame::Infrastructure::ParseRewardTime(text);
    } catch (const Korvane::Error&) {
    }
    return 0;
}
