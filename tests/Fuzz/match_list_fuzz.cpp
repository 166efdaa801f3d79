// libFuzzer target: any match list answer through its wire records and the match parser, record by record as the
// dashboard reads it. Only typed errors may come out.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Match/Domain/Services/MatchBuilder.h"
#include "MatchWalk.h"
#include "Platform/Error.h"
#include "Services/Infrastructure/Dtos/MatchesData.h"

using namespace Korvane::Tallorin::Match::Domain::Services;
using Korvane::Tallorin::Services::Infrastructure::Dtos::MatchesData;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto list = MatchesData::FromJson(std::string(reinterpret_cast<const char*>(data), size));
        for (const auto& record : list.list) {
            try {
                InspectMatch(MatchBuilder::Build(record));
            } catch (const Korvane::Error&) {
            }
        }
    } catch (const Korvane::Error&) {
    }
    return 0;
}
