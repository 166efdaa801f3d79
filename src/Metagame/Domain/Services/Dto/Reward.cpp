/*
 * Reads the daily reward's two answers, a claim and the time to the next one, and maps a reward's
 * resource id to its type. A claim's three members are objects themselves, so each goes through
 * ReadReward; the type is worked out later, from the stored id, when asked for.
 */
#include "Metagame/Domain/Services/Dto/Reward.h"

#include "Services/Infrastructure/AnswerReading.h"

namespace Korvane::Tallorin::Metagame::Domain::Services::Dto {

namespace {
namespace Reading = Tallorin::Services::Infrastructure::AnswerReading;

Reward ReadReward(const Json::Node& node) {
    return Reading::ReadRecord<Reward>(node, "Reward", Json::Field("resource", &Reward::resource),
                                       Json::Field("amount", &Reward::amount));
}
}  // namespace

ResourceType Reward::ToRewardType(std::string_view resource) {
    // Letter case counts, so "Mark Word" gives coins, as does the empty id of a reward the answer
    // left out.
    if (resource == "mark word") return ResourceType::MarkWord;
    if (resource == "double score") return ResourceType::DoubleScore;
    if (resource == "suggest words") return ResourceType::SuggestWords;
    if (resource == "time freeze") return ResourceType::TimeFreeze;
    if (resource == "grant words") return ResourceType::GrantWords;
    return ResourceType::Coins;
}

ClaimedReward ClaimedReward::FromJson(std::string_view body) {
    // Held in a variable because the loop's iterators point into it.
    const auto document = Json::ParseNode(body);
    Reading::RequireObject(document, "ClaimedReward");
    ClaimedReward claimed;
    if (document.is_null()) return claimed;
    for (auto member = document.begin(); member != document.end(); ++member) {
        // Keys that differ only in letter case all match, and the last one visited wins.
        if (Reading::SameName(member.key(), "awarded")) claimed.awarded = ReadReward(member.value());
        if (Reading::SameName(member.key(), "firstNotAwarded")) claimed.firstNotAwarded = ReadReward(member.value());
        if (Reading::SameName(member.key(), "secondNotAwarded")) claimed.secondNotAwarded = ReadReward(member.value());
    }
    return claimed;
}

NextRewardTime NextRewardTime::FromJson(std::string_view body) {
    return Reading::ReadRecord<NextRewardTime>(Json::ParseNode(body), "NextRewardTime",
                                               Json::Field("nextReward", &NextRewardTime::nextReward));
}

}  // namespace Korvane::Tallorin::Metagame::Domain::Services::Dto
