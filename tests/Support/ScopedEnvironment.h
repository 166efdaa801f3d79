#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace Korvane::Testing {

// Sets (or, with null, removes) an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// The device's language as the locale variables give it.
class ScopedDeviceLocale {
public:
    explicit ScopedDeviceLocale(const char* lcAll, const char* lang = nullptr)
        : lcAll_("LC_ALL", lcAll), messages_("LC_MESSAGES", nullptr), lang_("LANG", lang) {}

private:
    ScopedEnv lcAll_;
    ScopedEnv messages_;
    ScopedEnv lang_;
};

}  // namespace Korvane::Testing
