#pragma once

#include <string>

#include "Analytics/Taggers/Tagger.h"
#include "Platform/Native/ProductAnalyticsSdk.h"

namespace Korvane::Analytics::Taggers {

// Drives the product-analytics SDK's shared instance: events with their bags, the user's id and user properties,
// and purchases.
class AmplitudeTagger final : public Tagger {
public:
    static constexpr const char* TaggerId = "amplitude";

    // Turns the SDK's session events and logging on, then initialises it with the key.
    explicit AmplitudeTagger(const std::string& apiKey);

    std::string Id() const override { return TaggerId; }
    void TagEvent(const std::string& eventKey, const Data::Properties& properties) override;
    // With both the receipt and its signature the purchase goes out with them, else without either.
    void RevenueTagEvent(const Data::RevenueProperties& revenue) override;
    void UpdateUserInfo(const User::UserInfo& userInfo) override;

private:
    Native::ProductAnalyticsSdk& sdk_;
};

}  // namespace Korvane::Analytics::Taggers
