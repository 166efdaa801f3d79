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

// The in-app log of recent lines, shown on a bound text. While no text is bound every write is dropped; once
// bound it keeps the last lines it can show and nothing older.
namespace Korvane::Generic::Logger::LogTool {

inline constexpr std::string_view lineBreak = "\n";
inline constexpr std::size_t MaxLines = 25;
inline constexpr std::size_t MaxLength = 300;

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
// The kept lines, each cut to what is shown, joined with line breaks.
std::string Log();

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
std::string FormatTime(std::chrono::system_clock::time_point when);

}  // namespace Korvane::Generic::Logger::LogTool
