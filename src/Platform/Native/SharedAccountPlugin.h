#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "Platform/Native/AndroidBridge.h"
#include "Platform/Native/ScriptedText.h"

namespace Korvane::Native::Android {

// The device side of the maker's shared-account library: static methods, each taking the current activity
// first, over the account that the maker's other apps leave on the device. getMail answers the e-mail (a text,
// null, or a failure, as scripted); load answers the text another app saved under a key, or null; save keeps
// a text. A method can be scripted to fail. A fresh device holds no shared account.
class SharedAccountPlugin final : public JavaClassScript {
public:
    static constexpr const char* ClassName = "com.korvane.sharedaccount.SharedAccountManager";

    static std::shared_ptr<SharedAccountPlugin> Device();

    // ---- what another app left ------------------------------------------------------------------------
    void SetMail(ScriptedText mail);
    void Store(const std::string& key, const std::string& value);
    // Every later call of "load" or "save" fails with the message.
    void Fail(const std::string& method, std::string message);

    // The texts saved, by key.
    std::map<std::string, std::string> Stored() const;

    JavaValue CallStatic(const std::string& className, const std::string& method,
                         const std::vector<JavaValue>& arguments) override;

private:
    void ThrowIfFailing(const std::string& method) const;

    mutable std::mutex mutex_;
    ScriptedText mail_ = ScriptedText::Null();
    std::map<std::string, std::string> stored_;
    std::map<std::string, std::string> failures_;
};

}  // namespace Korvane::Native::Android
