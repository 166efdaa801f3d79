/*
 * Looks up and extends the rules of a given tagger; RulesFor must not return null, because
 * FilterWith calls ShouldTag on its result directly.
 */
#pragma once

#include <memory>

#include "Analytics/TagRules/TagRules.h"
#include "Analytics/Taggers/Design/ITagEvent.h"

namespace Korvane::Analytics::TagRules {

// The tag rules of every tagger.
class IRuleSet {
public:
    virtual ~IRuleSet() = default;
    virtual std::shared_ptr<TagRules> RulesFor(const Taggers::Design::ITagEvent& tagger) = 0;
    virtual void AddRule(std::shared_ptr<ITagRule> rule, const Taggers::Design::ITagEvent& tagger) = 0;
};

}  // namespace Korvane::Analytics::TagRules
