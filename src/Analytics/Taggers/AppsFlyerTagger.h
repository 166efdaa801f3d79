#pragma once

#include <memory>
#include <string>

#include "Analytics/Taggers/Tagger.h"
#include "Platform/Native/AttributionSdk.h"

namespace Korvane::Analytics::Taggers {

// Drives the install-attribution SDK through its static calls: events with their values as text, purchases as
// "af_purchase", and the customer's user id (the user properties are not sent).
class AppsFlyerTagger final : public Tagger {
public:
    static constexpr const char* TaggerId = "appsflyer";
    static constexpr const char* PurchaseEvent = "af_purchase";

    // Sets the debug flag, initialises the SDK with the key, the store's app id and the listener, and starts it.
    AppsFlyerTagger(const std::string& devKey, const std::string& appleAppConnectId,
                    std::shared_ptr<Native::AttributionSdk::MessageListener> nativeMessageListener, bool debugMode);
    // The same without a listener.
    AppsFlyerTagger(const std::string& devKey, const std::string& appleAppConnectId, bool debugMode);

    std::string Id() const override { return TaggerId; }
    void SetUserAnalyticsPropertyKeys(std::shared_ptr<const User::IUserPropertyKeys> keys) override {
        keys_ = std::move(keys);
    }
    // Every value as its text; a value of none as the empty text.
    void TagEvent(const std::string& eventKey, const Data::Properties& properties) override;
    // "af_content_id", "af_revenue" (the price with a point, whatever the locale) and "af_quantity".
    void RevenueTagEvent(const Data::RevenueProperties& revenue) override;
    void UpdateUserInfo(const User::UserInfo& userInfo) override;

    const std::shared_ptr<const User::IUserPropertyKeys>& Keys() const { return keys_; }

private:
    std::shared_ptr<const User::IUserPropertyKeys> keys_;
};

}  // namespace Korvane::Analytics::Taggers
