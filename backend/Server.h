#pragma once

#include <condition_variable>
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
// and gets 404 when there is none. Every request is logged before it is answered. Thread-safe.
class Server {
public:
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

    std::vector<RecordedRequest> Requests() const;
    std::size_t RequestCount() const;
    void ClearLog();

private:
    Server(std::unique_ptr<httplib::Server> server, bool secure);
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
    Handler fallback_;
    std::vector<RecordedRequest> log_;
};

}  // namespace Korvane::Backend
