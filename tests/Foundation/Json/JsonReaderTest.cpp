#include <gtest/gtest.h>

#include <string>

#include "Foundation/Json/Errors.h"
#include "Foundation/Json/JsonArray.h"
#include "Foundation/Json/JsonObject.h"
#include "Foundation/Web/HttpWebResponse.h"

namespace Korvane::Json {
namespace {

// The underlying reader takes a NUL byte for the end of the text, so whatever follows one was accepted.
TEST(JsonReaderTest, ANulByteAnywhereMakesTheTextMalformed) {
    using namespace std::string_literals;
    const std::string objects[] = {"{\"a\":1}\0garbage"s, "{\"a\":1}\0"s, "\0{\"a\":1}"s, "{\"a\":\"x\0\"}"s,
                                   "{\"board\":\"a\"}\0{\"board\":"s};
    for (const auto& text : objects) {
        SCOPED_TRACE(text);
        EXPECT_THROW(JsonObject::FromJson(text), JsonReaderException);
        EXPECT_THROW(Web::Client::HttpWebResponse(200, text).BodyAsJsonObject(), JsonReaderException);
    }
    EXPECT_THROW(JsonArray<int>::FromJson("[1,2]\0[3]"s), JsonReaderException);
    EXPECT_EQ(JsonObject::FromJson("{\"a\":\"x\\u0000\"}").GetString("a"), "x\0"s);  // an escaped NUL is a value
}

// The reader's own message names the text it stopped on; a malformed answer around a token must not carry the
// token into an error message, and from there into the logs and the analytics.
TEST(JsonReaderTest, AnErrorQuotesNoMoreThanTheStartOfTheTextItStoppedOn) {
    const std::string secret = "eyJhbGciOiJIUzI1NiJ9.c2VjcmV0LXBheWxvYWQ.c2lnbmF0dXJl";
    struct Case {
        std::string what;
        std::string text;
    };
    const Case cases[] = {
        {"a string without its closing quote", R"({"jwt_token":")" + secret},
        {"a control character inside a string", R"({"jwt_token":")" + secret + "\x01" + R"("})"},
        {"an unknown escape inside a string", R"({"refresh_token":")" + secret + R"(\q"})"},
        {"a broken unicode escape inside a string", R"({"token":")" + secret + R"(\u12"})"},
        {"an ill-formed UTF-8 byte inside a string", R"({"session":")" + secret + "\xC3(\"}"},
        {"a bare word", R"({"token":)" + secret + "}"},
        {"two-byte characters across the cut", R"({"token":"éééééééé)" + secret},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            JsonObject::FromJson(c.text);
            ADD_FAILURE() << "read";
        } catch (const JsonReaderException& e) {
            const std::string message = e.what();
            EXPECT_EQ(message.find(secret.substr(9, 8)), std::string::npos) << message;
            EXPECT_NE(message.find("last read: '"), std::string::npos) << message;
            EXPECT_EQ(message.find("\xC3..."), std::string::npos) << "a character cut in two: " << message;
        }
    }
    // A short lexeme stays as the reader wrote it.
    try {
        JsonObject::FromJson("tru");
        ADD_FAILURE() << "read";
    } catch (const JsonReaderException& e) {
        EXPECT_NE(std::string(e.what()).find("last read: 'tru'"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace Korvane::Json
