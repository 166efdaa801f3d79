/*
 * Holds the process's copied text and, while Recording is on, a history of the texts set, which
 * Reset clears together.
 */
#include "Platform/Native/Clipboard.h"

#include "Platform/Native/Recording.h"

namespace Korvane::Native {

Clipboard& Clipboard::Device() {
    static Clipboard device;
    return device;
}

void Clipboard::SetText(std::string text) {
    // The history takes its copy first, because the next line moves the text away.
    if (Recording::IsOn()) given_.push_back(text);
    text_ = std::move(text);
}

void Clipboard::Reset() {
    text_.clear();
    given_.clear();
}

}  // namespace Korvane::Native
