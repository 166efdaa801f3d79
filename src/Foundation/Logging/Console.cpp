/*
 * Sends console lines to one replaceable sink held in a static, which starts empty; without a sink
 * they go to std::clog, errors with a "[error] " prefix.
 */
#include "Foundation/Logging/Console.h"

#include <iostream>

namespace Korvane::Generic::Logger::Console {

namespace {
Sink& Current() {
    static Sink sink;
    return sink;
}
void Write(bool isError, const std::string& line) {
    if (Current()) {
        Current()(isError, line);
    } else {
        std::clog << (isError ? "[error] " : "") << line << '\n';
    }
}
}  // namespace

void Log(const std::string& line) {
    Write(false, line);
}
void LogError(const std::string& line) {
    Write(true, line);
}
void SetSink(Sink sink) {
    Current() = std::move(sink);
}

}  // namespace Korvane::Generic::Logger::Console
