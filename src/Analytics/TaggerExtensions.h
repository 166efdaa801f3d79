#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Analytics/Handlers.h"
#include "Analytics/TagRules/IRuleSet.h"
#include "Analytics/Taggers/Design/IRevenueEvent.h"
#include "Analytics/Taggers/Design/ITagEvent.h"

// How one event or purchase is fanned out to the registered taggers.
namespace Korvane::Analytics::TaggerExtensions {

// One handler for the taggers whose rules accept the key, in their order.
TagEvent FilterWith(const std::vector<std::shared_ptr<Taggers::Design::ITagEvent>>& taggers,
                    const std::string& eventKey, TagRules::IRuleSet& rules);
// One handler for every revenue tagger, in their order.
RevenueEvent AllEvents(const std::vector<std::shared_ptr<Taggers::Design::IRevenueEvent>>& revenueTaggers);
TagEvent GetTagEvent(std::shared_ptr<Taggers::Design::ITagEvent> tagger);
RevenueEvent GetRevenueEvent(std::shared_ptr<Taggers::Design::IRevenueEvent> tagger);
inline TagEvent EmptyTagEvent() { return TagEvent(); }
inline RevenueEvent EmptyRevenueEvent() { return RevenueEvent(); }

}  // namespace Korvane::Analytics::TaggerExtensions
