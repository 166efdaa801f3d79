#include "backend/Server.h"

#include <httplib.h>

#include "Platform/Text/Ascii.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>

#include <sys/socket.h>

namespace Korvane::Backend {

namespace {

RecordedRequest Record(const httplib::Request& request) {
    RecordedRequest recorded;
    recorded.Method = request.method;
    recorded.Target = request.target;
    recorded.Path = request.path;
    auto question = request.target.find('?');
    if (question != std::string::npos) recorded.Query = request.target.substr(question + 1);
    for (const auto& [name, value] : request.params) recorded.Params.emplace_back(name, value);
    for (const auto& [name, value] : request.headers) recorded.Headers.emplace_back(name, value);
    return recorded;
}

enum class BodyRead { Whole, TooLong, Broken };

// The body of a request, at most `limit` bytes. A longer one is still read to its end (and dropped), as the server
// does with one of a known length, so that the refusal reaches the client on a connection still in step.
BodyRead ReadBody(const httplib::Request& request, const httplib::ContentReader& reader, std::size_t limit,
                  std::string& body) {
    bool tooLong = false;
    const auto take = [&](const char* data, std::size_t length) {
        if (!tooLong && body.size() + length > limit) {
            tooLong = true;
            std::string().swap(body);
        }
        if (!tooLong) body.append(data, length);
        return true;
    };
    // Nothing here takes form uploads: their parts are read as one body.
    const bool read = request.is_multipart_form_data()
                          ? reader([](const httplib::MultipartFormData&) { return true; }, take)
                          : reader(take);
    if (!read) return BodyRead::Broken;
    return tooLong ? BodyRead::TooLong : BodyRead::Whole;
}

}  // namespace

Maybe<std::string> RecordedRequest::Header(const std::string& name) const {
    for (const auto& [n, v] : Headers) {
        if (Text::EqualsIgnoringAsciiCase(n, name)) return v;
    }
    return {};
}

Maybe<std::string> RecordedRequest::Param(const std::string& name) const {
    for (const auto& [n, v] : Params) {
        if (n == name) return v;
    }
    return {};
}

Server::Server() : Server(std::make_unique<httplib::Server>(), false) {}

Server::Server(x509_st* certificate, evp_pkey_st* key)
    : Server(std::make_unique<httplib::SSLServer>(certificate, key), true) {}

Server::Server(std::unique_ptr<httplib::Server> server, bool secure)
    : server_(std::move(server)), secure_(secure) {
    auto serve = [this](const httplib::Request& request, std::string body, httplib::Response& response) {
        RecordedRequest recorded = Record(request);
        recorded.Body = std::move(body);
        {
            std::lock_guard lock(mutex_);
            ++received_;
            if (logLimit_ > 0) {
                if (log_.size() >= logLimit_) log_.pop_front();
                log_.push_back(recorded);
            }
        }
        Reply reply = Dispatch(recorded);
        if (reply.DelaySeconds > 0) Wait(reply.DelaySeconds);
        response.status = reply.Status;
        for (const auto& [name, value] : reply.Headers) response.set_header(name, value);
        if (reply.Chunked) {
            auto body = std::make_shared<std::string>(std::move(reply.Body));
            response.set_chunked_content_provider(
                reply.ContentType, [body](std::size_t offset, httplib::DataSink& sink) {
                    if (offset >= body->size()) {
                        sink.done();
                        return true;
                    }
                    std::size_t size = std::min<std::size_t>(std::size_t{64} * 1024, body->size() - offset);
                    return sink.write(body->data() + offset, size);
                });
        } else if (reply.DropConnection) {
            // Promise a body and close before it comes.
            response.set_content_provider(1024, reply.ContentType,
                                          [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        } else {
            response.set_content(reply.Body, reply.ContentType);
        }
    };
    auto handler = [serve](const httplib::Request& request, httplib::Response& response) {
        serve(request, {}, response);
    };
    // Bodies are read here, so that one in chunks is held to the same limit as one of a known length (which the
    // server refuses with 413 itself, before reading it).
    auto withBody = [serve](const httplib::Request& request, httplib::Response& response,
                            const httplib::ContentReader& reader) {
        std::string body;
        switch (ReadBody(request, reader, MaxBodySize, body)) {
            case BodyRead::Whole:
                serve(request, std::move(body), response);
                return;
            case BodyRead::TooLong:
                response.status = 413;
                return;
            case BodyRead::Broken:
                // 413 for a known length over the limit, which the server refused unread; 400 for a broken body.
                if (response.status != 413) response.status = 400;
                return;
        }
    };
    server_->set_tcp_nodelay(true);  // headers and body go out in separate writes
    server_->set_payload_max_length(MaxBodySize);
    // A port in use is refused: without the shared-port option another server could listen beside this one.
    server_->set_socket_options([this](socket_t socket) {
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const void*>(&yes), sizeof yes);
        listening_ = socket;  // only the listening socket comes here
    });
    const std::string any = ".*";
    // The server hands a request with a body to the body-reading route of its method, one without (a GET, a
    // DELETE without a length) to the plain one.
    server_->Get(any, handler);
    server_->Post(any, handler);
    server_->Put(any, handler);
    server_->Delete(any, handler);
    server_->Patch(any, handler);
    server_->Options(any, handler);
    server_->Post(any, withBody);
    server_->Put(any, withBody);
    server_->Delete(any, withBody);
    server_->Patch(any, withBody);
}

Server::~Server() {
    Stop();
}

void Server::Start(int port) {
    if (thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = false;
    }
    if (port == 0) {
        port_ = server_->bind_to_any_port("127.0.0.1");
    } else {
        port_ = server_->bind_to_port("127.0.0.1", port) ? port : -1;
    }
    if (port_ <= 0) throw std::runtime_error("the backend could not listen on 127.0.0.1");
    // The server listens with a queue of 5 waiting connections: a burst of clients overflowed it, and now and then
    // a connection was lost before its first answer. Listening again only lengthens the queue.
    if (listening_ >= 0) listen(listening_, SOMAXCONN);
    auto ended = std::make_shared<std::atomic<bool>>(false);
    thread_ = std::thread([this, ended] {
        server_->listen_after_bind();
        *ended = true;
    });
    // A stop that came before the accept loop runs would be missed and the loop would never end.
    while (!server_->is_running() && !*ended) std::this_thread::yield();
    if (*ended) {
        thread_.join();
        throw std::runtime_error("the backend stopped before it served");
    }
}

void Server::Stop() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopped_.notify_all();
    server_->stop();
    thread_.join();
}

std::string Server::BaseUrl() const {
    return (secure_ ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port_);
}

void Server::Handle(const std::string& method, const std::string& path, Handler handler) {
    std::lock_guard lock(mutex_);
    routes_[{method, path}] = std::move(handler);
}

void Server::Answer(const std::string& method, const std::string& path, Reply reply) {
    Handle(method, path, [reply](const RecordedRequest&) { return reply; });
}

void Server::SetFallback(Handler fallback) {
    std::lock_guard lock(mutex_);
    fallback_ = std::move(fallback);
}

void Server::AnswerInTurn(const std::string& method, const std::string& path, std::vector<Reply> replies) {
    auto next = std::make_shared<std::size_t>(0);
    Handle(method, path, [replies = std::move(replies), next](const RecordedRequest&) {
        std::size_t index = std::min(*next, replies.size() - 1);
        ++*next;
        return replies[index];
    });
}

std::vector<RecordedRequest> Server::Requests() const {
    std::lock_guard lock(mutex_);
    return {log_.begin(), log_.end()};
}

std::size_t Server::RequestCount() const {
    std::lock_guard lock(mutex_);
    return received_;
}

void Server::ClearLog() {
    std::lock_guard lock(mutex_);
    log_.clear();
    received_ = 0;
}

void Server::SetLogLimit(std::size_t requests) {
    std::lock_guard lock(mutex_);
    logLimit_ = requests;
    while (log_.size() > logLimit_) log_.pop_front();
}

Reply Server::Dispatch(const RecordedRequest& request) {
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        auto it = routes_.find({request.Method, request.Path});
        handler = it != routes_.end() ? it->second : fallback_;
    }
    if (!handler) return Reply{404, "no route for " + request.Method + " " + request.Path, {}, "text/plain"};
    return handler(request);
}

void Server::Wait(double seconds) {
    std::unique_lock lock(mutex_);
    stopped_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping_; });
}

}  // namespace Korvane::Backend
