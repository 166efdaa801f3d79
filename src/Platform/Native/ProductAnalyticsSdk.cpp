/*
 * Turns each SDK call into a record entry made of the method's name, its positional arguments and,
 * for events and user properties, a map. Nothing is sent anywhere. The logging flag is the one
 * piece of state kept beside the recorder, and mutex_ guards only that flag.
 */
#include "Platform/Native/ProductAnalyticsSdk.h"

namespace Korvane::Native {

ProductAnalyticsSdk& ProductAnalyticsSdk::Instance() {
    static ProductAnalyticsSdk instance;
    return instance;
}

void ProductAnalyticsSdk::TrackSessionEvents(bool track) {
    recorder_.Record({"TrackSessionEvents", {track}, {}});
}

// The flag changes before the call is recorded, and the lock is released in between.
void ProductAnalyticsSdk::SetLogging(bool logging) {
    {
        std::lock_guard lock(mutex_);
        logging_ = logging;
    }
    recorder_.Record({"SetLogging", {logging}, {}});
}

bool ProductAnalyticsSdk::Logging() const {
    std::lock_guard lock(mutex_);
    return logging_;
}

void ProductAnalyticsSdk::Init(const std::string& apiKey) {
    recorder_.Record({"Init", {apiKey}, {}});
}

void ProductAnalyticsSdk::LogEvent(const std::string& eventType, SdkMap properties) {
    recorder_.Record({"LogEvent", {eventType}, std::move(properties)});
}

void ProductAnalyticsSdk::SetUserId(const std::string& userId) {
    recorder_.Record({"SetUserId", {userId}, {}});
}

void ProductAnalyticsSdk::SetUserProperties(SdkMap properties) {
    recorder_.Record({"SetUserProperties", {}, std::move(properties)});
}

void ProductAnalyticsSdk::LogRevenue(const std::string& productId, std::int32_t quantity, double price) {
    recorder_.Record({"LogRevenue", {productId, std::int64_t{quantity}, price}, {}});
}

// Recorded under the same name as the shorter overload, so a reader of the record tells them apart
// by the argument count: five here, three there.
void ProductAnalyticsSdk::LogRevenue(const std::string& productId, std::int32_t quantity, double price,
                                     const std::string& receipt, const std::string& receiptSignature) {
    recorder_.Record({"LogRevenue", {productId, std::int64_t{quantity}, price, receipt, receiptSignature}, {}});
}

void ProductAnalyticsSdk::Reset() {
    recorder_.Reset();
    std::lock_guard lock(mutex_);
    logging_ = false;
}

}  // namespace Korvane::Native
