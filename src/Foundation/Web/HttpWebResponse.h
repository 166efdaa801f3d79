#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Json/JsonArray.h"
#include "Foundation/Json/JsonObject.h"
#include "Foundation/Web/HttpStatusCode.h"
#include "Foundation/Web/OrderedMap.h"
#include "Platform/Maybe.h"

namespace Korvane::Web::Client {

using Bytes = std::vector<std::uint8_t>;

// One HTTP answer, read-only. The raw bytes and headers are shared objects, so a rewritten copy keeps them.
class HttpWebResponse {
public:
    HttpWebResponse(std::int32_t statusCode, std::string body, std::shared_ptr<const Bytes> rawData = nullptr,
                    std::shared_ptr<const OrderedMap> headers = nullptr);
    HttpWebResponse(HttpStatusCode statusCode, std::string body, std::shared_ptr<const Bytes> rawData = nullptr,
                    std::shared_ptr<const OrderedMap> headers = nullptr)
        : HttpWebResponse(ToInt(statusCode), std::move(body), std::move(rawData), std::move(headers)) {}

    std::int32_t StatusCode() const { return statusCode_; }
    const std::string& Body() const { return body_; }
    const std::shared_ptr<const Bytes>& RawData() const { return rawData_; }
    // None when the transport gave no headers.
    const std::shared_ptr<const OrderedMap>& Headers() const { return headers_; }

    // The body as an object when it is one; absent for an array or a scalar. Text that is not JSON throws.
    Maybe<Json::JsonObject> BodyAsJsonObject() const;
    Maybe<Json::JsonArray<Json::JsonObject>> BodyAsJsonArray() const;

private:
    std::int32_t statusCode_;
    std::string body_;
    std::shared_ptr<const Bytes> rawData_;
    std::shared_ptr<const OrderedMap> headers_;
};

}  // namespace Korvane::Web::Client
