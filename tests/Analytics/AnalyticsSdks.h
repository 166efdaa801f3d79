/*
 * Gives a test access to the two process-wide analytics SDK objects and resets both when it is
 * built and when it is destroyed. For each SDK it remembers how many logged calls were already
 * seen; Forget moves these marks to the end of the logs, and the call getters return what came
 * after them. Only one instance should be alive at a time, because each one resets the shared
 * SDKs.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "Platform/Native/AttributionSdk.h"
#include "Platform/Native/ProductAnalyticsSdk.h"

namespace Korvane::Analytics::Testing {

// The two analytics SDK stand-ins, fresh for each test and forgotten after it.
class AnalyticsSdks {
public:
    AnalyticsSdks() { Reset(); }
    ~AnalyticsSdks() { Reset(); }
    AnalyticsSdks(const AnalyticsSdks&) = delete;
    AnalyticsSdks& operator=(const AnalyticsSdks&) = delete;

    Native::ProductAnalyticsSdk& Product() { return Native::ProductAnalyticsSdk::Instance(); }
    Native::AttributionSdk& Attribution() { return Native::AttributionSdk::Device(); }

    // The calls made since the last Forget().
    std::vector<Native::SdkCall> ProductCalls() { return Since(Product().Calls(), productSeen_); }
    std::vector<Native::SdkCall> AttributionCalls() { return Since(Attribution().Calls(), attributionSeen_); }
    void Forget() {
        productSeen_ = Product().Calls().size();
        attributionSeen_ = Attribution().Calls().size();
    }

    // The members called, in order.
    static std::vector<std::string> Methods(const std::vector<Native::SdkCall>& calls) {
        std::vector<std::string> methods;
        for (const auto& call : calls) methods.push_back(call.Method);
        return methods;
    }

private:
    // Works on its own copy, so the SDK's log stays whole. The minimum matters when a test resets
    // an SDK directly and the mark is left beyond the shorter log: with 5 seen and 3 logged, all 3
    // are dropped and the result is empty, where erasing 5 would run past the end.
    static std::vector<Native::SdkCall> Since(std::vector<Native::SdkCall> calls, std::size_t seen) {
        calls.erase(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(std::min(seen, calls.size())));
        return calls;
    }
    void Reset() {
        Product().Reset();
        Attribution().Reset();
        productSeen_ = attributionSeen_ = 0;
    }

    std::size_t productSeen_ = 0;
    std::size_t attributionSeen_ = 0;
};

}  // namespace Korvane::Analytics::Testing
