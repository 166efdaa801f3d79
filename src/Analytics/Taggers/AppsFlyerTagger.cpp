/*
 * Sends events, purchases and the user's id to the attribution SDK through its shared device
 * object. The constructors configure and start the SDK; the other methods keep no state and fetch
 * the device object at each call. Property values are turned into text first, because the SDK's
 * map holds texts.
 */
#include "Analytics/Taggers/AppsFlyerTagger.h"

#include <iterator>

namespace Korvane::Analytics::Taggers {

namespace {

void InitializeAppsFlyer(const std::string& devKey, const std::string& appleAppConnectId,
                         std::shared_ptr<Native::AttributionSdk::MessageListener> listener, bool debugMode) {
    auto& sdk = Native::AttributionSdk::Device();
    // The order matters: debug mode is set before the SDK initialises, and the SDK starts only
    // once it has its keys and listener.
    sdk.SetIsDebug(debugMode);
    sdk.InitSdk(devKey, appleAppConnectId, std::move(listener));
    sdk.StartSdk();
}

}  // namespace

AppsFlyerTagger::AppsFlyerTagger(const std::string& devKey, const std::string& appleAppConnectId,
                                 std::shared_ptr<Native::AttributionSdk::MessageListener> nativeMessageListener,
                                 bool debugMode) {
    InitializeAppsFlyer(devKey, appleAppConnectId, std::move(nativeMessageListener), debugMode);
}

// Delegates with a null listener, so both constructors start the SDK through the same steps.
AppsFlyerTagger::AppsFlyerTagger(const std::string& devKey, const std::string& appleAppConnectId, bool debugMode)
    : AppsFlyerTagger(devKey, appleAppConnectId, nullptr, debugMode) {}

void AppsFlyerTagger::TagEvent(const std::string& eventKey, const Data::Properties& properties) {
    Native::AttributionSdk::TextMap values;
    values.reserve(static_cast<std::size_t>(std::distance(properties.begin(), properties.end())));
    // The value's type is lost here: a number 5 and a text "5" arrive alike.
    for (const auto& [key, value] : properties) values.emplace_back(key, Data::ToText(value));
    Native::AttributionSdk::Device().SendEvent(eventKey, values);
}

// A purchase goes out as an ordinary event under the fixed name PurchaseEvent, with its values as
// text. The receipt and signature are not passed on.
void AppsFlyerTagger::RevenueTagEvent(const Data::RevenueProperties& revenue) {
    Native::AttributionSdk::Device().SendEvent(PurchaseEvent, {{"af_content_id", revenue.ProductId},
                                                               {"af_revenue", Data::ToText(revenue.Price)},
                                                               {"af_quantity", std::to_string(revenue.Quantity)}});
}

// Only the id is forwarded; the user properties do not reach this SDK.
void AppsFlyerTagger::UpdateUserInfo(const User::UserInfo& userInfo) {
    Native::AttributionSdk::Device().SetCustomerUserId(userInfo.Id());
}

}  // namespace Korvane::Analytics::Taggers
