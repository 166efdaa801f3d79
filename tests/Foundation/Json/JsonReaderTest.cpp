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

}  // namespace
}  // namespace Korvane::Json
