/*
 * Turns the text of an input field into the application's target frame rate on a button click and
 * logs the change.
 */
#include "Foundation/Logging/FpsSetter.h"

#ifdef TALLORIN_DEBUG_TOOLS

#include <charconv>

#include "Foundation/Logging/LogTool.h"
#include "Platform/Engine/Host.h"

namespace Korvane::Generic::Logger {

void FpsSetter::Start() {
    Lifetime().Add(Submit->OnClickAsObservable().Subscribe([this](const Rx::Unit&) { Set(); }));
}

void FpsSetter::Set() {
    std::string text = FpsAmount ? FpsAmount->GetText() : std::string();
    int fps = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), fps);
    // Trailing text is refused too: "60fps" parses as 60 but stops at "f". Empty text gives an
    // error code.
    if (ec != std::errc() || end != text.data() + text.size()) return;
    LogTool::AddLine("Setting Fps to " + std::to_string(fps));
    Host().Application().SetTargetFrameRate(fps);
}

}  // namespace Korvane::Generic::Logger

#endif
