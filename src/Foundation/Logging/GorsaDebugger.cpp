/*
 * Runs a debug panel by switching scene objects on and off. Awake leads to Initialize through the
 * DebugTool feature, which shows the opening button and binds the in-app log. From then on the
 * public handlers open the panel, swap its staging buttons for the log view, share the log or send
 * a resource grant for the stored user id.
 */
#include "Foundation/Logging/GorsaDebugger.h"

#ifdef TALLORIN_DEBUG_TOOLS

#include <fstream>

#include "Foundation/Logging/Console.h"
#include "Foundation/Utilities/FeatureToggles.h"
#include "Foundation/Web/ReactiveWebClient.h"
#include "Platform/Native/ShareSheet.h"

namespace Korvane::Generic::Logger {

void GorsaDebugger::Awake() {
    FeatureToggles::Choose(Features::DebugTool, [this] { Initialize(); });
}

void GorsaDebugger::Initialize() {
    DebuggerButton->SetActive(true);
    // Binding comes before the first line, because LogTool drops lines while no text is bound.
    LogTool::SetLogger(LoggerText);
    LogTool::AddLine("Started logger");
}

void GorsaDebugger::OnDebugger() {
    PanelElements->SetActive(!PanelElements->ActiveSelf());
    // The log view closes whether the panel is opening or closing, so the panel never comes up
    // with it.
    LoggerContainer->SetActive(false);
    FeatureToggles::Choose(Features::Staging, [this] {
        EnableSuperUser();
        EnableAppRater();
    });
}

void GorsaDebugger::EnableSuperUser() {
    SuperUser->Object().SetActive(true);
    SuperUser->SetInteractable(!userId().empty());
}

void GorsaDebugger::EnableAppRater() {
    ShowAppRater->SetActive(true);
}

void GorsaDebugger::ToggleLog() {
    // Both buttons are hidden when the log closes as well; OnDebugger brings them back under the
    // Staging feature.
    SuperUser->Object().SetActive(false);
    ShowAppRater->SetActive(false);
    LoggerContainer->SetActive(!LoggerContainer->ActiveSelf());
}

void GorsaDebugger::ToggleAppRater() {
    AppRaterPopupView->Show();
}

void GorsaDebugger::ShareLog() {
    auto path = PersistentDataPath / "log.txt";
    {
        // The inner block ends the stream's life, which closes the file before its path is shared;
        // an earlier log.txt is overwritten.
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << LogTool::Log();
        if (!file) {
            Console::LogError("Could not write " + path.string());
            return;
        }
    }
    Native::ShareSheet::Device().ShareFile(path.string(), "");
}

void GorsaDebugger::MakeSuperUser() {
    std::string id = userId();
    if (id.empty()) return;
    auto client = Web::Client::ReactiveWebClient::Create();
    auto request = client->Put(StagingPlatformUrl + "/games/KTQ/users/:userId/resources/updates");
    request->ReplacePathParam("userId", id);  // the stored id stays one path segment
    Lifetime().Add(request->SendJson(std::string(superUserBody))
                       .Subscribe([](const Web::Client::HttpWebResponse& response) { Console::Log(response.Body()); },
                                  [](const std::exception_ptr& error) {
                                      Console::LogError("Resource grant failed: " + ErrorMessage(error));
                                  }));
}

std::string GorsaDebugger::userId() const {
    return Preferences ? Preferences->GetString("prod.user.id", "") : "";
}

}  // namespace Korvane::Generic::Logger

#endif
