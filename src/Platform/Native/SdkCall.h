#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Korvane::Native {

// A value an analytics SDK takes: none, text, an integer, a floating-point number or a flag.
using SdkValue = std::variant<std::monostate, std::string, std::int64_t, double, bool>;
// Named values in the order they were given.
using SdkMap = std::vector<std::pair<std::string, SdkValue>>;

// One recorded call of an SDK stand-in: the member called, its plain arguments and its map argument.
struct SdkCall {
    std::string Method;
    std::vector<SdkValue> Arguments;
    SdkMap Values;
    friend bool operator==(const SdkCall&, const SdkCall&) = default;
};

// The record and the scripted failures an SDK stand-in shares: calls may come from any thread.
class SdkRecorder {
public:
    // Records the call (while the stand-ins record), then throws the failure scripted for its member, if any.
    void Record(SdkCall call);
    std::vector<SdkCall> Calls() const;
    // Every later call of the member fails with the error (until Reset).
    void FailOn(const std::string& method, std::exception_ptr error);
    void Reset();

private:
    mutable std::mutex mutex_;
    std::vector<SdkCall> calls_;
    std::map<std::string, std::exception_ptr, std::less<>> failures_;
};

}  // namespace Korvane::Native
