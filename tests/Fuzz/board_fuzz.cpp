// libFuzzer target: any backend body through the board reader, as the board service reads it. The first byte
// picks the board language. Only typed errors may come out.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Game/Domain/BoardBuilder.h"
#include "Game/Domain/BoardData.h"
#include "Game/Domain/LanguageDistributions.h"
#include "Platform/Error.h"

using namespace Korvane::Tallorin::Game::Domain;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char* const languages[] = {"en", "es", "de", "fr", "it", "pt", "ca", "eu", "sv", "no", "xx"};
    if (size == 0) return 0;
    const char* language = languages[data[0] % (sizeof languages / sizeof languages[0])];
    std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        auto record = BoardData::FromJson(LanguageDistributions::ReplaceSpecialCharacters(body));
        auto board = BoardBuilder::CreateBoard(record, LanguageDistributions::GetForLanguage(language), 4);
        for (const auto& letter : board.BoardLetters()) board.Adjacents(letter);
    } catch (const Korvane::Error&) {
    }
    return 0;
}
