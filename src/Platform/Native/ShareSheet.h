#pragma once

#include <string>
#include <vector>

namespace Korvane::Native {

// The platform's share sheet: records each text or file it was asked to share.
class ShareSheet {
public:
    struct Share {
        std::string Text;
        std::string FilePath;  // empty when only a text is shared
        friend bool operator==(const Share&, const Share&) = default;
    };

    // The one share sheet of the process.
    static ShareSheet& Device();

    void ShareText(std::string text);
    void ShareFile(std::string filePath, std::string text);
    const std::vector<Share>& Shared() const { return shared_; }
    void Reset() { shared_.clear(); }

private:
    std::vector<Share> shared_;
};

}  // namespace Korvane::Native
