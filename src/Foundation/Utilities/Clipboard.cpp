/*
 * Both free functions log the request and pass it to one process-wide board, which forwards it to
 * the native device; no text is kept here, so each read asks the device anew.
 */
#include "Foundation/Utilities/Clipboard.h"

#include <iostream>

#include "Platform/Native/Clipboard.h"

namespace Korvane::Generic::Clipboard {
namespace {

// Made on first use.
Board& board() {
    // Held as the base type, so the callers below depend on Board alone.
    static std::unique_ptr<Board> instance = std::make_unique<EditorClipBoard>();
    return *instance;
}

}  // namespace

void EditorClipBoard::SetText(const std::string& message) {
    Native::Clipboard::Device().SetText(message);
}

std::string EditorClipBoard::GetText() {
    return Native::Clipboard::Device().GetText();
}

void Clipboard::SetText(const std::string& message) {
    std::clog << "Setting text to clipboard" << std::endl;
    board().SetText(message);
}

std::string Clipboard::GetText() {
    std::clog << "Copying text to clipboard" << std::endl;
    return board().GetText();
}

}  // namespace Korvane::Generic::Clipboard
