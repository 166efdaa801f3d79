/*
 * Turns dictionary files into compact word tables, one per board language. ForLanguage finds the
 * language's source row, opens its file once per process and hands the stream to Read. Read trims
 * each line, has Normalised bring it to the tiles' spelling or refuse it, and packs the accepted
 * words into one shared text with a letter mask beside each. The masks come from LettersOf, which
 * needs the character table the constructor builds from the letter scores, so that table is filled
 * before the first word is judged.
 */
#include "backend/World/WordLists.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <unordered_set>

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "Game/Domain/LanguageDistributions.h"
#include "Platform/Text/Ascii.h"
#include "Platform/Text/Case.h"
#include "Platform/Text/Utf8.h"

namespace Korvane::Backend {

namespace {

constexpr std::size_t ShortestWord = 3;
// Counted in code points of the finished spelling, so an "ß" written as "SS" counts as two.
constexpr std::size_t LongestWord = 32;

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Latin-1 byte values equal the first 256 Unicode code points, so each byte is appended as one
// code point: 0xE5 becomes the two bytes C3 A5. The cast to unsigned char matters where char is
// signed, since 0xE5 would otherwise turn negative.
std::string Latin1ToUtf8(std::string_view text) {
    std::string utf8;
    utf8.reserve(text.size() + 8);
    for (char c : text) Text::AppendUtf8(utf8, static_cast<unsigned char>(c));
    return utf8;
}

// Whether a capital stands anywhere in the word, or past its first letter.
bool HasCapital(const std::u32string& word, bool pastFirst) {
    for (std::size_t i = pastFirst ? 1 : 0; i < word.size(); ++i) {
        if (u_isupper(static_cast<UChar32>(word[i]))) return true;
    }
    return false;
}

// The letters of a character without its accents: the canonical decomposition less its combining marks.
std::u32string WithoutAccents(char32_t c) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    std::u32string letters;
    if (U_FAILURE(status)) return letters;
    icu::UnicodeString decomposed;
    // A character without a decomposition, such as "Ø", gives the empty result, which makes
    // Normalised leave out the whole word.
    if (!nfd->getDecomposition(static_cast<UChar32>(c), decomposed)) return letters;
    // Steps by code point, not by UTF-16 unit, so a surrogate pair is read once and whole.
    for (int32_t i = 0; i < decomposed.length(); i = decomposed.moveIndex32(i, 1)) {
        const UChar32 part = decomposed.char32At(i);
        // "É" decomposes into "E" and the mark U+0301; the mark is dropped and "E" is returned.
        if (u_charType(part) != U_NON_SPACING_MARK) letters.push_back(static_cast<char32_t>(part));
    }
    return letters;
}

std::filesystem::path OwnListsFolder() {
    return std::filesystem::path(TALLORIN_BACKEND_DATA_DIR) / "WordLists";
}

}  // namespace

WordList::WordList(std::string language, const Tallorin::Game::Domain::LetterScores& letterScores)
    : language_(std::move(language)) {
    std::map<char32_t, std::uint64_t> bits;
    for (const auto& [letters, points] : letterScores) {
        const auto decoded = Text::DecodeUtf8(Text::ToUpper(letters));
        if (!decoded) continue;
        for (char32_t c : *decoded) {
            // Characters get bits in the order they are first met: 1, 2, 4 and so on. Stopping at
            // 63 entries keeps bit 63 free for OtherLetters; a character beyond that has no bit
            // and is treated as not on the tiles.
            if (!bits.count(c) && bits.size() < 63) bits.emplace(c, std::uint64_t{1} << bits.size());
        }
    }
    // The map hands its entries over in character order, which the binary search in LettersOf
    // depends on.
    bits_.assign(bits.begin(), bits.end());
}

std::uint64_t WordList::LettersOf(std::string_view upperText) const {
    std::uint64_t letters = 0;
    for (std::size_t at = 0; at < upperText.size();) {
        const auto decoded = Text::DecodeAt(upperText, at);
        at += decoded.Length;
        const auto found = std::lower_bound(bits_.begin(), bits_.end(), decoded.CodePoint,
                                            [](const auto& entry, char32_t c) { return entry.first < c; });
        // An invalid sequence and a character missing from the table both set OtherLetters, so one
        // bit test tells whether the whole text can be spelled. Repeated letters set the same bit
        // again, so the mask holds no counts.
        letters |= decoded.Valid && found != bits_.end() && found->first == decoded.CodePoint ? found->second
                                                                                             : OtherLetters;
    }
    return letters;
}

