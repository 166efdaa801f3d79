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
        local.tm_isdst = -1;
        auto when = std::chrono::system_clock::from_time_t(std::mktime(&local));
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
    EXPECT_EQ(text->texts, (std::vector<std::string>{"", LogTool::Log()}));
}

TEST_F(LogToolTest, KeepsAndShowsOnlyTheLastTwentyFiveLines) {
    auto text = Bind();
    for (int i = 1; i <= 30; ++i) LogTool::AddLine(std::to_string(i));
    std::string expected;
    for (int i = 6; i <= 30; ++i) {
        if (i > 6) expected += "\n";
        expected += "<color=\"#82cfaa\"> [09:5:7] - </color>" + std::to_string(i);
    }
    EXPECT_EQ(text->texts.back(), expected);
    EXPECT_EQ(LogTool::Log(), expected);
}

TEST_F(LogToolTest, LinesLongerThanThreeHundredCharactersAreCut) {
    EXPECT_EQ(LogTool::Truncate(std::string(300, 'a'), 300), std::string(300, 'a'));
    EXPECT_EQ(LogTool::Truncate(std::string(301, 'a'), 300), std::string(300, 'a') + " ...");
    std::string wide;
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
    text->DestroyImmediate();
    LogTool::AddLine("two");  // nothing breaks once the text is gone
    EXPECT_NE(LogTool::Log().find("two"), std::string::npos);
}

TEST_F(LogToolTest, ExceptionLinesDropAngleBrackets) {
    Bind();
    LogTool::AddException("Error: a<b>c", std::make_exception_ptr(std::runtime_error("<boom>")));
    EXPECT_EQ(LogTool::Log(), "<color=\"red\">[09:5:7] - Error: abc </color> boom trace: ");
}

}  // namespace
}  // namespace Korvane::Generic::Logger
