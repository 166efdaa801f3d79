#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Authentication/Delivery/Engine/AuthenticationScene.h"
#include "Authentication/Delivery/Engine/BusyScreenView.h"
#include "Dashboard/Delivery/Engine/ChangeLanguageAssembly.h"
#include "Dashboard/Delivery/Engine/ChangeLanguageView.h"
#include "Dashboard/Delivery/Engine/MatchesView.h"
#include "Dashboard/Delivery/Engine/OpponentSelectorView.h"
#include "Dashboard/Delivery/Engine/RefreshScroll.h"
#include "Dashboard/Delivery/Engine/WaitingForOpponentPopupView.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Ui/ScreenLayout.h"

// The matches tab and the new-game screen assembled as the dashboard scene holds them, with the values the scene
// held read from "Settings/Matches" and "Settings/OpponentSelector". A record that is missing or unreadable, or a
// value of the wrong kind, is a Storage::ResourceFormatError.
namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

struct MatchesSettings {
    static constexpr const char* ResourcePath = "Settings/Matches";

    int MaxMatchesPerList = 10;
    float ItemHeight = 0.0f;  // layout units
    float ExpandSpeed = 0.0f, CollapseSpeed = 0.0f, AdditionalPadding = 0.0f, Spacing = 0.0f;
    float RotationSpeed = 0.005f;
    float DeleteGamesCloseAnimationTimer = 0.0f;  // seconds
    // The title ids of the playable, their-turn, pending and ended lists.
    std::string PlayableTitle, TheirTurnTitle, PendingTitle, EndedTitle;
    // Where the tab and its delete popup sit, under the dashboard's frame.
    Ui::ScreenLayout Layout;

    static MatchesSettings Load(const Storage::Resources& resources);
};

struct OpponentSelectorSettings {
    static constexpr const char* ResourcePath = "Settings/OpponentSelector";

    float WaitingPopupCloseAnimationTimer = 0.0f;  // seconds
    ChangeLanguageLooks Chooser;
    // Where the new-game screen's controls and its waiting popup sit, under the dashboard's root.
    Ui::ScreenLayout Layout;

    static OpponentSelectorSettings Load(const Storage::Resources& resources);
};

struct MatchesScreens {
    std::shared_ptr<MatchesView> Matches;
    std::shared_ptr<RefreshScroll> Refresh;
};

struct OpponentSelectorScreens {
    std::shared_ptr<OpponentSelectorView> Selector;
    std::shared_ptr<WaitingForOpponentPopupView> WaitingPopup;
    std::shared_ptr<ChangeLanguageView> LanguageSelector;
    std::shared_ptr<Authentication::Delivery::Engine::BusyScreenView> GridBusyScreen;
};

// The matches tab under `root`, hidden until the dashboard opens it; the busy overlay is the caller's.
MatchesScreens BuildMatchesTab(Korvane::Engine::GameObject& root, const MatchesSettings& settings,
                               std::shared_ptr<Authentication::Delivery::Engine::BusyScreenView> busyScreen);

// The new-game screen under `root`, hidden, with its waiting popup, its board-language chooser (which stores its
// choices in `preferences`) and the friend grid's own busy overlay, with the accounts' overlay looks.
OpponentSelectorScreens BuildOpponentSelector(Korvane::Engine::GameObject& root, const OpponentSelectorSettings& settings,
                                              std::shared_ptr<Storage::Preferences> preferences,
                                              const Authentication::Delivery::Engine::AuthenticationSettings& busyLooks);

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
