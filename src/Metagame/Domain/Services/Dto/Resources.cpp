/*
 * Reads a balance from the backend's JSON, hashes it, and turns power-up counts into the body that
 * reports their use. Nothing is kept between calls.
 */
#include "Metagame/Domain/Services/Dto/Resources.h"

#include "Services/Infrastructure/AnswerReading.h"

namespace Korvane::Tallorin::Metagame::Domain::Services::Dto {

namespace Reading = Tallorin::Services::Infrastructure::AnswerReading;

UserResources UserResources::FromJson(std::string_view body) {
    using R = UserResources;
    return Reading::ReadRecord<R>(Json::ParseNode(body), "UserResources", Json::Field("Coins", &R::Coins),
                                  Json::Field("MarkWord", &R::MarkWord), Json::Field("DoubleScore", &R::DoubleScore),
                                  Json::Field("SuggestWords", &R::SuggestWords),
                                  Json::Field("GrantWords", &R::GrantWords), Json::Field("TimeFreeze", &R::TimeFreeze));
}

std::size_t Hash(const UserResources& r) {
    auto hash = static_cast<std::int32_t>(r.Coins);
    for (std::int32_t member : {r.MarkWord, r.DoubleScore, r.SuggestWords, r.GrantWords, r.TimeFreeze}) {
        // Unsigned multiplication wraps where a signed one would overflow, which is undefined.
        // Coins 2 and MarkWord 3 give 2 * 397 = 794, then 794 ^ 3 = 793.
        hash = static_cast<std::int32_t>(static_cast<std::uint32_t>(hash) * 397u) ^ member;
    }
    // Without the unsigned step a negative hash would be sign-extended in a 64-bit size_t.
    return static_cast<std::size_t>(static_cast<std::uint32_t>(hash));
}

ConsumedPowerUps ConsumedPowerUpsExtensions::ToConsumedPowerUps(const PowerUpAmounts& counts) {
    ConsumedPowerUps body;
    body.powerUps.reserve(counts.size());
    // Kinds with a count of 0 get an entry too.
    for (const auto& [kind, count] : counts) body.powerUps.push_back({PowerUpExtensions::GetId(kind), count});
    return body;
}

}  // namespace Korvane::Tallorin::Metagame::Domain::Services::Dto
