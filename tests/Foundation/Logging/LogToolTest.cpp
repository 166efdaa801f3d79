/*
 * Checks what the shared log keeps, how it formats and shortens lines, and what it sends to the
 * text bound to it. The fixture resets the log around each test and fixes the clock, so that whole
 * lines including the time can be compared. Two limits apply one after the other: a line is cut by
 * bytes when it is kept, and again by characters when it is shown. A text has to be bound before
 * lines are added, because earlier ones are dropped.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "Foundation/Logging/LogTool.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Host.h"
#include "Platform/Ui/Graphic.h"

namespace Korvane::Generic::Logger {
namespace {

// Keeps every text it is given, not just the latest, so that a test can also check how often the
// log was sent.
class CapturedText final : public LogTool::LogText {
public:
    void SetText(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

// 09:05:07 local time, written "09:5:7".
class LogToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogTool::Reset();
        std::tm local{};
        local.tm_year = 121;
        local.tm_mon = 2;
        local.tm_mday = 4;
        local.tm_hour = 9;
        local.tm_min = 5;
        local.tm_sec = 7;
        // A negative value lets mktime work out whether daylight saving time applies, so the local
        // hour stays 9 in any time zone.
        local.tm_isdst = -1;
        auto when = std::chrono::system_clock::from_time_t(std::mktime(&local));
        // The time is captured by value because the clock is used long after this function has
        // returned.
        LogTool::SetClock([when] { return when; });
    }
    void TearDown() override {
        LogTool::Reset();
        LogTool::SetClock({});
    }
    std::shared_ptr<CapturedText> Bind() {
        auto text = std::make_shared<CapturedText>();
        LogTool::SetLogger(text);
        return text;
    }
};

TEST_F(LogToolTest, NothingIsKeptWhileNoTextIsBound) {
    LogTool::AddLine("before");
    LogTool::AddException("before", std::make_exception_ptr(std::runtime_error("x")));
    EXPECT_EQ(LogTool::Log(), "");
    auto text = Bind();
    LogTool::AddLine("after");
    EXPECT_EQ(LogTool::Log(), "<color=\"#82cfaa\"> [09:5:7] - </color>after");
    // Binding sends the current log at once, which is the empty first entry. The added line then
    // sends the second one.
    EXPECT_EQ(text->texts, (std::vector<std::string>{"", LogTool::Log()}));
}

TEST_F(LogToolTest, KeepsEveryLineAndShowsTheLastTwentyFive) {
    auto text = Bind();
    for (int i = 1; i <= 30; ++i) LogTool::AddLine(std::to_string(i));
    // Builds the expected log for a range of numbers. With 30 lines added, the last 25 begin at 30
    // - 25 + 1 = 6, while the log itself still holds all 30.
    const auto lines = [](int from, int to) {
        std::string joined;
        for (int i = from; i <= to; ++i) {
            if (i > from) joined += "\n";
            joined += "<color=\"#82cfaa\"> [09:5:7] - </color>" + std::to_string(i);
        }
        return joined;
    };
    EXPECT_EQ(text->texts.back(), lines(6, 30));
    EXPECT_EQ(LogTool::Log(), lines(1, 30));
    EXPECT_EQ(LogTool::Lines().size(), 30u);
}

// A kept line is at most 4,096 bytes and is cut between characters, with a mark; the panel still shows 300
// characters of it.
TEST_F(LogToolTest, AKeptLineIsCutAtFourKilobytesOnACharacterBoundaryWithAMark) {
    Bind();
    const std::string prefix = "<color=\"#82cfaa\"> [09:5:7] - </color>";
    // The limit counts the colour tag and the time as well. The prefix is 37 bytes long, which
    // leaves 4,096 - 37 = 4,059 bytes for the line's own text.
    const std::size_t room = LogTool::MaxLineBytes - prefix.size();
    struct Case {
        std::string name;
        std::string line;
        std::string kept;
    };
    std::string euros;  // three bytes a character: 4,096 - the mark falls inside one
    while (prefix.size() + euros.size() < 5000) euros += "\u20AC";
    // Dividing by 3 and multiplying again rounds down to whole characters: 100 free bytes would
    // give 99, which is 33 characters.
    const std::size_t whole = (LogTool::MaxLineBytes - LogTool::CutMark.size() - prefix.size()) / 3 * 3;
    const Case cases[] = {
        {"exactly at the bound", std::string(room, 'a'), prefix + std::string(room, 'a')},
        {"one byte over", std::string(room + 1, 'a'),
         prefix + std::string(room - LogTool::CutMark.size(), 'a') + std::string(LogTool::CutMark)},
        {"a character across the cut", euros, prefix + euros.substr(0, whole) + std::string(LogTool::CutMark)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogTool::AddLine(c.line);
        const std::string& kept = LogTool::Lines().back();
        EXPECT_EQ(kept, c.kept);
        EXPECT_LE(kept.size(), LogTool::MaxLineBytes);
    }
    // The shown log joins its lines with line breaks, so the text after the last break is the
    // latest line. It is the kept line, shortened once more to the limit for display.
    const std::string shown = LogTool::Log().substr(LogTool::Log().rfind('\n') + 1);
    EXPECT_EQ(shown, LogTool::Truncate(LogTool::Lines().back(), LogTool::MaxLength));
    EXPECT_EQ(LogTool::Keep(std::string(LogTool::MaxLineBytes, 'b')), std::string(LogTool::MaxLineBytes, 'b'));
}

TEST_F(LogToolTest, LinesLongerThanThreeHundredCharactersAreCut) {
    EXPECT_EQ(LogTool::Truncate(std::string(300, 'a'), 300), std::string(300, 'a'));
    // The mark is added after the 300 characters and not counted in the limit, so the result has
    // 304.
    EXPECT_EQ(LogTool::Truncate(std::string(301, 'a'), 300), std::string(300, 'a') + " ...");
    std::string wide;
    // This letter takes two bytes in UTF-8, so 301 of them are 602 bytes. A limit counted in bytes
    // would cut after 150 letters.
    for (int i = 0; i < 301; ++i) wide += "ñ";
    std::string cut;
    for (int i = 0; i < 300; ++i) cut += "ñ";
    EXPECT_EQ(LogTool::Truncate(wide, 300), cut + " ...");
}

TEST_F(LogToolTest, AUiTextShowsTheLogUntilItIsDestroyed) {
    Engine::Host host;
    auto object = host.CreateObject("Log");
    auto text = object->AddComponent<Ui::Text>();
    LogTool::SetLogger(text);
    LogTool::AddLine("one");
    EXPECT_EQ(text->GetText(), LogTool::Log());
    // The log has to go on keeping lines after the bound text has been destroyed, which the search
    // for "two" confirms.
    text->DestroyImmediate();
    LogTool::AddLine("two");  // nothing breaks once the text is gone
    EXPECT_NE(LogTool::Log().find("two"), std::string::npos);
}

TEST_F(LogToolTest, ExceptionLinesDropAngleBrackets) {
    Bind();
    // The brackets are removed from both the given text and the exception's message, because they
    // could be read as tags in the coloured line. So "a<b>c" becomes "abc" and "<boom>" becomes
    // "boom".
    LogTool::AddException("Error: a<b>c", std::make_exception_ptr(std::runtime_error("<boom>")));
    EXPECT_EQ(LogTool::Log(), "<color=\"red\">[09:5:7] - Error: abc </color> boom trace: ");
}

}  // namespace
}  // namespace Korvane::Generic::Logger
