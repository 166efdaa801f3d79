/*
 * Finds texts by upper-case id and fills in their placeholders through ValueParser. The methods
 * with parameters start with Translate, so a missing id is reported to the handlers in the same
 * way for them, and the id itself then stands in as the text. The map is not changed here, while
 * the handler list is swapped as a whole.
 */
#include "Foundation/Localization/DefaultTranslator.h"

#include <algorithm>

#include "Foundation/Localization/ValueParser.h"
#include "Platform/Text/Ascii.h"

namespace Korvane::Translation {

// A null map is replaced by an empty one, so each look-up then misses and returns its id.
DefaultTranslator::DefaultTranslator(std::shared_ptr<const TranslationMap> translation)
    : translation_(translation ? std::move(translation) : TranslationMap::Empty()),
      onKeyNotFound_(std::make_shared<const Handlers>(Handlers{MakeKeyNotFoundHandler([](const std::string&) {})})) {}

void DefaultTranslator::ReplaceHandlers(const std::function<Handlers(const Handlers&)>& change) {
    auto current = onKeyNotFound_.load();
    std::shared_ptr<const Handlers> next;
    do {
        // If another thread published a list in between, the exchange fails, current is loaded
        // with that list and the change is made again. The change can therefore run more than once
        // and must not use up what it captures.
        next = std::make_shared<const Handlers>(change(*current));
    } while (!onKeyNotFound_.compare_exchange_weak(current, next));
}

void DefaultTranslator::AddOnKeyNotFound(KeyNotFoundHandler handler) {
    if (!handler) return;
    ReplaceHandlers([&](const Handlers& handlers) {
        Handlers next = handlers;
        next.push_back(handler);
        return next;
    });
}

void DefaultTranslator::RemoveOnKeyNotFound(const KeyNotFoundHandler& handler) {
    ReplaceHandlers([&](const Handlers& handlers) {
        Handlers next = handlers;
        // The most recently added copy goes, as with event handlers.
        auto it = std::find(next.rbegin(), next.rend(), handler);
        // A reverse iterator's base lies one place behind its element, hence the step. Removing a
        // from a, b, a finds the last one, and the base after the step is index 2, leaving a, b.
        if (it != next.rend()) next.erase(std::next(it).base());
        return next;
    });
}

// Translation ids are upper-cased by the ASCII rule, so a Turkish device still finds "TID_..." ids.
std::string DefaultTranslator::Translate(std::string_view key) const {
    std::string upper = Text::ToUpperAscii(key);
    if (auto text = translation_->Get(upper)) return std::move(text).Value();
    // The loop keeps its own hold on this list, so a handler may add or remove handlers; that
    // counts from the next missing id on.
    const auto handlers = onKeyNotFound_.load();
    for (const auto& handler : *handlers) (*handler)(upper);
    return upper;
}

std::string DefaultTranslator::TranslateByPosition(std::string_view key,
                                                   const std::vector<ParameterValue>& replacements) const {
    return ValueParser::With(Translate(key)).ParsePositionalParameters(*translation_, replacements);
}

std::string DefaultTranslator::TranslateByName(std::string_view key, const Parameters& parameters) const {
    return ValueParser::With(Translate(key)).ParseNamedParameters(*translation_, &parameters);
}

std::string DefaultTranslator::TranslateByName(std::string_view key, const MixedParams& mixedParams) const {
    const auto parameters = mixedParams.GetParameters();
    return ValueParser::With(Translate(key)).ParseNamedParameters(*translation_, parameters.get());
}

std::string DefaultTranslator::TranslateSingularOrPlural(std::string_view key, std::int32_t value) const {
    // Only 1 takes the plain id; 0, 2 and -1 take the plural one. With "tid_coin" and 3, the
    // look-up is for "TID_COIN_PLURAL", and 3 becomes the first positional parameter.
    const std::string chosen = value == 1 ? std::string(key) : std::string(key) + "_plural";
    return TranslateByPosition(chosen, {value});
}

}  // namespace Korvane::Translation
