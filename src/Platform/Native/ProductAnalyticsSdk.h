#pragma once

#include <cstdint>
#include <mutex>
#include <string>

#include "Platform/Native/SdkCall.h"

namespace Korvane::Native {

// The product-analytics SDK: one shared instance that the game initialises with its key and then sends events,
// the user's id and user properties, and purchases. The stand-in records every call in order (the members'
// names as recorded methods) and keeps the instance's flags; any thread may call it.
class ProductAnalyticsSdk {
public:
    // The SDK's single shared instance.
    static ProductAnalyticsSdk& Instance();

    void TrackSessionEvents(bool track);
    // The instance's logging flag.
    void SetLogging(bool logging);
    bool Logging() const;
    void Init(const std::string& apiKey);
    void LogEvent(const std::string& eventType, SdkMap properties);
    void SetUserId(const std::string& userId);
    void SetUserProperties(SdkMap properties);
    void LogRevenue(const std::string& productId, std::int32_t quantity, double price);
    void LogRevenue(const std::string& productId, std::int32_t quantity, double price, const std::string& receipt,
                    const std::string& receiptSignature);

    // ---- the record ---------------------------------------------------------------------------------------
    std::vector<SdkCall> Calls() const { return recorder_.Calls(); }
    void FailOn(const std::string& method, std::exception_ptr error) { recorder_.FailOn(method, std::move(error)); }
    // Forgets the calls, the scripted failures and the flags.
    void Reset();

private:
    SdkRecorder recorder_;
    mutable std::mutex mutex_;
    bool logging_ = false;
};

}  // namespace Korvane::Native
