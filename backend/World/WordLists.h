#pragma once

#include <cstdint>
#include <istream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Game/Domain/LetterScores.h"

namespace Korvane::Backend {

// The words of one board language that its letter tiles can spell: every word of a word list, upper-cased by the
// game's rule, its accents dropped where the language's table lacks the accented letter (and "ß" written "SS"),
// kept when it then has 3 to 32 letters that all occur on the table's tiles, once each. Names (and, in German,
// abbreviations) are left out: a word with a capital is a name, except the first letter of a German noun. Each
// word carries the set of the table's letters it uses, so a board can skip at once the words it cannot hold.
class WordList {
public:
    // How a list's text is read.
    struct Reading {
        bool Latin1 = false;            // ISO 8859-1 rather than UTF-8
        bool KeepsCapitalised = false;  // a capital first letter is no name (German nouns)
    };

    WordList(std::string language, const Tallorin::Game::Domain::LetterScores& letterScores);
    // One word a line; "\r" and blanks around a word are dropped.
    static WordList Read(std::string language, const Tallorin::Game::Domain::LetterScores& letterScores, std::istream& lines,
                         Reading reading);

    const std::string& Language() const { return language_; }
    std::size_t Size() const { return words_.size(); }
    std::string_view Word(std::size_t index) const {
        const auto& word = words_[index];
        return std::string_view(text_).substr(word.Offset, word.Length);
    }
    std::uint64_t Letters(std::size_t index) const { return words_[index].Letters; }

    // The set of the table's letters in an upper-case text; OtherLetters when it holds any other character.
    std::uint64_t LettersOf(std::string_view upperText) const;
    static constexpr std::uint64_t OtherLetters = std::uint64_t{1} << 63;

    // The word as the list keeps it, or the empty text when the list leaves it out.
    std::string Normalised(std::string_view word, Reading reading) const;

private:
    struct Entry {
        std::uint32_t Offset = 0;
        std::uint32_t Length = 0;
        std::uint64_t Letters = 0;
    };

    std::string language_;
    std::vector<std::pair<char32_t, std::uint64_t>> bits_;  // sorted by character
    std::string text_;                                      // every word, one after the other
    std::vector<Entry> words_;
};

namespace WordLists {

// Where a board language's words come from: a Debian word list, or, for a language without one, a small list of
// the backend's own under backend/Data/WordLists.
struct Source {
    std::string_view Language;
    std::string_view Path;     // a Debian list: absolute; the backend's own: its file name
    std::string_view Package;  // the Debian package, empty for the backend's own lists
    WordList::Reading Reading;
};
std::span<const Source> Sources();

// The words of a board language code (any case), read at the first use of that language in the process and kept
// for its life; thread-safe. UnknownLanguageError for a code without a letter table; std::runtime_error when the
// list's file cannot be read (its package is not installed).
const WordList& ForLanguage(std::string_view language);

}  // namespace WordLists

}  // namespace Korvane::Backend
