#pragma once

#include <memory>
#include <string>

#include "Analytics/IEventProvider.h"
#include "Analytics/Taggers/Design/IUserUpdateEvent.h"
#include "Analytics/User/UserPropertyKeys.h"

namespace Korvane::Analytics {

// One outside analytics service as the event tagger sees it at construction: it takes the user property keys,
// then registers what it receives with the provider.
class IAnalyticsTagger {
public:
    virtual ~IAnalyticsTagger() = default;
    virtual std::string Id() const = 0;
    virtual void SetUserAnalyticsPropertyKeys(std::shared_ptr<const User::IUserPropertyKeys> keys) = 0;
    virtual void AddEventProvider(IEventProvider& provider) = 0;
};

// The usual answer of a tagger that receives everything to AddEventProvider: it registers as a revenue tagger,
// then as an event tagger, then listens to the user info.
template <class Tagger>
void RegisterEverything(IEventProvider& provider, const std::shared_ptr<Tagger>& tagger) {
    provider.RegisterRevenueTagger(tagger);
    provider.RegisterTagger(tagger);
    provider.OnUserInfoUpdate(UserUpdateEvent([tagger](const User::UserInfo& info) { tagger->UpdateUserInfo(info); }));
}

}  // namespace Korvane::Analytics
