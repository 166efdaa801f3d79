#pragma once

#include <string_view>

// The two checks of an e-mail text.
namespace Korvane::Tallorin::Authentication::Domain {

// The log-in's pattern: a local part of word characters, dots and hyphens, "@", a first domain label of word
// characters and hyphens, then one or more labels of a dot and at least two word characters, nothing around. A
// word character is a Unicode letter, non-spacing mark, decimal digit or connector punctuation.
bool MailIsValid(std::string_view email);

// An address in the sense of RFC 5322: local part (dot-atom or quoted string), "@", domain (dot-atom or domain
// literal), optionally inside angle brackets after a display name (a phrase or a quoted string). Non-ASCII
// characters count as atom characters. Blanks around the whole are allowed.
bool IsMailAddress(std::string_view text);

}  // namespace Korvane::Tallorin::Authentication::Domain