std::string WordList::Normalised(std::string_view raw, Reading reading) const {
    const std::string utf8 = reading.Latin1 ? Latin1ToUtf8(raw) : std::string(raw);
    if (utf8.size() < ShortestWord) return {};
    std::string upper;
    if (IsAscii(utf8)) {
        // The length check above keeps the step past the first byte inside the text. In a German
        // list "Haus" passes and "GmbH" is refused for its last letter; in the other lists "Haus"
        // is refused too.
        const bool capital = std::any_of(utf8.begin() + (reading.KeepsCapitalised ? 1 : 0), utf8.end(),
                                         [](char c) { return Text::IsAsciiUpper(c); });
        if (capital) return {};
        upper = Text::ToUpperAscii(utf8);
    } else {
        const auto decoded = Text::DecodeUtf8(utf8);
        // Text that is not valid UTF-8 is refused here, before anything is upper-cased.
        if (!decoded || HasCapital(*decoded, reading.KeepsCapitalised)) return {};
        upper = Text::ToUpper(utf8);
    }
    if ((LettersOf(upper) & OtherLetters) == 0) return upper;
    // Some letters are not on the tiles: the same letters without their accents may be.
    std::string folded;
    for (std::size_t at = 0; at < upper.size();) {
        const auto decoded = Text::DecodeAt(upper, at);
        const std::string_view character = std::string_view(upper).substr(at, decoded.Length);
        at += decoded.Length;
        // Only characters missing from the tiles are folded. With a table that has "Ñ" but not
        // "Ú", "ÑANDÚ" becomes "ÑANDU" and keeps its "Ñ".
        if ((LettersOf(character) & OtherLetters) == 0) {
            folded += character;
            continue;
        }
        const auto plain = WithoutAccents(decoded.CodePoint);
        if (plain.empty()) return {};
        for (char32_t c : plain) Text::AppendUtf8(folded, c);
    }
    // A base letter may be missing from the tiles as well, so the folded text is tested again as a
    // whole.
    return (LettersOf(folded) & OtherLetters) == 0 ? folded : std::string();
}

WordList WordList::Read(std::string language, const Tallorin::Game::Domain::LetterScores& letterScores, std::istream& lines,
                        Reading reading) {
    WordList list(std::move(language), letterScores);
    std::unordered_set<std::string> seen;
    std::string line;
    while (std::getline(lines, line)) {
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos) continue;
        const auto last = line.find_last_not_of(" \t\r");
        std::string word = list.Normalised(std::string_view(line).substr(first, last - first + 1), reading);
        // The insertion comes last, so refused words do not enter the set. Duplicates are judged
        // by the finished spelling: where the tiles have no "É", "resume" and "résumé" make one
        // entry.
        if (word.empty() || Text::CodePointCount(word) > LongestWord || !seen.insert(word).second) continue;
        // The offset is taken before the word is appended, so it marks where the word will start.
        // Offsets and lengths are in bytes: "CAT" then "DOGS" gives 0 and 3, then 3 and 4.
        list.words_.push_back({static_cast<std::uint32_t>(list.text_.size()), static_cast<std::uint32_t>(word.size()),
                               list.LettersOf(word)});
        list.text_ += word;
    }
    list.text_.shrink_to_fit();
    list.words_.shrink_to_fit();
    return list;
}

namespace WordLists {

std::span<const Source> Sources() {
    static constexpr WordList::Reading utf8{};
    static constexpr WordList::Reading latin1{.Latin1 = true};
    static constexpr WordList::Reading german{.KeepsCapitalised = true};
    // Codes must be in lower case, because ForLanguage lowers its argument before comparing. The
    // array is static, so the returned span stays valid.
    static const Source sources[] = {
        {"en", "/usr/share/dict/american-english", "wamerican", utf8},
        {"en-uk", "/usr/share/dict/british-english", "wbritish", utf8},
        {"es", "/usr/share/dict/spanish", "wspanish", utf8},
        {"pt", "/usr/share/dict/portuguese", "wportuguese", utf8},
        {"pt-br", "/usr/share/dict/brazilian", "wbrazilian", utf8},
        {"fr", "/usr/share/dict/french", "wfrench", utf8},
        {"de", "/usr/share/dict/ngerman", "wngerman", german},
        {"it", "/usr/share/dict/italian", "witalian", utf8},
        {"ga", "/usr/share/dict/galician-minimos", "wgalician-minimos", utf8},
        {"nl", "/usr/share/dict/dutch", "wdutch", utf8},
        {"ca", "/usr/share/dict/catalan", "wcatalan", utf8},
        {"nw", "/usr/share/dict/bokmaal", "wnorwegian", latin1},
        {"sv", "/usr/share/dict/swedish", "wswedish", latin1},
        {"ru", "ru.txt", "", utf8},
        {"tr", "tr.txt", "", utf8},
        {"eu", "eu.txt", "", utf8},
    };
    return sources;
}

const WordList& ForLanguage(std::string_view language) {
    const std::string code = Text::ToLowerAscii(language);
    const auto& letterScores = Tallorin::Game::Domain::LanguageDistributions::GetForLanguage(code);
    const auto sources = Sources();
    const auto source = std::find_if(sources.begin(), sources.end(), [&](const Source& s) { return s.Language == code; });
    if (source == sources.end()) throw std::runtime_error("No word list is known for the language " + code);

    // One slot per language, each read under its own flag, so that languages load side by side.
    struct Slot {
        std::once_flag once;
        std::unique_ptr<WordList> list;
    };
    static std::map<std::string, Slot, std::less<>> slots;
    static std::mutex slotsMutex;
    Slot* slot = nullptr;
    {
        // The lock covers only the lookup, not the slow reading. The slot's address holds after it
        // is released because std::map does not move its elements when others are inserted.
        std::lock_guard lock(slotsMutex);
        slot = &slots[code];
    }
    // Callers asking for the same language wait here until its list is ready. An exception leaves
    // the flag unset, so a later call tries the file again.
    std::call_once(slot->once, [&] {
        const std::filesystem::path path =
            source->Package.empty() ? OwnListsFolder() / source->Path : std::filesystem::path(source->Path);
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            throw std::runtime_error("The word list " + path.string() + " cannot be read" +
                                     (source->Package.empty() ? std::string()
                                                              : " (install " + std::string(source->Package) + ")"));
        }
        slot->list = std::make_unique<WordList>(WordList::Read(code, letterScores, file, source->Reading));
    });
    return *slot->list;
}

}  // namespace WordLists

}  // namespace Korvane::Backend
