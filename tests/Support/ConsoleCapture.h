#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Foundation/Logging/Console.h"

namespace Korvane::Testing {

// Collects the engine console's lines while it lives, then gives the console back to standard error.
class ConsoleCapture {
public:
    ConsoleCapture() {
        Generic::Logger::Console::SetSink(
            [lines = lines_](bool, const std::string& line) { lines->push_back(line); });
    }
    ~ConsoleCapture() { Generic::Logger::Console::SetSink({}); }
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    const std::vector<std::string>& Lines() const { return *lines_; }
    void Clear() { lines_->clear(); }

private:
    std::shared_ptr<std::vector<std::string>> lines_ = std::make_shared<std::vector<std::string>>();
};

}  // namespace Korvane::Testing
