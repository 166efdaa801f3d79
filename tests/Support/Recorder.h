/*
 * Keeps a stream's values, last error and end counts in a log that the handlers and the recorder
 * share. Attach, called directly or by the constructor, subscribes; the accessors read what has
 * arrived so far. The log has no lock, so deliveries and reads belong on one thread.
 */
#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "Platform/Error.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Testing {

// Subscribes to a stream and records what it delivers, for assertions.
template <class T>
class Recorder {
public:
    struct Log {
        std::vector<T> values;
        std::exception_ptr error;
        int completions = 0;
        int errors = 0;
    };

    Recorder() = default;
    explicit Recorder(const Rx::Observable<T>& source) { Attach(source); }
    ~Recorder() { subscription_.Dispose(); }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void Attach(const Rx::Observable<T>& source) {
        // Ends the earlier subscription but keeps its log, so values and counts add up over
        // successive sources.
        subscription_.Dispose();
        // The handlers hold the log, not the recorder, so one that outlives the recorder still
        // writes to live memory.
        auto log = log_;
        subscription_ = source.Subscribe([log](const T& v) { log->values.push_back(v); },
                                         [log](const std::exception_ptr& e) {
                                             log->error = e;
                                             ++log->errors;
                                         },
                                         [log] { ++log->completions; });
    }
    void Dispose() { subscription_.Dispose(); }

    const std::vector<T>& Values() const { return log_->values; }
    bool Completed() const { return log_->completions > 0; }
    int Completions() const { return log_->completions; }
    bool Failed() const { return log_->errors > 0; }
    int Errors() const { return log_->errors; }
    const std::exception_ptr& Error() const { return log_->error; }
    template <class E>
    bool FailedWith() const {
        // Before any error the pointer is null; Failed tells whether one arrived.
        return IsError<E>(log_->error);
    }
    std::string ErrorMessage() const { return Korvane::ErrorMessage(log_->error); }
    bool Ended() const { return Completed() || Failed(); }
    const Rx::Disposable& Subscription() const { return subscription_; }

private:
    std::shared_ptr<Log> log_ = std::make_shared<Log>();
    Rx::Disposable subscription_;
};

}  // namespace Korvane::Testing
