/*
 * Builds the response and its error form, and reads a response body as JSON on demand. Parsing
 * happens at each call and is not cached, so callers should keep the result.
 */
#include "Foundation/Web/HttpWebResponse.h"

#include "Foundation/Web/Errors.h"

namespace Korvane::Web::Client {

// Without raw data the bytes are copied from the member body_, as the parameter has already been
// moved from. This relies on body_ being declared before rawData_.
HttpWebResponse::HttpWebResponse(std::int32_t statusCode, std::string body, std::shared_ptr<const Bytes> rawData,
                                 std::shared_ptr<const OrderedMap> headers)
    : statusCode_(statusCode),
      body_(std::move(body)),
      rawData_(rawData ? std::move(rawData) : std::make_shared<const Bytes>(body_.begin(), body_.end())),
      headers_(std::move(headers)) {}

Maybe<Json::JsonObject> HttpWebResponse::BodyAsJsonObject() const {
    Json::Node node = Json::ParseNode(body_);
    if (!node.is_object()) return {};
    return Json::JsonObject::CreateFrom(std::move(node));
}

// Only the outer kind is tested here: "{}" gives nothing, "[]" an empty array.
Maybe<Json::JsonArray<Json::JsonObject>> HttpWebResponse::BodyAsJsonArray() const {
    Json::Node node = Json::ParseNode(body_);
    if (!node.is_array()) return {};
    return Json::JsonArray<Json::JsonObject>(Json::ArrayNode::From(std::move(node)));
}

namespace Error {

// Null bytes and headers become empty objects, so readers of the error need no null check.
HttpWebResponseError::HttpWebResponseError(std::int32_t statusCode, std::string body,
                                           std::shared_ptr<const Bytes> rawBody,
                                           std::shared_ptr<const OrderedMap> responseHeaders)
    : statusCode_(statusCode),
      body_(std::move(body)),
      rawBody_(rawBody ? std::move(rawBody) : std::make_shared<const Bytes>()),
      headers_(responseHeaders ? std::move(responseHeaders) : std::make_shared<const OrderedMap>()) {}

}  // namespace Error

}  // namespace Korvane::Web::Client
