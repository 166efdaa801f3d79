// libFuzzer target: any balance answer through the balance reader, and the same text as the store's receipt
// and mobile payload. Only typed errors may come out.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Metagame/Domain/Services/Dto/Purchase.h"
#include "Metagame/Domain/Services/Dto/Resources.h"
#include "Platform/Error.h"

namespace Dto = Korvane::Tallorin::Metagame::Domain::Services::Dto;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        Dto::Hash(Dto::UserResources::FromJson(text));
    } catch (const Korvane::Error&) {
    }
    try {
        Dto::AndroidPayload::FromJson(Dto::Receipt::FromJson(text).Payload);
    } catch (const Korvane::Error&) {
    }
    return 0;
}
