#pragma once

#include <string>

namespace Korvane::Tallorin::Shell::Registry {

// The texts of translation ids in the application's language.
class LocalizationService {
public:
    virtual ~LocalizationService() = default;
    virtual std::string Translate(const std::string& key) = 0;
    // The translation when the id has one, else the default.
    virtual std::string TranslateWithDefault(const std::string& key, const std::string& defaultText) = 0;
    // Whether the id has a translation: one that differs from the id in upper case, which is how the translator
    // answers an id it lacks.
    virtual bool KeyExist(const std::string& key) = 0;
};

}  // namespace Korvane::Tallorin::Shell::Registry
