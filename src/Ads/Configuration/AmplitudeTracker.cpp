/*
 * Passes the advertising library's events and user properties on to the product-analytics SDK.
 * Both entry points convert the property list first, value by value, and then call the shared SDK
 * instance. The class keeps no state between calls.
 */
#include "Ads/Configuration/AmplitudeTracker.h"

#include "Platform/Native/ProductAnalyticsSdk.h"

namespace Korvane::Tallorin::Services::Infrastructure::Ads {

using Zupo::Scripts::Domain::AdProperties;
using Zupo::Scripts::Domain::AdPropertyList;
using Zupo::Scripts::Domain::AdPropertyValue;

namespace {

// Picks the conversion by the type the variant holds. Null becomes monostate, the SDK value's
// empty alternative.
Native::SdkValue ToSdkValue(const AdPropertyValue& value) {
    return std::visit(
        [&value](const auto& v) -> Native::SdkValue {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::nullptr_t>) {
                return std::monostate();
            } else if constexpr (std::is_same_v<V, AdPropertyList> || std::is_same_v<V, AdProperties>) {
                // Passes the whole value and not v, because the JSON writer takes the variant's
                // wrapper; this is why the lambda captures value.
                return Zupo::Scripts::Domain::ValueToJson(value);
            } else {
                // The remaining types must convert to SdkValue by themselves, so adding one that
                // cannot do so stops the build here.
                return v;
            }
        },
        value.Value);
}

Native::SdkMap ToSdkMap(const AdProperties& properties) {
    Native::SdkMap map;
    map.reserve(properties.size());
    // Entries are appended in their original order, with no check for repeated keys.
    for (const auto& property : properties) map.emplace_back(property.Key, ToSdkValue(property.Value));
    return map;
}

}  // namespace

void AmplitudeTracker::Track(const std::string& name, const AdProperties& properties) {
    Native::ProductAnalyticsSdk::Instance().LogEvent(name, ToSdkMap(properties));
}

void AmplitudeTracker::SetUserProperties(const AdProperties& properties) {
    Native::ProductAnalyticsSdk::Instance().SetUserProperties(ToSdkMap(properties));
}

}  // namespace Korvane::Tallorin::Services::Infrastructure::Ads
