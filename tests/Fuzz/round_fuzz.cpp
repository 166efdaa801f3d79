// libFuzzer target: any round answer through the round parser; the first byte is the round number. Only typed
// errors may come out.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Match/Domain/Services/RoundBuilder.h"
#include "Platform/Error.h"

using namespace Korvane::Tallorin::Match::Domain::Services;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const Korvane::Web::Client::HttpWebResponse response(
        200, std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    try {
        const auto round = RoundBuilder::Build(response, data[0]);
        for (const auto& word : round.PlayerWords) ToString(word);
    } catch (const Korvane::Error&) {
    }
    return 0;
}
