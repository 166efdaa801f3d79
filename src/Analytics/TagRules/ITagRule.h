#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Korvane::Analytics::TagRules {

// The event keys a rule names; a list may be shared with whoever built the rule.
using TagList = std::shared_ptr<std::vector<std::string>>;

// Decides whether one tagger receives an event.
class ITagRule {
public:
    virtual ~ITagRule() = default;
    // Null for a rule that names no keys.
    virtual const TagList& Tags() const = 0;
    virtual void SetTags(TagList tags) = 0;
    virtual bool ShouldTag(const std::string& eventKey) const = 0;
};

}  // namespace Korvane::Analytics::TagRules
