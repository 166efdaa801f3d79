#pragma once

#include <string_view>

namespace Korvane::Generic {

// The device's system language, as the platform names it.
enum class SystemLanguage {
    Unknown,
    Arabic,
    Basque,
    Catalan,
    Chinese,
    Danish,
    Dutch,
    English,
    Finnish,
    French,
    German,
    Greek,
    Italian,
    Japanese,
    Korean,
    Norwegian,
    Polish,
    Portuguese,
    Russian,
    Spanish,
    Swedish,
    Turkish,
    Ukrainian,
};

// The language of a POSIX locale name such as "es_ES.UTF-8" or "nb_NO"; Unknown for "C", "POSIX" and
// languages the platform does not name.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

// The device's language now: the locale of messages (LC_ALL, then LC_MESSAGES, then LANG).
SystemLanguage CurrentSystemLanguage();

}  // namespace Korvane::Generic
