#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Analytics/TagRules/ITagRule.h"

namespace Korvane::Analytics::TagRules {

// A rule over a list of keys; a list that is null names no keys.
class ListedRule : public ITagRule {
public:
    const TagList& Tags() const override { return tags_; }
    void SetTags(TagList tags) override { tags_ = std::move(tags); }

protected:
    explicit ListedRule(TagList tags) : tags_(std::move(tags)) {}
    bool Names(const std::string& eventKey) const;

private:
    TagList tags_;
};

// Accepts the events whose key it names.
class AcceptRule : public ListedRule {
public:
    // Keeps the given list itself: later changes to it change the rule.
    explicit AcceptRule(TagList tags) : ListedRule(std::move(tags)) {}
    bool ShouldTag(const std::string& eventKey) const override { return Names(eventKey); }
};

// Accepts the events whose key is one of the given keys.
class AcceptOnly final : public AcceptRule {
public:
    template <class... Keys>
    explicit AcceptOnly(Keys&&... keys)
        : AcceptRule(std::make_shared<std::vector<std::string>>(
              std::vector<std::string>{std::string(std::forward<Keys>(keys))...})) {}
};

// Accepts every event whose key is not one of the given keys.
class RejectOnly final : public ListedRule {
public:
    template <class... Keys>
    explicit RejectOnly(Keys&&... keys)
        : ListedRule(std::make_shared<std::vector<std::string>>(
              std::vector<std::string>{std::string(std::forward<Keys>(keys))...})) {}
    bool ShouldTag(const std::string& eventKey) const override { return !Names(eventKey); }
};

// Accepts what its predicate accepts; it names no keys.
class CustomRule final : public ListedRule {
public:
    using Predicate = std::function<bool(const std::string& eventKey)>;
    explicit CustomRule(Predicate shouldTagEvent) : ListedRule(nullptr), ShouldTagEvent(std::move(shouldTagEvent)) {}
    bool ShouldTag(const std::string& eventKey) const override { return ShouldTagEvent && ShouldTagEvent(eventKey); }

    Predicate ShouldTagEvent;
};

}  // namespace Korvane::Analytics::TagRules
