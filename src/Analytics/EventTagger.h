#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Analytics/Data/Properties.h"
#include "Analytics/Data/RevenueProperties.h"
#include "Analytics/IAnalyticsTagger.h"
#include "Analytics/IEventProvider.h"
#include "Analytics/TagRules/IRuleSet.h"
#include "Analytics/User/UserInfo.h"
#include "Analytics/User/UserPropertyKeys.h"

namespace Korvane::Analytics {

// Fans each event out to the registered taggers that its tag rules let through, each purchase to every revenue
// tagger, and every change of the user's id and properties to the user-info listeners. Taggers register
// themselves at construction, in the order given; that order is the order of every delivery.
class EventTagger final : public IEventProvider {
public:
    static std::shared_ptr<EventTagger> With(std::vector<std::shared_ptr<IAnalyticsTagger>> taggers);
    static std::shared_ptr<EventTagger> With(std::shared_ptr<const User::IUserPropertyKeys> userPropertyKeys,
                                             std::vector<std::shared_ptr<IAnalyticsTagger>> taggers);

    // Each tagger takes the keys, then registers what it receives (AddEventProvider), in array order.
    EventTagger(std::shared_ptr<const User::IUserPropertyKeys> userPropertyKeys,
                const std::vector<std::shared_ptr<IAnalyticsTagger>>& taggers);
    EventTagger(const EventTagger&) = delete;
    EventTagger& operator=(const EventTagger&) = delete;

    // The event with a new empty bag.
    void TagEvent(const std::string& eventKey);
    // Every accepted tagger receives this very bag; a tagger that throws stops the rest, and the error reaches
    // the caller.
    void TagEvent(const std::string& eventKey, const Data::Properties& properties);
    // A null bag fails with "Properties cannot be null" before any tagger runs.
    void TagEvent(const std::string& eventKey, const Data::Properties* properties);
    void TagRevenueEvent(const Data::RevenueProperties& revenueProperties);
    // A null record fails with "Revenue Properties cannot be null" before any tagger runs.
    void TagRevenueEvent(const Data::RevenueProperties* revenueProperties);

    void SetUserId(std::string id) { userInfo_.SetUserId(std::move(id)); }
    void SetUserProperty(const std::string& key, Data::PropertyValue value) {
        userInfo_.UpdateProperty(key, std::move(value));
    }
    void SetUserProperties(const Data::Properties& properties) { userInfo_.UpdateProperties(properties); }
    const std::string& UserId() const { return userInfo_.Id(); }
    const std::shared_ptr<const User::IUserPropertyKeys>& GetUserPropertyKeys() const { return userPropertyKeys_; }

    User::UserInfo& UserInfo() { return userInfo_; }
    const User::UserInfo& UserInfo() const { return userInfo_; }
    void SetUserInfo(User::UserInfo userInfo) { userInfo_ = std::move(userInfo); }
    const std::shared_ptr<TagRules::IRuleSet>& Rules() const { return rules_; }
    void SetRules(std::shared_ptr<TagRules::IRuleSet> rules) { rules_ = std::move(rules); }

    // Whether that very object is registered.
    bool HasTagger(const Taggers::Design::ITagEvent& tagger) const;
    bool HasRevenueTagger(const Taggers::Design::IRevenueEvent& tagger) const;

    // ---- IEventProvider: the lists only grow, and a tagger may be registered more than once ------------
    void RegisterRevenueTagger(std::shared_ptr<Taggers::Design::IRevenueEvent> tagger) override;
    void RegisterTagger(std::shared_ptr<Taggers::Design::ITagEvent> tagger) override;
    void OnUserInfoUpdate(UserUpdateEvent listener) override;

private:
    std::vector<std::shared_ptr<Taggers::Design::ITagEvent>> taggers_;
    std::vector<std::shared_ptr<Taggers::Design::IRevenueEvent>> revenueTaggers_;
    User::UserInfo userInfo_;
    std::shared_ptr<const User::IUserPropertyKeys> userPropertyKeys_;
    std::shared_ptr<TagRules::IRuleSet> rules_;
};

}  // namespace Korvane::Analytics
