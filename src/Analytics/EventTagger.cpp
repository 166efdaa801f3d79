/*
 * Delivers events and purchases to the registered taggers. Construction hands this object to each
 * tagger, which registers through it what it wants to receive. Events then pass the current tag
 * rules, while purchases go to the revenue taggers unfiltered. The pointer overloads only check
 * for null and forward to the reference ones.
 */
#include "Analytics/EventTagger.h"

#include <algorithm>

#include "Analytics/TagRules/DefaultRuleSet.h"
#include "Analytics/TaggerExtensions.h"
#include "Platform/Error.h"

namespace Korvane::Analytics {

std::shared_ptr<EventTagger> EventTagger::With(std::vector<std::shared_ptr<IAnalyticsTagger>> taggers) {
    return With(User::UserPropertyKeys::New(), std::move(taggers));
}

std::shared_ptr<EventTagger> EventTagger::With(std::shared_ptr<const User::IUserPropertyKeys> userPropertyKeys,
                                               std::vector<std::shared_ptr<IAnalyticsTagger>> taggers) {
    return std::make_shared<EventTagger>(std::move(userPropertyKeys), taggers);
}

EventTagger::EventTagger(std::shared_ptr<const User::IUserPropertyKeys> userPropertyKeys,
                         const std::vector<std::shared_ptr<IAnalyticsTagger>>& taggers)
    : userPropertyKeys_(std::move(userPropertyKeys)), rules_(std::make_shared<TagRules::DefaultRuleSet>()) {
    // Runs after all members are initialised, since taggers call back into this object here. The
    // keys come from the member, as the parameter has been moved from. No tagger may be null.
    for (const auto& tagger : taggers) {
        tagger->SetUserAnalyticsPropertyKeys(userPropertyKeys_);
        tagger->AddEventProvider(*this);
    }
}

void EventTagger::TagEvent(const std::string& eventKey) {
    TagEvent(eventKey, Data::Properties::Empty());
}

void EventTagger::TagEvent(const std::string& eventKey, const Data::Properties& properties) {
    // The filter is built anew for each event, so a new tagger or rule set counts from the next
    // one. The rules must not be null.
    TaggerExtensions::FilterWith(taggers_, eventKey, *rules_)(eventKey, properties);
}

void EventTagger::TagEvent(const std::string& eventKey, const Data::Properties* properties) {
    if (!properties) throw Error("Properties cannot be null");
    TagEvent(eventKey, *properties);
}

void EventTagger::TagRevenueEvent(const Data::RevenueProperties& revenueProperties) {
    TaggerExtensions::AllEvents(revenueTaggers_)(revenueProperties);
}

void EventTagger::TagRevenueEvent(const Data::RevenueProperties* revenueProperties) {
    if (!revenueProperties) throw Error("Revenue Properties cannot be null");
    TagRevenueEvent(*revenueProperties);
}

bool EventTagger::HasTagger(const Taggers::Design::ITagEvent& tagger) const {
    // Compares addresses, so an equal but separate tagger does not count.
    return std::any_of(taggers_.begin(), taggers_.end(), [&](const auto& held) { return held.get() == &tagger; });
}

bool EventTagger::HasRevenueTagger(const Taggers::Design::IRevenueEvent& tagger) const {
    return std::any_of(revenueTaggers_.begin(), revenueTaggers_.end(),
                       [&](const auto& held) { return held.get() == &tagger; });
}

void EventTagger::RegisterRevenueTagger(std::shared_ptr<Taggers::Design::IRevenueEvent> tagger) {
    revenueTaggers_.push_back(std::move(tagger));
}

void EventTagger::RegisterTagger(std::shared_ptr<Taggers::Design::ITagEvent> tagger) {
    taggers_.push_back(std::move(tagger));
}

void EventTagger::OnUserInfoUpdate(UserUpdateEvent listener) {
    // Handler's += adds the functions under new tokens, so tokens from the caller's own handler
    // cannot remove them here.
    userInfo_.OnUserInfoUpdated() += listener;
}

}  // namespace Korvane::Analytics
