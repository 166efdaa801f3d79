#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "backend/Http.h"

namespace httplib {
class Server;
}
struct x509_st;
struct evp_pkey_st;

namespace Korvane::Backend {

// An HTTP server on 127.0.0.1, served from threads of its own. Scripted routes are (method, exact path) pairs,
// replaceable at any time; a request no script matches goes to the fallback (the world of the local backend),
// and gets 404 when there is none. Every request is logged before it is answered (as many of the latest as the
// log's limit keeps). A body longer than MaxBodySize is refused with 413 and never kept. Thread-safe.
class Server {
public:
    // Far above any body the client sends (its replies are capped at the same size).
    static constexpr std::size_t MaxBodySize = std::size_t{8} * 1024 * 1024;

    Server();
    // Serves HTTPS with the certificate and its key, which must outlive the server.
    Server(x509_st* certificate, evp_pkey_st* key);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Listens on the port, 0 for a free one; std::runtime_error when it cannot.
    void Start(int port = 0);
    void Stop();
    int Port() const { return port_; }
    std::string BaseUrl() const;  // "http://127.0.0.1:PORT", or "https://..." when serving HTTPS

    void Handle(const std::string& method, const std::string& path, Handler handler);
    void Answer(const std::string& method, const std::string& path, Reply reply);
    // Answers with each reply in turn, repeating the last one.
    void AnswerInTurn(const std::string& method, const std::string& path, std::vector<Reply> replies);
    // What answers the requests that no scripted route takes.
    void SetFallback(Handler fallback);

    // The requests the log keeps, oldest first.
    std::vector<RecordedRequest> Requests() const;
    // Every request received since the log was last cleared, kept or not.
    std::size_t RequestCount() const;
    void ClearLog();
    // Keeps only that many of the latest requests: no limit by default, for the tests that read the log; a
    // long-running server keeps none, or it would grow with every request it serves.
    void SetLogLimit(std::size_t requests);

private:
    Server(std::unique_ptr<httplib::Server> server, bool secure);
    Reply Dispatch(const RecordedRequest& request);
    // Waits out a delay, cut short when the server stops.
    void Wait(double seconds);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    bool secure_ = false;
    int port_ = 0;
    int listening_ = -1;  // the listening socket, once bound
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::map<std::pair<std::string, std::string>, Handler> routes_;
    Handler fallback_;
    std::deque<RecordedRequest> log_;
    std::size_t logLimit_ = static_cast<std::size_t>(-1);
    std::size_t received_ = 0;
};

}  // namespace Korvane::Backend
