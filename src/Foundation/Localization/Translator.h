#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Localization/MixedParams.h"
#include "Foundation/Localization/ParameterValue.h"

namespace Korvane::Translation {

// A handler of the key-not-found event; added and removed by the same pointer.
using KeyNotFoundHandler = std::shared_ptr<const std::function<void(const std::string&)>>;

inline KeyNotFoundHandler MakeKeyNotFoundHandler(std::function<void(const std::string&)> handler) {
    return std::make_shared<const std::function<void(const std::string&)>>(std::move(handler));
}

// Looks texts up by translation id in the application's language. Ids are not case-sensitive; a missing id
// raises the key-not-found event and gives the upper-cased id itself as the text.
class Translator {
public:
    virtual ~Translator() = default;

    virtual void AddOnKeyNotFound(KeyNotFoundHandler handler) = 0;
    virtual void RemoveOnKeyNotFound(const KeyNotFoundHandler& handler) = 0;
    virtual std::string Translate(std::string_view key) const = 0;
    // The first value fills "@%1".
    virtual std::string TranslateByPosition(std::string_view key,
                                            const std::vector<ParameterValue>& replacements) const = 0;
    virtual std::string TranslateByName(std::string_view key, const Parameters& parameters) const = 0;
    virtual std::string TranslateByName(std::string_view key, const MixedParams& mixedParams) const = 0;
    // The id as given for 1, with "_plural" for every other count; "@%1" becomes the count.
    virtual std::string TranslateSingularOrPlural(std::string_view key, std::int32_t value) const = 0;
};

}  // namespace Korvane::Translation
