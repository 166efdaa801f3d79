/*
 * Checks how secret values are masked in names, headers, URLs and bodies. A name gives a level:
 * None keeps the value, Cut keeps the first ten characters of a longer one, and Hide keeps
 * nothing. The tests go from names and single values to whole URLs, JSON and free text, where the
 * same levels decide each expected result.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "Foundation/Web/HttpWebRequest.h"
#include "Foundation/Web/Masking.h"

namespace Korvane::Web::Client::Masking {
namespace {

using Case = std::pair<std::string, std::string>;

TEST(MaskingTest, ANameIsSecretWhenItHoldsOneOfTheWordsInAnyCaseAndSpelling) {
    // Case, hyphens and underscores don't matter, so PASS_WORD counts as password. When a name
    // holds words of both levels, as passwordToken does, Hide wins. Half of a two-part word is not
    // enough: "api" and "installation" stay None, while "API_KEY" and "InstallationId" are cut.
    const std::pair<std::string, Level> cases[] = {
        {"token", Level::Cut},
        {"jwt_token", Level::Cut},
        {"X-Session-Id", Level::Cut},
        {"qz_session", Level::Cut},
        {"clientSecret", Level::Cut},
        {"JWT", Level::Cut},
        {"x-api-key", Level::Cut},
        {"API_KEY", Level::Cut},
        {"installation_id", Level::Cut},
        {"InstallationId", Level::Cut},
        {"receipt-data", Level::Cut},
        {"Signature", Level::Cut},
        {"newPassword", Level::Hide},
        {"PASS_WORD", Level::Hide},
        {"passwordToken", Level::Hide},
        {"id", Level::None},
        {"api", Level::None},
        {"installation", Level::None},
        {"sign", Level::None},
        {"", Level::None},
        {"User-Agent", Level::None},
    };
    for (const auto& [name, level] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(LevelOf(name), level);
    }
}

TEST(MaskingTest, SecretsAreCutToTenCharactersOrHiddenWhenShorter) {
    // Ten characters are already too few to cut, because showing them would show the whole secret.
    // Length counts characters, not bytes: eleven ñ take 22 bytes and ten of them stay. Bytes that
    // are not UTF-8 count one by one.
    const Case cases[] = {
        {"0123456789abc", "0123456789... "},
        {"0123456789", "... "},
        {"", "... "},
        {"\u00f1\u00f1\u00f1\u00f1\u00f1\u00f1\u00f1\u00f1\u00f1\u00f1\u00f1",
         "\u00f1\u00f1\u00f1\u00f1\u00f1\u00f1\u00f1\u00f1\u00f1\u00f1... "},
        {"\xff\xfe\xfd\xfc\xfb\xfa\xf9\xf8\xf7\xf6\xf5", "\xff\xfe\xfd\xfc\xfb\xfa\xf9\xf8\xf7\xf6... "},  // not UTF-8
    };
    for (const auto& [secret, shown] : cases) {
        SCOPED_TRACE(secret);
        EXPECT_EQ(Cut(secret), shown);
    }
    // Hide ignores the length: the same value that Cut would shorten to ten characters disappears
    // completely.
    EXPECT_EQ(Mask("0123456789abc", Level::Hide), "... ");
    EXPECT_EQ(Mask("0123456789abc", Level::None), "0123456789abc");
}

TEST(MaskingTest, CredentialHeadersAndSecretNamedHeadersAreMasked) {
    // The ten characters are counted from the start of the whole value, so "Bearer " uses seven
    // and leaves three of the token. In the cookie row the name qz_session uses up all ten.
    const std::pair<Case, std::string> cases[] = {
        {{"Authorization", "Bearer tok123456789"}, "Bearer tok... "},
        {{"cookie", "qz_session=0123456789abcdef"}, "qz_session... "},
        {{"Set-Cookie", "short"}, "... "},
        {{"Proxy-Authorization", "Basic YWxhZGRpbjpvcGVu"}, "Basic YWxh... "},
        {{"X-Session-Id", "s0123456789abc"}, "s012345678... "},
        {{"X-Api-Key", "k0123456789abc"}, "k012345678... "},
        {{"X-Password", "hunter2hunter2"}, "... "},
        {{"User-Agent", "Quindareos-Engine Android"}, "Quindareos-Engine Android"},
    };
    for (const auto& [header, shown] : cases) {
        SCOPED_TRACE(header.first);
        EXPECT_EQ(Header(header.first, header.second), shown);
    }
}

TEST(MaskingTest, SecretQueryParametersOfAUrlAreMaskedAndTheUrlStaysOneWord) {
    // The space that ends a mask is written as %20 here. An escape counts as one character, so %2F
    // and nine letters are kept. A value ends at & or #, a second question mark starts a parameter
    // too, and an empty value gets no mask.
    const Case cases[] = {
        {"http://h/x", "http://h/x"},
        {"http://h/x?installationId=inst-0123456789&page=2", "http://h/x?installationId=inst-01234...%20&page=2"},
        {"http://h/x?a=1?access_token=abcdefghijklmnop#f", "http://h/x?a=1?access_token=abcdefghij...%20#f"},
        {"http://h/x?password=hunter2&Signature=%2Fabcdefghijkl",
         "http://h/x?password=...%20&Signature=%2Fabcdefghi...%20"},
        {"http://h/x?token=", "http://h/x?token="},
        {"http://h/token=abcdefghijklmnop/x", "http://h/token=abcdefghijklmnop/x"},  // a path, not a query
    };
    for (const auto& [url, shown] : cases) {
        SCOPED_TRACE(url);
        EXPECT_EQ(Url(url), shown);
    }
}

TEST(MaskingTest, ARequestUrlHasItsSecretPathAndQueryParametersMasked) {
    // The host contains the same letters as the session value, so the check shows that the
    // parameter's place in the path is masked and not every equal text.
    auto request = HttpWebRequest::Get("http://abcdefghijklmnop.example/sessions/:sessionId/items/:id?sig=1", nullptr);
    request->ReplacePathParam(":sessionId", "abcdefghijklmnop");
    request->ReplacePathParam("id", "7");
    request->AddQueryParam("receipt", "r0123456789xyz");
    EXPECT_EQ(Url(*request),
              "http://abcdefghijklmnop.example/sessions/abcdefghij...%20/items/7?sig=1?receipt=r012345678...%20");
}

TEST(MaskingTest, JsonKeepsEveryByteButTheSecretValues) {
    // Everything below a secret name inherits its level: in "session" the nested id, the number
    // and the array item are cut, while true and null stay. A masked number becomes a string, so 7
    // turns into "... ". Array items that merely look like secret names are left alone.
    const Case cases[] = {
        {R"({"a":1})", R"({"a":1})"},
        {R"({ "n" : 1.50, "e":1E2, "s":"caf\u00e9 \/", "token" : "abcdefghijklmnop" })",
         R"({ "n" : 1.50, "e":1E2, "s":"caf\u00e9 \/", "token" : "abcdefghij... " })"},
        {R"({"newPassword":"x","Token":7,"list":[{"accessTOKEN":"0123456789xyz"}]})",
         R"({"newPassword":"... ","Token":"... ","list":[{"accessTOKEN":"0123456789... "}]})"},
        {R"({"session":{"id":"abcdefghijkl","n":12345678901234,"ok":true,"none":null,"in":["mnopqrstuvwx"]}})",
         R"({"session":{"id":"abcdefghij... ","n":"1234567890... ","ok":true,"none":null,"in":["mnopqrstuv... "]}})"},
        {R"({"passwords":["abcdefghijklmn"],"after":"abcdefghijklmn"})",
         R"({"passwords":["... "],"after":"abcdefghijklmn"})"},
        {R"(["session","sessionId"])", R"(["session","sessionId"])"},
        {R"({"jwt":"\u0041\u0042CDEFGHIJKLMN"})", R"({"jwt":"\u0041\u0042CDEFGHIJ... "})"},
        {R"({"pass\u0077ord":"hunter2hunter2"})", R"({"pass\u0077ord":"... "})"},
        {R"({"installation_id":"inst-0123456789","X-Api-Key":"k-0123456789"})",
         R"({"installation_id":"inst-01234... ","X-Api-Key":"k-01234567... "})"},
        {R"({"token":"0123456789"})", R"({"token":"... "})"},
        {R"({"avatar":"https://cdn/a.png?signature=abcdefghijklmnop&w=2"})",
         R"({"avatar":"https://cdn/a.png?signature=abcdefghij... &w=2"})"},
    };
    for (const auto& [text, masked] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Body(text), masked);
    }
}

TEST(MaskingTest, TextThatIsNotJsonHasItsNameValueFormsMasked) {
    // Broken JSON and form text are searched for name and value pairs. A bare value after a quoted
    // name gets quotes, and a name without a value is left alone. The last row passes its length
    // because a NUL byte would otherwise end the string early; the secret after that byte must
    // still be masked.
    const Case cases[] = {
        {"not json", "not json"},
        {R"({"user":{"refresh_token":"r0123456789abcdef)", R"({"user":{"refresh_token":"r012345678... )"},
        {R"({"a":1,"secret":)", R"({"a":1,"secret":)"},
        {R"(error 500: "sessionKey": s0123456789abc, retry)", R"(error 500: "sessionKey": "s012345678... ", retry)"},
        {"user=ann&password=hunter22&apiKey=k0123456789xyz", "user=ann&password=... &apiKey=k012345678... "},
        {"token=abcdefghijklmno", "token=abcdefghij... "},
        {std::string("{\"a\":1}\0jwt=abcdefghijklmno", 26), std::string("{\"a\":1}\0jwt=abcdefghij... ", 26)},
    };
    for (const auto& [text, masked] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Body(text), masked);
    }
}

}  // namespace
}  // namespace Korvane::Web::Client::Masking
