#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "Analytics/IAnalyticsTagger.h"
#include "Analytics/Taggers/Design/IRevenueEvent.h"
#include "Analytics/Taggers/Design/ITagEvent.h"
#include "Analytics/Taggers/Design/IUserUpdateEvent.h"

namespace Korvane::Analytics::Testing {

// What several taggers were told, in the one order it happened.
struct Journal {
    std::vector<std::string> lines;
    // The bags the taggers received, to see that they all got the same object.
    std::vector<const Data::Properties*> bags;
};

// A tagger of all four capabilities that writes "<id> <what>" lines to a shared journal.
class RecordingTagger final : public IAnalyticsTagger,
                              public Taggers::Design::ITagEvent,
                              public Taggers::Design::IRevenueEvent,
                              public Taggers::Design::IUserUpdateEvent,
                              public std::enable_shared_from_this<RecordingTagger> {
public:
    RecordingTagger(std::string id, std::shared_ptr<Journal> journal) : id_(std::move(id)), journal_(std::move(journal)) {}

    std::string Id() const override { return id_; }
    void SetUserAnalyticsPropertyKeys(std::shared_ptr<const User::IUserPropertyKeys> keys) override {
        keys_ = std::move(keys);
        Write("keys");
    }
    void AddEventProvider(IEventProvider& provider) override {
        Write("provider");
        RegisterEverything(provider, shared_from_this());
    }
    void TagEvent(const std::string& eventKey, const Data::Properties& properties) override {
        Write("event " + eventKey + " " + properties.GetLog());
        journal_->bags.push_back(&properties);
        if (failure) std::rethrow_exception(failure);
    }
    void RevenueTagEvent(const Data::RevenueProperties& revenue) override { Write("revenue " + revenue.ProductId); }
    void UpdateUserInfo(const User::UserInfo& userInfo) override {
        Write("user " + userInfo.Id() + " " + userInfo.Properties().GetLog());
    }

    const std::shared_ptr<const User::IUserPropertyKeys>& Keys() const { return keys_; }
    // Thrown by every later event.
    std::exception_ptr failure;

private:
    void Write(const std::string& line) { journal_->lines.push_back(id_ + " " + line); }

    std::string id_;
    std::shared_ptr<Journal> journal_;
    std::shared_ptr<const User::IUserPropertyKeys> keys_;
};

}  // namespace Korvane::Analytics::Testing
