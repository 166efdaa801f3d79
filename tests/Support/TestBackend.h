#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Platform/Maybe.h"

namespace httplib {
class Server;
}

namespace Korvane::Testing {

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

class TestCertificate;

using Handler = std::function<Reply(const RecordedRequest&)>;

// A scripted HTTP server on 127.0.0.1 and an ephemeral port, served from a thread of its own. Routes are
// (method, exact path) pairs, replaceable at any time; every request is logged before it is answered. A
// request without a route gets 404. Thread-safe.
class TestBackend {
public:
    TestBackend();
    // Serves HTTPS with the certificate, which must outlive the backend.
    explicit TestBackend(const TestCertificate& certificate);
    ~TestBackend();
    TestBackend(const TestBackend&) = delete;
    TestBackend& operator=(const TestBackend&) = delete;

    void Start();
    void Stop();
    int Port() const { return port_; }
    std::string BaseUrl() const;  // "http://127.0.0.1:PORT", or "https://..." when serving HTTPS

    void Handle(const std::string& method, const std::string& path, Handler handler);
    void Answer(const std::string& method, const std::string& path, Reply reply);
    // Answers with each reply in turn, repeating the last one.
    void AnswerInTurn(const std::string& method, const std::string& path, std::vector<Reply> replies);

    std::vector<RecordedRequest> Requests() const;
    std::size_t RequestCount() const;
    void ClearLog();

private:
    explicit TestBackend(std::unique_ptr<httplib::Server> server, bool secure);
    Reply Dispatch(const RecordedRequest& request);
    // Waits out a delay, cut short when the server stops.
    void Wait(double seconds);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    bool secure_ = false;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::map<std::pair<std::string, std::string>, Handler> routes_;
    std::vector<RecordedRequest> log_;
};

}  // namespace Korvane::Testing
