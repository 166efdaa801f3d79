#include <gtest/gtest.h>

#include <string>

#include "Authentication/Domain/EmailValidation.h"

namespace Korvane::Tallorin::Authentication::Domain {
namespace {

struct TextCase {
    std::string text;
    bool accepted;
};

TEST(EmailValidationTest, TheLogInPatternTakesWordCharactersDotsAndHyphensAndLabelsOfTwoOrMore) {
    // Non-ASCII rows are UTF-8 bytes. A hex escape runs on through every following hex digit, so a
    // letter from a to f right after one would be swallowed; split the literal there when adding
    // such a row. In ana@my-host.co.uk the hyphen passes because it stands in the first label, and
    // co and uk have the two characters required.
    const TextCase cases[] = {
        {"ana@example.com", true},
        {"ana.maria-lopez_2@example.com", true},
        {"ana@my-host.co.uk", true},
        {"ana@host.aa.bb.cc", true},
        {"josé@correo.es", true},
        {"ñandú@dominio.com.ar", true},
        {"a\xCC\x81na@example.com", true},  // a combining acute accent: a non-spacing mark
        {"ana@example.c", false},           // last label of one character
        {"ana@example.c.com", false},       // a one-character label after the first
        {"ana@example.co-m", false},        // a hyphen after the first label
        {"ana@example.my-host.com", false},
        {"ana+tag@example.com", false},
        {"ana!@example.com", false},
        {" ana@example.com", false},
        {"ana@example.com ", false},
        {"ana@example.com\n", false},
        {"ana@localhost", false},
        {"@example.com", false},
        {"ana@.com", false},
        {"ana@@example.com", false},
        {"ana@example.\xD9\xA1\xD9\xA2", true},  // Arabic-Indic digits are decimal digits
        {"ana\xE2\x80\x8D@example.com", false},  // a zero-width joiner is no word character here
        {"ana\xC2\xB7@example.com", false},      // nor a middle dot
        {"\xFF@example.com", false},
    };
    for (const auto& c : cases) {
        // Names the text in the failure message, since all the rows share one expectation line.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MailIsValid(c.text), c.accepted);
    }
}

TEST(EmailValidationTest, AccountCreationTakesAnRfc5322AddressWithAnOptionalDisplayName) {
    const TextCase cases[] = {
        {"ana@example.com", true},
        {"ana+tag@example.com", true},
        {"a.b.c@example.com", true},
        {"ana@localhost", true},
        {"\"ana maria\"@example.com", true},
        {"\"a\\\"b\"@example.com", true},
        {"ana@[192.168.0.1]", true},
        {"Ana Lopez <ana@example.com>", true},
        {"\"Lopez, Ana\" <ana@example.com>", true},
        {"<ana@example.com>", true},
        {"  ana@example.com  ", true},
        {"josé@correo.es", true},
        {"", false},
        {"ana", false},
        {"ana@", false},
        {"@example.com", false},
        {"ana..b@example.com", false},
        {".ana@example.com", false},
        {"ana.@example.com", false},
        {"ana@example..com", false},
        {"ana@@example.com", false},
        {"ana lopez@example.com", false},
        {"ana@exa mple.com", false},
        {"Ana <ana@example.com", false},
        {"Ana <ana@example.com> trailing", false},
        {"\"unclosed@example.com", false},
        {"ana@[1.2.3.4", false},
        {"ana,bea@example.com", false},
        {"ana@example.com, bea@example.com", false},
        {"ana\n@example.com", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsMailAddress(c.text), c.accepted);
    }
}

}  // namespace
}  // namespace Korvane::Tallorin::Authentication::Domain
