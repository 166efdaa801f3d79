#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "Platform/Error.h"
#include "Platform/Maybe.h"

namespace Korvane::Native::Ios {

// A keychain call that failed on the device.
class KeychainException final : public Korvane::Error {
public:
    explicit KeychainException(const std::string& message) : Korvane::Error(message) {}
    std::string_view TypeName() const override { return "KeychainException"; }
};

// The iOS keychain plug-in: get, set and delete the text value of a key. A stand-in that keeps the values in the
// process, records every call and fails a call when scripted to.
class Keychain {
public:
    struct Call {
        std::string Method;  // "GetValue", "SetValue", "DeleteValue"
        std::string Key;
        Maybe<std::string> Value;  // SetValue only
        friend bool operator==(const Call&, const Call&) = default;
    };

    static Keychain& Device();

    // Absent when the key holds nothing.
    Maybe<std::string> GetValue(const std::string& key);
    void SetValue(const std::string& key, const std::string& value);
    void DeleteValue(const std::string& key);

    std::vector<Call> Calls() const;
    // Every later call of the method fails with the message.
    void Fail(const std::string& method, std::string message);
    // Forgets the values, the calls and the failures.
    void Reset();

private:
    void Record(Call call);

    mutable std::mutex mutex_;
    std::map<std::string, std::string> values_;
    std::map<std::string, std::string> failures_;
    std::vector<Call> calls_;
};

}  // namespace Korvane::Native::Ios
