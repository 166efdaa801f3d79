#pragma once

#ifdef TALLORIN_DEBUG_TOOLS

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "Foundation/Logging/AppRaterPopupView.h"
#include "Foundation/Logging/LogTool.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Graphic.h"

namespace Korvane::Generic::Logger {

// The debug panel of development builds: binds the in-app log to its text, shows it, shares it as a file,
// opens the rating popup and grants test resources to the signed-in account on the staging backend. It acts
// only when the build's feature set holds DebugTool.
class GorsaDebugger : public Engine::Component {
public:
    // Scene settings.
    std::shared_ptr<Engine::GameObject> DebuggerButton;
    std::shared_ptr<Engine::GameObject> PanelElements;
    std::shared_ptr<Engine::GameObject> LoggerContainer;
    std::shared_ptr<Logger::AppRaterPopupView> AppRaterPopupView;
    std::shared_ptr<Ui::Button> SuperUser;
    std::shared_ptr<Engine::GameObject> ShowAppRater;
    std::shared_ptr<Ui::Text> LoggerText;
    std::string StagingPlatformUrl;  // the staging base URL of the platform service
    std::shared_ptr<Storage::Preferences> Preferences;
    std::filesystem::path PersistentDataPath;

    static constexpr std::string_view superUserBody = R"([{"name":"coins","action":"INCREMENT","amount":5000},)"
                                                      R"({"name":"mark word","action":"INCREMENT","amount":100},)"
                                                      R"({"name":"double score","action":"INCREMENT","amount":100},)"
                                                      R"({"name":"grant words","action":"INCREMENT","amount":100},)"
                                                      R"({"name":"time freeze","action":"INCREMENT","amount":100},)"
                                                      R"({"name":"suggest words","action":"INCREMENT","amount":100}])";

    void Initialize();
    void OnDebugger();
    void ToggleLog();
    void ToggleAppRater();
    void ShareLog();
    void MakeSuperUser();
    void EnableSuperUser();
    void EnableAppRater();
    // The signed-in user's id as stored; empty when none is.
    std::string userId() const;

protected:
    void Awake() override;
};

}  // namespace Korvane::Generic::Logger

#endif
