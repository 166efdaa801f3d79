/*
 * Translates analytics calls into calls on the shared SDK instance, converting property bags to
 * the SDK's own map type. Construction configures and initialises that instance, so it must come
 * before the first event.
 */
#include "Analytics/Taggers/AmplitudeTagger.h"

#include <iterator>
#include <variant>

namespace Korvane::Analytics::Taggers {

namespace {

// The SDK takes the same kinds of value as a bag holds.
Native::SdkMap ToSdkMap(const Data::Properties& properties) {
    Native::SdkMap map;
    map.reserve(static_cast<std::size_t>(std::distance(properties.begin(), properties.end())));
    for (const auto& [key, value] : properties) {
        // The visit builds the SdkValue from the type actually held, so numbers stay numbers. A
        // none value is converted as well, not skipped.
        map.emplace_back(key, std::visit([](const auto& v) { return Native::SdkValue(v); }, value));
    }
    return map;
}

}  // namespace

AmplitudeTagger::AmplitudeTagger(const std::string& apiKey) : sdk_(Native::ProductAnalyticsSdk::Instance()) {
    // Both switches are set before Init so that they already apply while it runs.
    sdk_.TrackSessionEvents(true);
    sdk_.SetLogging(true);
    sdk_.Init(apiKey);
}

void AmplitudeTagger::TagEvent(const std::string& eventKey, const Data::Properties& properties) {
    sdk_.LogEvent(eventKey, ToSdkMap(properties));
}

void AmplitudeTagger::RevenueTagEvent(const Data::RevenueProperties& revenue) {
    // A receipt without its signature, or the reverse, takes the short call.
    if (revenue.Receipt && revenue.ReceiptSignature) {
        sdk_.LogRevenue(revenue.ProductId, revenue.Quantity, revenue.Price, *revenue.Receipt,
                        *revenue.ReceiptSignature);
    } else {
        sdk_.LogRevenue(revenue.ProductId, revenue.Quantity, revenue.Price);
    }
}

void AmplitudeTagger::UpdateUserInfo(const User::UserInfo& userInfo) {
    sdk_.SetUserId(userInfo.Id());
    sdk_.SetUserProperties(ToSdkMap(userInfo.Properties()));
}

}  // namespace Korvane::Analytics::Taggers
