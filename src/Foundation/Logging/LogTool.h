#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Ui/Graphic.h"

// The in-app log, shown on a bound text. While no text is bound every write is dropped; once bound it keeps
// every line (the shared log file holds them all) and shows the last 25.
namespace Korvane::Generic::Logger::LogTool {

inline constexpr std::string_view lineBreak = "\n";
inline constexpr std::size_t MaxLines = 25;    // lines shown
inline constexpr std::size_t MaxLength = 300;  // characters shown of a line
// A kept line is at most this many bytes: a longer one is cut on a character boundary and ends with CutMark, so
// that a huge reply body logged many times cannot fill the memory.
inline constexpr std::size_t MaxLineBytes = 4096;
inline constexpr std::string_view CutMark = " [line cut]";

// The on-screen text the log is shown on (a rich-text UI text component).
class LogText {
public:
    virtual ~LogText() = default;
    virtual void SetText(const std::string& text) = 0;
};

void SetLogger(std::shared_ptr<LogText> text);
// Binds a UI text component; lines stop reaching it once it is destroyed.
void SetLogger(const std::shared_ptr<Ui::Text>& text);
bool IsBound();
void AddLine(const std::string& line);
void AddException(const std::string& message, const std::exception_ptr& exception);
// Every kept line, each cut to what is shown, joined with line breaks.
std::string Log();
// The kept lines themselves, oldest first.
const std::deque<std::string>& Lines();

// The clock of the line times (local time); the system clock unless set. Empty restores it.
void SetClock(std::function<std::chrono::system_clock::time_point()> clock);
// Unbinds the text and forgets every line, as at start-up.
void Reset();

// Steps, open for tests.
std::string ConcatLine(const std::string& line);
std::string ConcatException(const std::string& message, const std::exception_ptr& exception);
std::string Escape(std::string_view text);
std::string TakeLast(const std::deque<std::string>& collection, std::size_t amount);
std::size_t CalculateAmountToSkip(const std::deque<std::string>& collection, std::size_t amount);
bool IsLongerThan(std::string_view line, std::size_t length);
std::string Truncate(std::string_view value, std::size_t maxLength);
// The line as it is kept: whole, or cut to MaxLineBytes with CutMark at its end.
std::string Keep(std::string line);
std::string FormatTime(std::chrono::system_clock::time_point when);

}  // namespace Korvane::Generic::Logger::LogTool
