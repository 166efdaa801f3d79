#pragma once

#include <string>
#include <string_view>

#include "Services/ServiceErrors.h"

// The quest service's errors: a quest error carries a message; the three located ones name where they were raised
// and end in the failed answer's body.
namespace Korvane::Tallorin::Stories::Services {

class QuestException : public Tallorin::Services::ServiceError {
public:
    explicit QuestException(const std::string& message) : ServiceError(message) {}
    std::string_view TypeName() const override { return "QuestException"; }
};

namespace QuestErrorPatterns {
inline constexpr std::string_view Fetch = "error fetching quest: {0}/{1} line:{2}. {3}";
inline constexpr std::string_view Complete = "error completing quest: {0}/{1} line:{2}. {3}";
inline constexpr std::string_view Claim = "error claiming quest: {0}/{1} line:{2}. {3}";
}  // namespace QuestErrorPatterns

namespace QuestErrorNames {
inline constexpr std::string_view CouldNotFetchQuests = "CouldNotFetchQuests";
inline constexpr std::string_view CouldNotCompleteQuest = "CouldNotCompleteQuest";
inline constexpr std::string_view CouldNotClaimQuest = "CouldNotClaimQuest";
}  // namespace QuestErrorNames

// A quest error of a pattern, built from (answer body, where it was raised).
template <const std::string_view& Pattern, const std::string_view& Name>
class LocatedQuestError final : public QuestException {
public:
    LocatedQuestError(std::string_view body, Tallorin::Services::CallSite site)
        : QuestException(site.Stamp(Pattern, body)), site_(std::move(site)) {}
    std::string_view TypeName() const override { return Name; }
    const Tallorin::Services::CallSite& Site() const { return site_; }

private:
    Tallorin::Services::CallSite site_;
};

using CouldNotFetchQuests = LocatedQuestError<QuestErrorPatterns::Fetch, QuestErrorNames::CouldNotFetchQuests>;
using CouldNotCompleteQuest =
    LocatedQuestError<QuestErrorPatterns::Complete, QuestErrorNames::CouldNotCompleteQuest>;
using CouldNotClaimQuest = LocatedQuestError<QuestErrorPatterns::Claim, QuestErrorNames::CouldNotClaimQuest>;

}  // namespace Korvane::Tallorin::Stories::Services
