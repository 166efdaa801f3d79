/*
 * Formats log lines, keeps them in memory and redraws a bound text with the newest ones. AddLine
 * and AddException build a coloured, timed line; Append then limits it with Keep, stores it and
 * shows the tail through TakeLast. The bound text, the kept lines and the clock share one static
 * state.
 */
#include "Foundation/Logging/LogTool.h"

#include <ctime>

#include "Platform/Error.h"
#include "Platform/Text/Utf8.h"

namespace Korvane::Generic::Logger::LogTool {

namespace {

struct State {
    std::shared_ptr<LogText> text;
    std::deque<std::string> lines;
    std::function<std::chrono::system_clock::time_point()> clock;
};

State& Current() {
    static State state;
    return state;
}

std::chrono::system_clock::time_point Now() {
    auto& clock = Current().clock;
    return clock ? clock() : std::chrono::system_clock::now();
}

void Append(std::string line) {
    auto& state = Current();
    if (!state.text) return;
    // The time and colour tags are already part of the line, so they count towards MaxLineBytes
    // here and MaxLength when shown.
    state.lines.push_back(Keep(std::move(line)));
    state.text->SetText("");
    state.text->SetText(TakeLast(state.lines, MaxLines));
}

}  // namespace

void SetLogger(std::shared_ptr<LogText> text) {
    // Binding neither clears nor draws the kept lines; a new text shows them when the next line is
    // added.
    Current().text = std::move(text);
}

void SetLogger(const std::shared_ptr<Ui::Text>& text) {
    // Lines stop reaching a text once it is destroyed.
    class UiText final : public LogText {
    public:
        explicit UiText(const std::shared_ptr<Ui::Text>& text) : text_(text) {}
        void SetText(const std::string& value) override {
            // lock() covers a text that has been freed, IsDestroyed one that something else still
            // holds. The binding itself remains, so lines are still kept.
            auto text = text_.lock();
            if (text && !text->IsDestroyed()) text->SetText(value);
        }

    private:
        std::weak_ptr<Ui::Text> text_;
    };
    // A null text must become a null LogText: a wrapper around nothing would leave IsBound true.
    // The shared_ptr<LogText> type selects the other overload instead of calling this one again.
    SetLogger(text ? std::shared_ptr<LogText>(std::make_shared<UiText>(text)) : nullptr);
}
bool IsBound() {
    return Current().text != nullptr;
}
void AddLine(const std::string& line) {
    Append(ConcatLine(line));
}
void AddException(const std::string& message, const std::exception_ptr& exception) {
    if (IsBound()) Append(ConcatException(message, exception));
}
std::string Log() {
    return TakeLast(Current().lines, Current().lines.size());
}
const std::deque<std::string>& Lines() {
    return Current().lines;
}

void SetClock(std::function<std::chrono::system_clock::time_point()> clock) {
    Current().clock = std::move(clock);
}

void Reset() {
    // A clock given to SetClock stays in place.
    Current().text.reset();
    Current().lines.clear();
}

std::string FormatTime(std::chrono::system_clock::time_point when) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    char buffer[16];
    // Only the hour is padded: 9 hours, 5 minutes and 7 seconds give "09:5:7".
    std::snprintf(buffer, sizeof buffer, "%02d:%d:%d", local.tm_hour, local.tm_min, local.tm_sec);
    return buffer;
}

std::string ConcatLine(const std::string& line) {
    return "<color=\"#82cfaa\"> [" + FormatTime(Now()) + "] - </color>" + line;
}

std::string ConcatException(const std::string& message, const std::exception_ptr& exception) {
    // No stack trace is kept with an error here; the trace part stays empty.
    return "<color=\"red\">[" + FormatTime(Now()) + "] - " + Escape(message) + " </color> " +
           Escape(ErrorMessage(exception)) + " trace: " + Escape("");
}

std::string Escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        // Brackets are removed, not replaced, so "a<b>c" becomes "abc" and an error text cannot
        // open or close a tag.
        if (c != '<' && c != '>') out += c;
    }
    return out;
}

std::size_t CalculateAmountToSkip(const std::deque<std::string>& collection, std::size_t amount) {
    // The comparison keeps the unsigned subtraction from wrapping: with amount 25, 30 lines skip 5
    // and 10 lines skip 0.
    return collection.size() > amount ? collection.size() - amount : 0;
}

std::string TakeLast(const std::deque<std::string>& collection, std::size_t amount) {
    std::string out;
    std::size_t skip = CalculateAmountToSkip(collection, amount);
    for (std::size_t i = skip; i < collection.size(); ++i) {
        if (i > skip) out += lineBreak;
        out += Truncate(collection[i], MaxLength);
    }
    return out;
}

// Characters are code points, so that a cut never splits one.
bool IsLongerThan(std::string_view line, std::size_t length) {
    return Text::CodePointCount(line) > length;
}

std::string Truncate(std::string_view value, std::size_t maxLength) {
    if (!IsLongerThan(value, maxLength)) return std::string(value);
    // The dots come on top of the limit: 301 code points with a limit of 300 give 300 plus " ...".
    return std::string(Text::FirstCodePoints(value, maxLength)) + " ...";
}

std::string Keep(std::string line) {
    if (line.size() <= MaxLineBytes) return line;
    // Room for the 11-byte mark is taken off first, leaving at most 4085 bytes of the line.
    std::string kept(Text::FirstBytes(line, MaxLineBytes - CutMark.size()));
    kept += CutMark;
    return kept;
}

}  // namespace Korvane::Generic::Logger::LogTool
