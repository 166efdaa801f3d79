#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Authentication/Delivery/Engine/BusyScreenView.h"
#include "Dashboard/AppRaterPopupView.h"
#include "Dashboard/Delivery/Engine/ChangeLanguageView.h"
#include "Dashboard/Delivery/Engine/ChangePasswordView.h"
#include "Dashboard/Delivery/Engine/DashboardView.h"
#include "Dashboard/Delivery/Engine/ExitPopupView.h"
#include "Dashboard/Delivery/Engine/HomeView.h"
#include "Dashboard/Delivery/Engine/MatchesView.h"
#include "Dashboard/Delivery/Engine/MissionsView.h"
#include "Dashboard/Delivery/Engine/NavigationBarView.h"
#include "Dashboard/Delivery/Engine/NoAdsFitter.h"
#include "Dashboard/Delivery/Engine/OpponentSelectorView.h"
#include "Dashboard/Delivery/Engine/RefreshScroll.h"
#include "Dashboard/Delivery/Engine/SettingsPopupView.h"
#include "Dashboard/Delivery/Engine/TopBarView.h"
#include "Dashboard/Delivery/Engine/UserInfoView.h"
#include "Dashboard/Delivery/Engine/WaitingForOpponentPopupView.h"
#include "Dashboard/EngineUIParticleSystem.h"
#include "Match/Delivery/Engine/MatchScreens.h"
#include "Match/Delivery/Engine/ProfileView.h"
#include "Metagame/Delivery/Engine/OfferBundlePopupView.h"
#include "Metagame/Delivery/Engine/ShopView.h"
#include "Platform/Ui/ScreenLayout.h"
#include "Platform/Engine/Host.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Ui/Animator.h"
#include "Shell/Audio/BgmManager.h"
#include "Shell/Audio/SFXManager.h"

namespace Korvane::Tallorin::Dashboard {

// The values the dashboard's own views held: the leave-the-app popup's, the rating prompt's and the missions popup's,
// and the busy overlays' icons. A record that is missing or unreadable, or a value of the wrong kind, is a
// Storage::ResourceFormatError.
struct DashboardSettings {
    static constexpr const char* ResourcePath = "Settings/Dashboard";
    float ExitPopupCloseAnimationTime = 0.0f;  // seconds
    float AppRaterExitAnimationDuration = 0.0f;
    int MissionCards = 0;
    int RatingStars = 0;
    std::string BusyIconEn, BusyIconEs;  // sprite names
    // Where the navigation bar and the popups' controls sit, under the dashboard's root.
    Ui::ScreenLayout Layout;

    static DashboardSettings Load(const Storage::Resources& resources);
};

// The dashboard's scene references: every view its presenters stand on.
struct DashboardScene {
    std::shared_ptr<Delivery::Engine::DashboardView> DashboardView;
    std::shared_ptr<Delivery::Engine::HomeView> HomeView;
    std::shared_ptr<Delivery::Engine::TopBarView> TopBarView;
    std::shared_ptr<Delivery::Engine::UserInfoView> UserInfoView;
    std::shared_ptr<Delivery::Engine::NoAdsFitter> NoAdsFitter;
    std::shared_ptr<Delivery::Engine::MatchesView> MatchesView;
    std::shared_ptr<Delivery::Engine::RefreshScroll> MatchesRefresh;  // the matches list's pull-to-refresh
    std::shared_ptr<Delivery::Engine::OpponentSelectorView> OpponentSelectorView;
    std::shared_ptr<Delivery::Engine::WaitingForOpponentPopupView> WaitingForOpponentPopupView;
    std::shared_ptr<Delivery::Engine::SettingsPopupView> SettingsPopup;
    std::shared_ptr<Delivery::Engine::ChangePasswordView> ChangePasswordView;
    std::shared_ptr<Delivery::Engine::NavigationBarView> NavigationBarView;
    std::shared_ptr<Delivery::Engine::ExitPopupView> ExitPopupView;
    std::shared_ptr<Delivery::Engine::ChangeLanguageView> ChangeLanguageView;
    std::shared_ptr<Delivery::Engine::MissionsView> MissionsView;
    std::shared_ptr<Tallorin::Dashboard::AppRaterPopupView> AppRaterPopupView;
    std::shared_ptr<Metagame::Delivery::Engine::ShopView> ShopView;
    std::shared_ptr<Metagame::Delivery::Engine::OfferBundlePopupView> OfferBundlePopupView;
    std::shared_ptr<Match::Delivery::Engine::ProfileView> ProfileView;

    // The three busy overlays.
    std::shared_ptr<Authentication::Delivery::Engine::BusyScreenView> OpponentSelectorLoading;
    std::shared_ptr<Authentication::Delivery::Engine::BusyScreenView> ShopBusyScreenView;
    std::shared_ptr<Authentication::Delivery::Engine::BusyScreenView> OfferBundleBusyScreen;

    std::shared_ptr<EngineUIParticleSystem> UIParticleSystem;
    std::shared_ptr<Shell::Audio::SFXManager> SoundEffects;
    std::shared_ptr<Shell::Audio::BgmManager> BgmManager;

    // The six animators, in the order they are reset.
    std::shared_ptr<Ui::Animator> TopBar, Matches, Shop, Home, BundleIAP, Missions;
    // The maker's web site, home of the terms page.
    std::string WebSite;
    std::shared_ptr<Korvane::Engine::GameObject> Root;
};

// What the dashboard's scene shares with other screens: the sound effects and music, the shop tab (the
// economy's), the store of the chosen board language, the accounts' busy overlay's layout, which places the
// dashboard's busy overlays too, and the profile's settings, which the match screens' profile reads as well.
struct SharedViews {
    std::shared_ptr<Shell::Audio::SFXManager> SoundEffects;
    std::shared_ptr<Shell::Audio::BgmManager> BgmManager;
    std::shared_ptr<Metagame::Delivery::Engine::ShopView> ShopView;
    std::shared_ptr<Storage::Preferences> Preferences;
    Ui::ScreenLayout BusyScreenLayout;
    Match::Delivery::Engine::ProfileSettings Profile;
};

// Assembles the dashboard's views under a new root stretched over `parent`, headless, with the values of
// `Settings/Dashboard`, `Settings/DashboardFrame`, `Settings/SettingsPopup`, `Settings/Matches` and
// `Settings/OpponentSelector`, and the profile's settings that `shared` holds: the frame with its tabs and bars and
// the own profile, switched off until presented, and the popups and overlays, switched off. The engine callbacks run
// once the whole set is assembled.
DashboardScene BuildDashboardScene(Korvane::Engine::GameObject& parent, const Storage::Resources& resources,
                                   const SharedViews& shared);

}  // namespace Korvane::Tallorin::Dashboard
