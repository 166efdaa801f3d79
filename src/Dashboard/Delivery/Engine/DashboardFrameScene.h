#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Authentication/Delivery/Engine/BusyScreenView.h"
#include "Dashboard/Delivery/Engine/ChangePasswordView.h"
#include "Dashboard/Delivery/Engine/DashboardView.h"
#include "Dashboard/Delivery/Engine/HomeView.h"
#include "Dashboard/Delivery/Engine/NoAdsFitter.h"
#include "Dashboard/Delivery/Engine/SettingsPopupView.h"
#include "Dashboard/Delivery/Engine/TopBarView.h"
#include "Dashboard/Delivery/Engine/UserInfoView.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Ui/ScreenLayout.h"

// The dashboard's frame with the top bar and the home tab, and the settings popup with its change-password form,
// assembled headless as the scene holds them, with the values the scene held and the places of their elements read
// from their settings records. A record that is missing or unreadable, a value of the wrong kind, or a layout that
// does not place every element, is a Storage::ResourceFormatError.
namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

struct DashboardFrameSettings {
    static constexpr const char* ResourcePath = "Settings/DashboardFrame";
    std::string LogoEs, LogoPt, LogoEn;       // sprite names
    std::vector<std::string> DefaultAvatars;  // sprite names, one avatar each
    // Where the banner's strip, the home tab's controls and the top bar sit, under the frame's root.
    Ui::ScreenLayout Layout;

    static DashboardFrameSettings Load(const Storage::Resources& resources);
};

struct DashboardFrame {
    std::shared_ptr<DashboardView> Dashboard;  // the frame's root, switched off until the dashboard shows
    std::shared_ptr<TopBarView> TopBar;
    std::shared_ptr<HomeView> Home;
    std::shared_ptr<UserInfoView> UserInfo;
    std::shared_ptr<NoAdsFitter> Fitter;
};

// The frame under `parent`, with the top bar and the home tab in it; the other tabs and the navigation bar go
// under the frame's root too.
DashboardFrame BuildDashboardFrame(Korvane::Engine::GameObject& parent, const DashboardFrameSettings& settings);

struct SettingsPopupSettings {
    static constexpr const char* ResourcePath = "Settings/SettingsPopup";
    std::string WebSite;  // the maker's site, home of the terms page
    float CloseAnimationTimer = 0.0f;  // seconds
    Ui::Color NotificationError, NotificationSucceed;
    // Where the popup's and the form's controls sit, under the popup's root.
    Ui::ScreenLayout Layout;

    static SettingsPopupSettings Load(const Storage::Resources& resources);
};

struct SettingsPopupScreens {
    std::shared_ptr<SettingsPopupView> Popup;  // switched off until presented
    std::shared_ptr<ChangePasswordView> ChangePassword;
};

// The popup under `parent` with the form in it (both switched off); `busyScreen` is the popup's busy overlay.
SettingsPopupScreens BuildSettingsPopup(Korvane::Engine::GameObject& parent, const SettingsPopupSettings& settings,
                                        std::shared_ptr<Authentication::Delivery::Engine::BusyScreenView> busyScreen);

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
