// libFuzzer target: any round board answer through the match's board parse; the first byte picks the board
// language. Only typed errors may come out.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Match/Domain/Services/Dtos/TurnBuilder.h"
#include "Platform/Error.h"

using namespace Korvane::Tallorin::Match::Domain::Services::Dtos;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static constexpr std::string_view languages[] = {"en", "de", "es", "QU", "xx"};
    const std::string_view language = languages[data[0] % std::size(languages)];
    try {
        const auto board =
            TurnBuilder::ParseRoundBoard(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), language);
        for (const auto& letter : board->BoardLetters().Cells()) (void)letter.ScoreValue();
    } catch (const Korvane::Error&) {
    }
    return 0;
}
