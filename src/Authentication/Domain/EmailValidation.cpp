/*
 * Checks e-mail texts in two independent ways: a Unicode regular expression run by ICU, and a
 * small hand-written parser that walks the bytes once from left to right. The parser's methods
 * consume what they recognise and return whether it was there. Most of them do not step back on
 * failure, so a caller that wants to try another reading must remember the position and rewind.
 */
#include "Authentication/Domain/EmailValidation.h"

#include <memory>
#include <stdexcept>
#include <string>

#include <unicode/regex.h>
#include <unicode/unistr.h>

namespace Korvane::Tallorin::Authentication::Domain {
namespace {

// ICU's own \w takes more than the word class meant here (other marks, joiners), so the class is spelled out.
constexpr std::string_view Word = "\\p{L}\\p{Mn}\\p{Nd}\\p{Pc}";

// A pattern that does not compile is a programming error, not bad input, hence the logic_error in
// place of a false result.
std::unique_ptr<icu::RegexPattern> Compile() {
    const std::string w(Word);
    const std::string pattern = "^([" + w + "\\.\\-]+)@([" + w + "\\-]+)((\\.([" + w + "]){2,})+)$";
    UErrorCode status = U_ZERO_ERROR;
    UParseError parse;
    std::unique_ptr<icu::RegexPattern> compiled(
        icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(pattern), parse, status));
    if (U_FAILURE(status)) throw std::logic_error("the e-mail pattern does not compile");
    return compiled;
}

// ---- RFC 5322 ------------------------------------------------------------------------------------------------

class Reader {
public:
    // Only a view is kept, so the text must outlive the reader.
    explicit Reader(std::string_view text) : text_(text) {}
    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    bool Take(char c) {
        // The AtEnd test matters for a zero byte: Peek also returns '\0' at the end, and without
        // the test Take('\0') would move past the text.
        if (Peek() != c || AtEnd()) return false;
        ++pos_;
        return true;
    }
    void SkipBlanks() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t')) ++pos_;
    }
    std::size_t Position() const { return pos_; }
    void Rewind(std::size_t pos) { pos_ = pos; }

    static bool IsAtext(unsigned char c) {
        if (c >= 0x80) return true;  // UTF-8 of a non-ASCII character
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
        return std::string_view("!#$%&'*+-/=?^_`{|}~").find(static_cast<char>(c)) != std::string_view::npos;
    }
    bool Atom() {
        const std::size_t start = pos_;
        while (!AtEnd() && IsAtext(static_cast<unsigned char>(Peek()))) ++pos_;
        return pos_ > start;
    }
    // Each dot must be followed by another atom, so "a.b" passes while ".a", "a." and "a..b" fail.
    bool DotAtom() {
        if (!Atom()) return false;
        while (Take('.')) {
            if (!Atom()) return false;
        }
        return true;
    }
    // Printable characters but the closing one and the backslash, or a backslash and any printable character.
    bool Delimited(char open, char close) {
        if (!Take(open)) return false;
        while (!AtEnd()) {
            const auto c = static_cast<unsigned char>(Peek());
            if (c == static_cast<unsigned char>(close)) {
                ++pos_;
                return true;
            }
            if (c < 0x20 || c == 0x7f) return false;
            // Steps onto the escaped character here, and the increment at the loop's end steps
            // over it. In "x\"y" the inner quote is thus never compared with the closing one.
            if (c == '\\') {
                ++pos_;
                if (AtEnd() || static_cast<unsigned char>(Peek()) < 0x20) return false;
                if (open == '[') return false;  // no quoted pairs in a domain literal
            } else if (open == '[' && c == '[') {
                return false;
            }
            ++pos_;
        }
        return false;
    }
    bool AddrSpec() {
        if (!(Peek() == '"' ? Delimited('"', '"') : DotAtom())) return false;
        if (!Take('@')) return false;
        return Peek() == '[' ? Delimited('[', ']') : DotAtom();
    }
    // Words (atoms, dots between them as older mail allows, quoted strings) separated by blanks.
    bool Phrase() {
        // Every round consumes at least one character or returns, so the loop ends. The result
        // tells whether any word was read; an unfinished quoted string gives false even after
        // earlier words.
        bool any = false;
        while (true) {
            SkipBlanks();
            if (Peek() == '"') {
                if (!Delimited('"', '"')) return false;
            } else if (!Atom() && !Take('.')) {
                return any;
            }
            any = true;
        }
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

bool MailIsValid(std::string_view email) {
    // Compiled on the first call and shared afterwards; the language makes this initialisation
    // thread-safe. Each call gets its own matcher, which holds the state of the match.
    static const std::unique_ptr<icu::RegexPattern> pattern = Compile();
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(email.data(), email.size()));
    std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(text, status));
    if (U_FAILURE(status)) return false;
    // matches() demands that the whole text fits, so a valid address inside a longer text is
    // refused.
    const bool matched = matcher->matches(status);
    return U_SUCCESS(status) && matched;
}

// Tries the bare address first. For "Shop <a@b>" that reads "Shop", finds no "@" and fails, so the
// reader goes back to the start and takes "Shop" as a name, then the address between the brackets.
bool IsMailAddress(std::string_view text) {
    Reader reader(text);
    reader.SkipBlanks();
    const std::size_t start = reader.Position();
    if (reader.AddrSpec()) {
        reader.SkipBlanks();
        if (reader.AtEnd()) return true;
    }
    // A display name before the address in angle brackets; the name may be left out.
    reader.Rewind(start);
    // The result is ignored because a missing name is allowed: "<a@b>" yields false here and is
    // still accepted.
    reader.Phrase();
    reader.SkipBlanks();
    if (!reader.Take('<') || !reader.AddrSpec() || !reader.Take('>')) return false;
    reader.SkipBlanks();
    return reader.AtEnd();
}

}  // namespace Korvane::Tallorin::Authentication::Domain
