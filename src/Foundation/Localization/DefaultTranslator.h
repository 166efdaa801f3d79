/*
 * Declares a translator that answers from one map given at construction and tells its handlers
 * about ids the map lacks. Translating only reads the map and a snapshot of the handler list.
 * Adding or removing a handler publishes a new list instead of changing the one in use.
 */
#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "Foundation/Localization/PlaceholderValueResolver.h"
#include "Foundation/Localization/Translator.h"

namespace Korvane::Translation {

class DefaultTranslator final : public Translator {
public:
    explicit DefaultTranslator(std::shared_ptr<const TranslationMap> translation);

    void AddOnKeyNotFound(KeyNotFoundHandler handler) override;
    // Takes out at most one copy, so a handler added twice has to be removed twice.
    void RemoveOnKeyNotFound(const KeyNotFoundHandler& handler) override;
    std::string Translate(std::string_view key) const override;
    std::string TranslateByPosition(std::string_view key,
                                    const std::vector<ParameterValue>& replacements) const override;
    std::string TranslateByName(std::string_view key, const Parameters& parameters) const override;
    std::string TranslateByName(std::string_view key, const MixedParams& mixedParams) const override;
    std::string TranslateSingularOrPlural(std::string_view key, std::int32_t value) const override;

    const TranslationMap& Translation() const { return *translation_; }

private:
    using Handlers = std::vector<KeyNotFoundHandler>;
    // Runs the change on a copy-on-write basis, again if another thread got in first.
    void ReplaceHandlers(const std::function<Handlers(const Handlers&)>& change);

    // Never null, since the constructor puts an empty map in its place; Translation relies on
    // that.
    std::shared_ptr<const TranslationMap> translation_;
    // Replaced as a whole, so a list being raised is never seen half changed.
    std::atomic<std::shared_ptr<const Handlers>> onKeyNotFound_;
};

}  // namespace Korvane::Translation
