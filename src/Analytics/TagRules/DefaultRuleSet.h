#pragma once

#include <map>
#include <memory>
#include <string>

#include "Analytics/TagRules/IRuleSet.h"

namespace Korvane::Analytics::TagRules {

// Rules kept by tagger id. A tagger without an entry gets a new empty set, which accepts everything.
class DefaultRuleSet final : public IRuleSet {
public:
    std::shared_ptr<TagRules> RulesFor(const Taggers::Design::ITagEvent& tagger) override;
    void AddRule(std::shared_ptr<ITagRule> rule, const Taggers::Design::ITagEvent& tagger) override;

private:
    std::map<std::string, std::shared_ptr<TagRules>, std::less<>> rules_;
};

}  // namespace Korvane::Analytics::TagRules
