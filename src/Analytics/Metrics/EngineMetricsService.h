#pragma once

#include <memory>
#include <string>

#include "Analytics/EventTagger.h"
#include "Analytics/MetricsService.h"
#include "Services/AccountService.h"
#include "Services/CredentialsService.h"

namespace Korvane::Generic::Metrics {

// The metrics service of the game: one event tagger over the product-analytics tagger and the attribution
// tagger (and the console's, on request). Before every event it copies the stored user's id and account facts
// into the taggers' user info, so that every event carries them up to date. A tagger whose key is empty is
// left out, with one console line; the other still gets every event.
class EngineMetricsService final : public MetricsService {
public:
    EngineMetricsService(const std::string& amplitudeKey, const std::string& appsFlyerKey, const std::string& iOSAppId,
                         bool withLogTagger, std::shared_ptr<Tallorin::Services::CredentialsService> credentials,
                         std::shared_ptr<Tallorin::Services::AccountService> account);

    void PublishMetric(const std::string& key) override;
    void PublishMetric(const std::string& key, const Analytics::Data::Properties& properties) override;

    // The entries whose value is not none, in their order.
    static Analytics::Data::Properties FilterNullProperties(const Analytics::Data::Properties& properties);

    // The user info the taggers were last given.
    const Analytics::User::UserInfo& UserInfo() const { return eventTagger_->UserInfo(); }

private:
    // Without a stored user nothing changes: the last id and properties stay.
    void RefreshUser();

    std::shared_ptr<Analytics::EventTagger> eventTagger_;
    bool withLogTagger_;
    std::shared_ptr<Tallorin::Services::CredentialsService> credentials_;
    std::shared_ptr<Tallorin::Services::AccountService> account_;
};

}  // namespace Korvane::Generic::Metrics
