#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Analytics/TagRules/ITagRule.h"

namespace Korvane::Analytics::TagRules {

// The rules of one tagger: an event passes when every rule accepts it (so always, with no rules).
class TagRules {
public:
    static std::shared_ptr<TagRules> With(std::vector<std::shared_ptr<ITagRule>> rules);
    static std::shared_ptr<TagRules> None() { return std::make_shared<TagRules>(); }

    // Appends the rule unless this very rule is already held.
    void Add(std::shared_ptr<ITagRule> rule);
    bool ShouldTag(const std::string& eventKey) const;
    const std::vector<std::shared_ptr<ITagRule>>& Rules() const { return rules_; }

private:
    std::vector<std::shared_ptr<ITagRule>> rules_;
};

}  // namespace Korvane::Analytics::TagRules
