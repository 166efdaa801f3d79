/*
 * Prepares ids, names and picture bytes for display, keeping no state between calls. Both name
 * functions cut characters through one ICU helper, so a letter with its accents stays whole, and
 * translation asks the provider again at each call, so a translator loaded later takes effect from
 * the next text on.
 */
#include "Dashboard/Delivery/Engine/DisplayTexts.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "Foundation/Localization/TranslatorProvider.h"
#include "Platform/Text/Case.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine::DisplayTexts {

std::string Translate(const std::string& id) {
    const auto translator = EngineTranslationClient::TranslatorProvider::GetTranslator();
    return translator ? translator->Translate(id) : id;
}

namespace {

// The first grapheme cluster of the text, as written.
std::string FirstCharacter(std::string_view utf8) {
    const auto text = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    // The index counts UTF-16 units: a text that starts with a surrogate pair gives 2 here, so the
    // pair is not split.
    int32_t end = text.moveIndex32(0, 1);  // one code point, should the break rules be unavailable
    if (U_SUCCESS(status) && characters) {
        characters->setText(text);
        characters->first();
        // The boundary after the first one ends the first cluster: "e" plus a combining accent
        // gives 2. DONE, as for an empty text, keeps the fallback.
        const int32_t next = characters->next();
        if (next != icu::BreakIterator::DONE) end = next;
    }
    std::string first;
    text.tempSubString(0, end).toUTF8String(first);
    return first;
}

}  // namespace

std::string Initial(std::string_view name) {
    // Upper-casing comes before the cut, so the cluster is measured in the text that is shown.
    return name.empty() ? std::string() : FirstCharacter(Text::ToUpper(name));
}

std::string CompressFullName(std::string_view fullName) {
    std::vector<std::string_view> words;
    for (std::size_t at = fullName.find_first_not_of(' '); at != std::string_view::npos;
         at = fullName.find_first_not_of(' ', at)) {
        // The last word has no space after it; find then gives npos, which min clamps to the size.
        const auto end = std::min(fullName.find(' ', at), fullName.size());
        words.push_back(fullName.substr(at, end - at));
        at = end;
    }
    if (words.size() < 2) return std::string(fullName);
    // The third and later words are dropped, and the second word's character keeps its case.
    return std::string(words[0]) + ' ' + FirstCharacter(words[1]) + '.';
}

void ShowAvatar(Ui::RawImage& image, const Services::Dtos::Bytes& bytes) {
    // Without bytes the earlier texture stays set and the image is just disabled.
    if (!bytes.empty()) {
        auto texture = std::make_shared<Ui::Texture2D>();
        texture->LoadImage(std::vector<unsigned char>(bytes.begin(), bytes.end()));
        image.SetTexture(std::move(texture));
    }
    image.SetEnabled(!bytes.empty());
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine::DisplayTexts
