/*
 * Tests the debug panel, the on-screen message console and the frame rate field, and is compiled
 * only when TALLORIN_DEBUG_TOOLS is defined. The panel tests share a fixture that builds a panel
 * over hidden scene objects, in-memory preferences, a temporary folder and a test backend, then
 * calls the panel's methods and reads the state of those objects. The log, the feature toggles,
 * the console sink and the share sheet are reached through static calls and outlive a test, so the
 * fixture resets them before or after each one. The last two tests use their own host and drive
 * time by running frames.
 */
#ifdef TALLORIN_DEBUG_TOOLS

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Foundation/Json/JsonArray.h"
#include "Foundation/Logging/Console.h"
#include "Foundation/Logging/FpsSetter.h"
#include "Foundation/Logging/GorsaDebugger.h"
#include "Foundation/Logging/RuntimeDebugConsole.h"
#include "Foundation/Utilities/FeatureToggles.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Host.h"
#include "Platform/Native/ShareSheet.h"
#include "Platform/Storage/InMemoryPreferences.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/InputField.h"
#include "Support/TempDirectory.h"
#include "Support/TestBackendFixture.h"

namespace Korvane::Generic::Logger {
namespace {

// Counts the calls, so a test can tell that the panel passed the request on to the popup.
class CountingPopup final : public AppRaterPopupView {
public:
    void Show() override { ++shown; }
    int shown = 0;
};

// Gives the log something to be bound to. The log keeps no lines while no text is bound.
class NullText final : public LogTool::LogText {
public:
    void SetText(const std::string& text) override { last = text; }
    std::string last;
};

// Holds everything a panel refers to. The features that were on before the test are remembered in
// set-up and restored in tear-down.
class DebugToolsTest : public Testing::TestBackendFixture {
protected:
    void SetUp() override {
        TestBackendFixture::SetUp();
        LogTool::Reset();
        saved = FeatureToggles::ToggledFeatures();
        Native::ShareSheet::Device().Reset();
    }
    void TearDown() override {
        // All features in the range are turned off first and the remembered ones turned on
        // afterwards; in the other order the loop would undo the restoring. The upper bound has to
        // cover every feature that a test turns on.
        for (int f = 0; f <= 10; ++f) FeatureToggles::TurnOff(static_cast<Features>(f));
        for (auto f : saved) FeatureToggles::TurnOn(f);
        LogTool::Reset();
        // A test may have installed a sink that refers to its own local variables, so it must not
        // stay in place after the test has ended.
        Console::SetSink({});
        Native::ShareSheet::Device().Reset();
        TestBackendFixture::TearDown();
    }

    // The panel as a scene sets it up: fields first, then the object comes alive.
    std::shared_ptr<GorsaDebugger> MakePanel(const std::string& storedUserId) {
        auto object = host.CreateObject("Debugger");
        // The object is made inactive before the component is added, so the panel does not start
        // with empty fields.
        object->SetActive(false);
        auto panel = object->AddComponent<GorsaDebugger>();
        panel->DebuggerButton = debuggerButton;
        panel->PanelElements = panelElements;
        panel->LoggerContainer = loggerContainer;
        panel->AppRaterPopupView = popup;
        panel->SuperUser = superUser;
        panel->ShowAppRater = showAppRater;
        panel->LoggerText = text;
        // The staging address leads to the test backend, which is how the grant request ends up
        // among the recorded requests.
        panel->StagingPlatformUrl = backend.BaseUrl();
        panel->Preferences = preferences;
        panel->PersistentDataPath = folder.Path();
        // An empty id leaves the preference unset, which stands for a device without a stored
        // user.
        if (!storedUserId.empty()) preferences->SetString("prod.user.id", storedUserId);
        object->SetActive(true);
        return panel;
    }

    // Elements start inactive, so one that is active later was activated by the panel or by the
    // test itself.
    std::shared_ptr<Engine::GameObject> Element(const std::string& name) {
        auto element = host.CreateObject(name);
        element->SetActive(false);
        return element;
    }

