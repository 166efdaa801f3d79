/*
 * Answers get, set and delete from a map in process memory, with one mutex over the values, the
 * scripted failures and the calls. Record runs before a value is read or changed, so a call
 * scripted to fail throws with the values untouched, yet stays in the record.
 */
#include "Platform/Native/Keychain.h"

#include "Platform/Native/Recording.h"
namespace Korvane::Native::Ios {

Keychain& Keychain::Device() {
    static Keychain device;
    return device;
}

// Takes no lock itself, so the caller must hold mutex_. A scripted failure is not used up here: it
// keeps throwing until Reset.
void Keychain::Record(Call call) {
    if (Recording::IsOn()) calls_.push_back(call);
    auto failure = failures_.find(call.Method);
    if (failure != failures_.end()) throw KeychainException(failure->second);
}

Maybe<std::string> Keychain::GetValue(const std::string& key) {
    std::lock_guard lock(mutex_);
    Record({"GetValue", key, {}});
    auto found = values_.find(key);
    if (found == values_.end()) return {};
    return found->second;
}

void Keychain::SetValue(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex_);
    Record({"SetValue", key, value});
    values_[key] = value;
}

void Keychain::DeleteValue(const std::string& key) {
    std::lock_guard lock(mutex_);
    Record({"DeleteValue", key, {}});
    values_.erase(key);
}

std::vector<Keychain::Call> Keychain::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

void Keychain::Fail(const std::string& method, std::string message) {
    std::lock_guard lock(mutex_);
    failures_[method] = std::move(message);
}

void Keychain::Reset() {
    std::lock_guard lock(mutex_);
    values_.clear();
    failures_.clear();
    calls_.clear();
}

}  // namespace Korvane::Native::Ios
