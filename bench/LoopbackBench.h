// Pieces the loopback benchmarks share: a log text that shows nothing, a logger into the in-app log, a request
// service that answers at once, and a loop that pumps the HTTP facility until a stream ends.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "Foundation/Logging/LogTool.h"
#include "Foundation/Web/Interfaces.h"
#include "Platform/Http/Facility.h"

namespace Korvane::Bench {

class NullText final : public Generic::Logger::LogTool::LogText {
public:
    void SetText(const std::string& text) override { benchmark::DoNotOptimize(text.size()); }
};

// Writes every entry into the in-app log, as the game's logger does.
class InAppLogger final : public Web::Client::Loggers::ILogger {
public:
    void Write(const std::string&, const std::string& message) override { Generic::Logger::LogTool::AddLine(message); }
};

// Answers at once with the body, so that only the pipeline is measured.
class ImmediateService final : public Web::Client::IRequestService {
public:
    explicit ImmediateService(std::string body) : body_(std::move(body)) {}
    Rx::Observable<Web::Client::HttpWebResponse> Execute(const Web::Client::RequestPtr&) override {
        return Rx::Observable<Web::Client::HttpWebResponse>::Return(Web::Client::HttpWebResponse(200, body_));
    }

private:
    std::string body_;
};

// Subscribes and pumps the facility until the stream ends; false when it failed or took over 30 s.
template <class T>
bool PumpUntilDone(const Rx::Observable<T>& stream) {
    bool done = false;
    bool failed = false;
    auto subscription = stream.Subscribe([](const T&) {}, [&](const std::exception_ptr&) { done = failed = true; },
                                         [&] { done = true; });
    auto& facility = Http::Facility::Default();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done && std::chrono::steady_clock::now() < until) {
        facility.Pump();
        if (!done) facility.WaitForActivity(std::chrono::milliseconds(5));
    }
    subscription.Dispose();
    return done && !failed;
}

}  // namespace Korvane::Bench