    // The host has to be declared before the scene objects, because their initializers create them
    // through it and members are initialized in the order of declaration.
    Engine::Host host;
    std::set<Features> saved;
    std::shared_ptr<Engine::GameObject> debuggerButton = Element("DebuggerButton");
    std::shared_ptr<Engine::GameObject> panelElements = Element("PanelElements");
    std::shared_ptr<Engine::GameObject> loggerContainer = Element("LoggerContainer");
    std::shared_ptr<Ui::Button> superUser = Element("SuperUser")->AddComponent<Ui::Button>();
    std::shared_ptr<Engine::GameObject> showAppRater = Element("ShowAppRater");
    std::shared_ptr<CountingPopup> popup = std::make_shared<CountingPopup>();
    std::shared_ptr<Ui::Text> text = host.CreateObject("LoggerText")->AddComponent<Ui::Text>();
    std::shared_ptr<Storage::InMemoryPreferences> preferences = std::make_shared<Storage::InMemoryPreferences>();
    Testing::TempDirectory folder;
};

TEST_F(DebugToolsTest, WithoutTheDebugToolFeatureThePanelDoesNothing) {
    // No feature is turned on here, and activating the panel must leave both its button and the
    // log binding untouched.
    MakePanel("");
    EXPECT_FALSE(debuggerButton->ActiveSelf());
    EXPECT_FALSE(LogTool::IsBound());
}

TEST_F(DebugToolsTest, ThePanelBindsTheLogAndShowsItsButtonsAsTheFeaturesSay) {
    // The feature has to be on before the panel is made, since the panel decides during activation
    // whether to show its button and bind the log.
    FeatureToggles::TurnOn(Features::DebugTool);
    auto panel = MakePanel("");
    EXPECT_TRUE(debuggerButton->ActiveSelf());
    EXPECT_NE(LogTool::Log().find("] - </color>Started logger"), std::string::npos);
    EXPECT_EQ(text->GetText(), LogTool::Log());

    // The log container is shown by hand, so that the check below proves that opening the panel
    // hides it.
    loggerContainer->SetActive(true);
    panel->OnDebugger();
    EXPECT_TRUE(panelElements->ActiveSelf());
    EXPECT_FALSE(loggerContainer->ActiveSelf());
    EXPECT_FALSE(superUser->Object().ActiveSelf());  // staging buttons only with Staging

    // Staging is turned on only after the panel exists, so the call below must read the features
    // anew. That second call closes the panel elements again and still shows the staging buttons.
    FeatureToggles::TurnOn(Features::Staging);
    panel->OnDebugger();
    EXPECT_FALSE(panelElements->ActiveSelf());
    EXPECT_TRUE(superUser->Object().ActiveSelf());
    EXPECT_FALSE(superUser->Interactable());  // no stored user
    EXPECT_TRUE(showAppRater->ActiveSelf());

    // Showing the log hides the staging buttons, so the two are not on screen together.
    panel->ToggleLog();
    EXPECT_FALSE(superUser->Object().ActiveSelf());
    EXPECT_FALSE(showAppRater->ActiveSelf());
    EXPECT_TRUE(loggerContainer->ActiveSelf());
    panel->ToggleAppRater();
    EXPECT_EQ(popup->shown, 1);
}

TEST_F(DebugToolsTest, SharingWritesTheLogToAFileFirst) {
    FeatureToggles::TurnOn(Features::DebugTool);
    auto panel = MakePanel("");
    // Together with the line written at start, this makes a log of more than one line, so the file
    // comparison covers the line breaks too.
    LogTool::AddLine("second");
    panel->ShareLog();
    auto path = folder.Path() / "log.txt";
    std::ifstream file(path);
    std::stringstream content;
    content << file.rdbuf();
    EXPECT_EQ(content.str(), LogTool::Log());
    // The share carries an empty text and the path of the file, not the log itself.
    EXPECT_EQ(Native::ShareSheet::Device().Shared(), (std::vector<Native::ShareSheet::Share>{{"", path.string()}}));
}

TEST_F(DebugToolsTest, TheSuperUserGrantGoesToTheStagingPlatformForTheStoredUser) {
    FeatureToggles::TurnOn(Features::DebugTool);
    FeatureToggles::TurnOn(Features::Staging);
    // The path contains the stored user id, so the reply is given only if the panel read 42 from
    // the preferences.
    backend.Answer("PUT", "/games/KTQ/users/42/resources/updates", Backend::Reply(200, "granted"));
    std::vector<std::string> console;
    Console::SetSink([&](bool, const std::string& line) { console.push_back(line); });
    auto panel = MakePanel("42");
    panel->OnDebugger();
    EXPECT_TRUE(superUser->Interactable());
    panel->MakeSuperUser();
    // The reply arrives later than the call, so the test pumps until the sink has received a line;
    // the checks below would otherwise see an empty list.
    PumpUntil([&] { return !console.empty(); });
    EXPECT_EQ(console, std::vector<std::string>{"granted"});
    auto received = backend.Requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Body, std::string(GorsaDebugger::superUserBody));
    // The request must go out without an authorization header.
    EXPECT_TRUE(received[0].Header("Authorization").IsAbsent());
    // Parsing the body shows that the constant is valid JSON with six entries, which the string
    // comparison above cannot show.
    auto body = Json::JsonArray<Json::JsonObject>::FromJson(received[0].Body);
    ASSERT_EQ(body.Count(), 6u);
    EXPECT_EQ(body[0].GetString("name"), Maybe<std::string>("coins"));
    EXPECT_EQ(body[0].GetInt("amount"), 5000);
}

// Records the boxes instead of drawing them. The fixed width of 400 is what the width expected
// below is derived from.
class RecordingDrawing final : public DebugDrawing {
public:
    float ScreenWidth() const override { return 400; }
    void SetScale(float s) override { scale = s; }
    void BeginVertical() override {}
    void EndVertical() override {}
    void Box(const std::string& text, Color, float width) override {
        boxes.push_back(text);
        widths.push_back(width);
    }
    float scale = 1;
    std::vector<std::string> boxes;
    std::vector<float> widths;
};

TEST(RuntimeDebugConsoleTest, AMessageIsDrawnUntilItsTimeHasPassed) {
    Engine::Host host;
    RuntimeDebugConsole::Log(host, "short", 2.0f, Color{1, 0, 0, 1});
    RuntimeDebugConsole::Log(host, "long", 10.0f);
    auto& console = RuntimeDebugConsole::Instance(host);
    // Each pass draws into a new recorder, so the returned boxes belong to that pass alone. With a
    // scale of 2 the screen is 400 / 2 = 200 units wide, and a box takes that full width. The
    // first width is read only if something was drawn, since there is no element to read
    // otherwise.
    auto pass = [&] {
        RecordingDrawing drawing;
        console.OnGUI(drawing);
        EXPECT_FLOAT_EQ(drawing.scale, 2);
        if (!drawing.widths.empty()) {
            EXPECT_FLOAT_EQ(drawing.widths[0], 200);
        }
        return drawing.boxes;
    };
    // Half seconds add up without rounding in binary floating point, so the time is exactly 2
    // here. The message with 2 seconds is still drawn at its limit and is gone at 2.1.
    for (int i = 0; i < 4; ++i) host.RunFrame(0.5f);  // exactly 2 s
    EXPECT_EQ(pass(), (std::vector<std::string>{"short", "long"}));
    host.RunFrame(0.1f);
    EXPECT_EQ(pass(), std::vector<std::string>{"long"});
}

TEST(FpsSetterTest, SetsTheFrameRateFromAWholeNumberOnly) {
    Engine::Host host;
    LogTool::Reset();
    // Without a bound text the log would drop the line that the test looks for.
    LogTool::SetLogger(std::make_shared<NullText>());
    auto object = host.CreateObject("Fps");
    object->SetActive(false);
    auto setter = object->AddComponent<FpsSetter>();
    setter->FpsAmount = host.CreateObject("Amount")->AddComponent<Ui::InputField>();
    setter->Submit = host.CreateObject("Submit")->AddComponent<Ui::Button>();
    object->SetActive(true);
    host.RunFrame(0.016f);  // Start
    setter->FpsAmount->SetText("45");
    setter->Submit->Click();
    EXPECT_EQ(host.Application().TargetFrameRate(), 45);
    EXPECT_NE(LogTool::Log().find("Setting Fps to 45"), std::string::npos);
    // This text is not a number, so the rate must keep the 45 set by the first click.
    setter->FpsAmount->SetText("fast");
    setter->Submit->Click();
    EXPECT_EQ(host.Application().TargetFrameRate(), 45);
    // This test has no fixture to clean up after it, so it unbinds its text from the shared log
    // itself.
    LogTool::Reset();
}

}  // namespace
}  // namespace Korvane::Generic::Logger

#endif
