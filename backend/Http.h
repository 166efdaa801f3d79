#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Maybe.h"

namespace Korvane::Backend {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// One request as the backend received it.
struct RecordedRequest {
    std::string Method;
    std::string Target;  // path and query exactly as sent
    std::string Path;    // decoded path
    std::string Query;   // the raw query string, without "?"
    HeaderList Params;   // decoded query parameters in order
    HeaderList Headers;
    std::string Body;

    // The value of a header, found by name in any case.
    Maybe<std::string> Header(const std::string& name) const;
    // The first query parameter of that name.
    Maybe<std::string> Param(const std::string& name) const;
};

// What a route answers.
struct Reply {
    Reply(int status = 200, std::string body = {}, HeaderList headers = {},
          std::string contentType = "application/json", double delaySeconds = 0, bool dropConnection = false)
        : Status(status),
          Body(std::move(body)),
          Headers(std::move(headers)),
          ContentType(std::move(contentType)),
          DelaySeconds(delaySeconds),
          DropConnection(dropConnection) {}

    int Status = 200;
    std::string Body;
    HeaderList Headers;
    std::string ContentType = "application/json";
    double DelaySeconds = 0;      // wait before answering (the server thread's real time)
    bool DropConnection = false;  // send the status line and headers, then close mid-body
    bool Chunked = false;         // send the body in chunks, announcing no length
};

using Handler = std::function<Reply(const RecordedRequest&)>;

}  // namespace Korvane::Backend
