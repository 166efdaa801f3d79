#pragma once

#include <memory>

#include "Analytics/IAnalyticsTagger.h"
#include "Analytics/Taggers/Design/IRevenueEvent.h"
#include "Analytics/Taggers/Design/ITagEvent.h"
#include "Analytics/Taggers/Design/IUserUpdateEvent.h"

namespace Korvane::Analytics::Taggers {

// A tagger of every capability that takes every event, every purchase and every change of the user. It must be
// owned by a shared pointer (make_shared), since it registers itself with the provider.
class Tagger : public IAnalyticsTagger,
               public Design::ITagEvent,
               public Design::IRevenueEvent,
               public Design::IUserUpdateEvent,
               public std::enable_shared_from_this<Tagger> {
public:
    // The keys are not read by default.
    void SetUserAnalyticsPropertyKeys(std::shared_ptr<const User::IUserPropertyKeys>) override {}
    void AddEventProvider(IEventProvider& provider) final { RegisterEverything(provider, shared_from_this()); }
};

}  // namespace Korvane::Analytics::Taggers
