#pragma once

#include <string>
#include <vector>

namespace Korvane::Native {

// The device's copy buffer: keeps the last text put on it and records every text it was given (while the
// stand-ins record).
class Clipboard {
public:
    // The one buffer of the process.
    static Clipboard& Device();

    void SetText(std::string text);
    const std::string& GetText() const { return text_; }
    const std::vector<std::string>& Given() const { return given_; }
    void Reset();

private:
    std::string text_;
    std::vector<std::string> given_;
};

}  // namespace Korvane::Native
