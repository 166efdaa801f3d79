/*
 * Decides which event keys a tagger receives, by finding its rule collection through the tagger's
 * id and asking each rule in turn.
 */
#include "Analytics/TagRules/TagRules.h"

#include <algorithm>

#include "Analytics/TagRules/DefaultRuleSet.h"
#include "Analytics/TagRules/Rules.h"

namespace Korvane::Analytics::TagRules {

bool ListedRule::Names(const std::string& eventKey) const {
    return tags_ && std::find(tags_->begin(), tags_->end(), eventKey) != tags_->end();
}

std::shared_ptr<TagRules> TagRules::With(std::vector<std::shared_ptr<ITagRule>> rules) {
    auto wrapped = std::make_shared<TagRules>();
    wrapped->rules_ = std::move(rules);
    return wrapped;
}

void TagRules::Add(std::shared_ptr<ITagRule> rule) {
    // Compares pointers, not contents: two separate rules naming the same keys are both kept.
    if (std::find(rules_.begin(), rules_.end(), rule) == rules_.end()) rules_.push_back(std::move(rule));
}

bool TagRules::ShouldTag(const std::string& eventKey) const {
    // One refusal is enough: AcceptOnly("a", "b") with RejectOnly("b") passes only "a". A null
    // rule counts as accepting.
    return std::all_of(rules_.begin(), rules_.end(),
                       [&](const std::shared_ptr<ITagRule>& rule) { return !rule || rule->ShouldTag(eventKey); });
}

std::shared_ptr<TagRules> DefaultRuleSet::RulesFor(const Taggers::Design::ITagEvent& tagger) {
    auto found = rules_.find(tagger.Id());
    // The empty set for an unknown tagger is not stored, so rules added to it are not seen by the
    // next call; AddRule stores them.
    return found == rules_.end() ? TagRules::None() : found->second;
}

void DefaultRuleSet::AddRule(std::shared_ptr<ITagRule> rule, const Taggers::Design::ITagEvent& tagger) {
    auto& rules = rules_[tagger.Id()];
    if (!rules) rules = TagRules::None();
    rules->Add(std::move(rule));
}

}  // namespace Korvane::Analytics::TagRules
