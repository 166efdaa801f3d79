/*
 * Keeps a log of calls and a table of errors by method name, both under one mutex, so that Record
 * can look up a failure and log the call in one step.
 */
#include "Platform/Native/SdkCall.h"

#include "Platform/Native/Recording.h"
namespace Korvane::Native {

void SdkRecorder::Record(SdkCall call) {
    std::exception_ptr failure;
    {
        std::lock_guard lock(mutex_);
        // Looked up before the move below empties call; a failing call is therefore still logged.
        auto found = failures_.find(call.Method);
        if (found != failures_.end()) failure = found->second;
        if (Recording::IsOn()) calls_.push_back(std::move(call));
    }
    if (failure) std::rethrow_exception(failure);
}

std::vector<SdkCall> SdkRecorder::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

void SdkRecorder::FailOn(const std::string& method, std::exception_ptr error) {
    std::lock_guard lock(mutex_);
    failures_[method] = std::move(error);
}

void SdkRecorder::Reset() {
    std::lock_guard lock(mutex_);
    calls_.clear();
    failures_.clear();
}

}  // namespace Korvane::Native
