#pragma once

#include <memory>
#include <string>

// Putting a text on the device's clipboard and reading it back.
namespace Korvane::Generic::Clipboard {

class Board {
public:
    virtual ~Board() = default;
    virtual void SetText(const std::string& message) = 0;
    virtual std::string GetText() = 0;
};

// The desktop's copy buffer (the Android plug-in has no place on this platform).
class EditorClipBoard final : public Board {
public:
    void SetText(const std::string& message) override;
    std::string GetText() override;
};

namespace Clipboard {

// Logs that a text goes to the clipboard, never the text itself.
void SetText(const std::string& message);
std::string GetText();

}  // namespace Clipboard
}  // namespace Korvane::Generic::Clipboard
