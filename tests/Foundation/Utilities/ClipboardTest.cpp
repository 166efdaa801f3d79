/*
 * Sends one text through the clipboard wrapper and checks what the device received, what reads
 * back and what was logged.
 */
#include <gtest/gtest.h>

#include "Foundation/Utilities/Clipboard.h"
#include "Platform/Native/Clipboard.h"

namespace Korvane::Generic::Clipboard {
namespace {

TEST(ClipboardTest, PutsTextOnTheDeviceClipboardWithoutLoggingIt) {
    // The device object is shared, so it is emptied here and again at the end.
    Native::Clipboard::Device().Reset();
    ::testing::internal::CaptureStderr();
    Clipboard::SetText("invite code QX7-secret");
    const std::string read = Clipboard::GetText();
    const std::string log = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(read, "invite code QX7-secret");
    EXPECT_EQ(Native::Clipboard::Device().Given(), (std::vector<std::string>{"invite code QX7-secret"}));
    EXPECT_NE(log.find("Copying text to clipboard"), std::string::npos);
    // Searching for a fragment also catches a partly printed text.
    EXPECT_EQ(log.find("QX7"), std::string::npos);
    Native::Clipboard::Device().Reset();
}

}  // namespace
}  // namespace Korvane::Generic::Clipboard
