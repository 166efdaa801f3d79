/*
 * Builds one callable chain from the registered taggers, for a single event key or for a purchase.
 * The rules are asked while FilterWith builds the chain, not when it runs, so a chain fits only
 * the key it was built for.
 */
#include "Analytics/TaggerExtensions.h"

namespace Korvane::Analytics::TaggerExtensions {

TagEvent FilterWith(const std::vector<std::shared_ptr<Taggers::Design::ITagEvent>>& taggers,
                    const std::string& eventKey, TagRules::IRuleSet& rules) {
    TagEvent chain = EmptyTagEvent();
    for (const auto& tagger : taggers) {
        if (rules.RulesFor(*tagger)->ShouldTag(eventKey)) chain += GetTagEvent(tagger);
    }
    return chain;
}

RevenueEvent AllEvents(const std::vector<std::shared_ptr<Taggers::Design::IRevenueEvent>>& revenueTaggers) {
    RevenueEvent chain = EmptyRevenueEvent();
    // No rules are asked here: tag rules work on event keys, and a purchase has none.
    for (const auto& tagger : revenueTaggers) chain += GetRevenueEvent(tagger);
    return chain;
}

TagEvent GetTagEvent(std::shared_ptr<Taggers::Design::ITagEvent> tagger) {
    // The handler shares ownership of the tagger, so the tagger lives at least as long as the
    // chain.
    return TagEvent([tagger = std::move(tagger)](const std::string& eventKey, const Data::Properties& properties) {
        tagger->TagEvent(eventKey, properties);
    });
}

RevenueEvent GetRevenueEvent(std::shared_ptr<Taggers::Design::IRevenueEvent> tagger) {
    return RevenueEvent(
        [tagger = std::move(tagger)](const Data::RevenueProperties& revenue) { tagger->RevenueTagEvent(revenue); });
}

}  // namespace Korvane::Analytics::TaggerExtensions
