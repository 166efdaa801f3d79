/*
 * Records what the game asks of the attribution SDK and does nothing else with it. Each SDK method
 * turns its arguments into one SdkCall of a method name, a list of values and a map, and passes it
 * to recorder_, which is the object's only state.
 */
#include "Platform/Native/AttributionSdk.h"

namespace Korvane::Native {

AttributionSdk& AttributionSdk::Device() {
    static AttributionSdk device;
    return device;
}

void AttributionSdk::SetIsDebug(bool debug) {
    recorder_.Record({"SetIsDebug", {debug}, {}});
}

void AttributionSdk::InitSdk(const std::string& devKey, const std::string& appId,
                             std::shared_ptr<MessageListener> listener) {
    // Only the presence of the listener is kept; the pointer itself is dropped when the call
    // returns.
    recorder_.Record({"InitSdk", {devKey, appId, listener != nullptr}, {}});
}

void AttributionSdk::StartSdk() {
    recorder_.Record({"StartSdk", {}, {}});
}

void AttributionSdk::SendEvent(const std::string& eventName, const TextMap& values) {
    SdkMap recorded;
    recorded.reserve(values.size());
    for (const auto& [key, value] : values) recorded.emplace_back(key, value);
    recorder_.Record({"SendEvent", {eventName}, std::move(recorded)});
}

void AttributionSdk::SetCustomerUserId(const std::string& userId) {
    recorder_.Record({"SetCustomerUserId", {userId}, {}});
}

}  // namespace Korvane::Native
