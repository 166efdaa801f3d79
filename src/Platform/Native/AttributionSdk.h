#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Native/SdkCall.h"

namespace Korvane::Native {

// The install-attribution SDK, used through static calls: a debug flag, initialisation with the developer key,
// the store's app id and an optional listener of the SDK's own messages, start, events with text values and
// the customer's user id. The stand-in records every call in order; any thread may call it.
class AttributionSdk {
public:
    // What the game may hand the SDK to hear its conversion messages; this system never reads them.
    class MessageListener {
    public:
        virtual ~MessageListener() = default;
    };
    using TextMap = std::vector<std::pair<std::string, std::string>>;

    // The SDK's static side, as one object.
    static AttributionSdk& Device();

    void SetIsDebug(bool debug);
    // The recorded third argument tells whether a listener was given.
    void InitSdk(const std::string& devKey, const std::string& appId, std::shared_ptr<MessageListener> listener);
    void StartSdk();
    void SendEvent(const std::string& eventName, const TextMap& values);
    void SetCustomerUserId(const std::string& userId);

    // ---- the record ---------------------------------------------------------------------------------------
    std::vector<SdkCall> Calls() const { return recorder_.Calls(); }
    void FailOn(const std::string& method, std::exception_ptr error) { recorder_.FailOn(method, std::move(error)); }
    void Reset() { recorder_.Reset(); }

private:
    SdkRecorder recorder_;
};

}  // namespace Korvane::Native
