#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Foundation/Logging/Console.h"

namespace Korvane::Testing {

// Collects the engine console's lines while it lives, from any thread, then gives the console back to standard
// error.
class ConsoleCapture {
public:
    ConsoleCapture() {
        Generic::Logger::Console::SetSink([lines = lines_](bool, const std::string& line) {
            std::lock_guard lock(lines->mutex);
            lines->all.push_back(line);
        });
    }
    ~ConsoleCapture() { Generic::Logger::Console::SetSink({}); }
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    // The lines so far, a copy: a line written meanwhile does not move it.
    std::vector<std::string> Lines() const {
        std::lock_guard lock(lines_->mutex);
        return lines_->all;
    }
    bool Contains(const std::string& part) const {
        for (const auto& line : Lines()) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }
    void Clear() {
        std::lock_guard lock(lines_->mutex);
        lines_->all.clear();
    }

private:
    struct Store {
        std::mutex mutex;
        std::vector<std::string> all;
    };
    std::shared_ptr<Store> lines_ = std::make_shared<Store>();
};

}  // namespace Korvane::Testing
