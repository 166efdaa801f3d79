// libFuzzer target: any match answer through both forms of the match parser, and what the lists ask of a match.
// Only typed errors may come out.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Match/Domain/Services/MatchBuilder.h"
#include "MatchWalk.h"
#include "Platform/Error.h"

using namespace Korvane::Tallorin::Match::Domain::Services;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Korvane::Web::Client::HttpWebResponse response(200, std::string(reinterpret_cast<const char*>(data), size));
    try {
        InspectMatch(MatchBuilder::Build(response));
    } catch (const Korvane::Error&) {
    }
    try {
        InspectMatch(MatchBuilder::BuildWithRandomOpponent(response));
    } catch (const Korvane::Error&) {
    }
    return 0;
}
