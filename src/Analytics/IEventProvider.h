/*
 * Lets a tagger subscribe separately to purchases, events and user changes, so that one handling
 * only some of these registers for those alone; RegisterEverything makes all three calls.
 */
#pragma once

#include <memory>

#include "Analytics/Handlers.h"
#include "Analytics/Taggers/Design/IRevenueEvent.h"
#include "Analytics/Taggers/Design/ITagEvent.h"

namespace Korvane::Analytics {

// What a tagger registers itself with.
class IEventProvider {
public:
    virtual ~IEventProvider() = default;
    virtual void RegisterRevenueTagger(std::shared_ptr<Taggers::Design::IRevenueEvent> tagger) = 0;
    virtual void RegisterTagger(std::shared_ptr<Taggers::Design::ITagEvent> tagger) = 0;
    virtual void OnUserInfoUpdate(UserUpdateEvent listener) = 0;
};

}  // namespace Korvane::Analytics
