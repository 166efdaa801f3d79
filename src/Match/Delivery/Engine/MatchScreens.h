#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Match/Delivery/Engine/MatchPopups.h"
#include "Match/Delivery/Engine/MatchSummarySwitcher.h"
#include "Match/Delivery/Engine/MatchSummaryView.h"
#include "Match/Delivery/Engine/ProfileView.h"
#include "Match/Delivery/Engine/RoundWordsView.h"
#include "Match/Delivery/Engine/SummaryProfilesView.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Host.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Prefab.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/ScreenLayout.h"
#include "Shell/Audio/SFXManager.h"

// The match screens (the summary with its rows, header, reward, word list and popups, and the two profile
// screens), assembled headless as the scene holds them, with the values the scene held and the places of their
// elements read from their settings records. A record that is missing or not readable, a value of the wrong kind,
// or a layout that does not place every element, is a Storage::ResourceFormatError.
namespace Korvane::Tallorin::Match::Delivery::Engine {

struct MatchSummarySettings {
    static constexpr const char* ResourcePath = "Settings/MatchSummary";
    struct Clip {
        std::string Name;
        float Length = 0.0f;  // seconds
    };
    // The four looks.
    Korvane::Engine::Color Won, Lost, Rejected, Active;
    std::string ChestInProgress, ChestWon, ChestLost, ChestEmpty;  // sprite names
    Korvane::Engine::Color RoundColour, DisabledRoundColour;
    Korvane::Engine::Color WordColour;
    float PopupCloseAnimationDuration = 0.0f;  // the resign, reject and discard popups
    Clip WordsCloseAnimation;                  // the word list's closing clip
    Clip WonSound, LostSound;
    std::vector<std::string> ConfettiAnimations;
    float ConfettiLength = 0.0f;
    // Default pictures of the header, each list at least one sprite.
    std::vector<std::string> PlayerPictures, OpponentPictures;
    std::string RandomOpponentPicture;
    // Where the summary's, the word list's and the popups' elements sit, under the match screens' root.
    Ui::ScreenLayout Layout;

    static MatchSummarySettings Load(const Storage::Resources& resources);
};

struct ProfileSettings {
    static constexpr const char* ResourcePath = "Settings/Profile";
    std::vector<std::string> DefaultPictures;  // at least one sprite
    std::vector<std::string> Medals;           // the badge names, one medal each
    // Where the card's and the versus header's elements sit, under the profile screen's root.
    Ui::ScreenLayout Layout;

    static ProfileSettings Load(const Storage::Resources& resources);
};

// The views of the match screens, wired to their scene objects.
struct MatchScreens {
    std::shared_ptr<Korvane::Engine::GameObject> Root;  // the match context's own object
    std::shared_ptr<Ui::Animator> Animator;             // with the "Reset" trigger
    std::shared_ptr<MatchSummaryView> Summary;
    std::shared_ptr<MatchSummarySwitcher> Switcher;
    std::shared_ptr<SummaryProfilesView> SummaryProfiles;
    std::shared_ptr<MatchSummaryRewardView> Reward;
    std::shared_ptr<RoundWordsView> RoundWords;
    Korvane::Engine::Prefab WordRow;  // one line of the word list
    std::shared_ptr<ResignPopUpView> ResignPopUp;
    std::shared_ptr<RejectPopUpView> RejectPopUp;
    std::shared_ptr<DiscardPopupView> DiscardPopup;
    std::shared_ptr<ProfileView> OpponentProfile;
    std::shared_ptr<ProfileView> Profile;
};

// Assembles the match screens under `parent` (a new root with its own canvas when null), stretched over it; the
// sound effects gain the summary's won and lost sounds. Everything starts switched off but the root; the engine
// callbacks run once the whole set is assembled.
MatchScreens BuildMatchScreens(Korvane::Engine::Host& host, Korvane::Engine::GameObject* parent,
                               const MatchSummarySettings& summary, const ProfileSettings& profile,
                               Shell::Audio::SFXManager& soundEffects);

// One more profile screen under `parent`, switched off: the dashboard's own profile.
std::shared_ptr<ProfileView> BuildProfileScreen(Korvane::Engine::GameObject& parent, const char* name,
                                                const ProfileSettings& settings);

}  // namespace Korvane::Tallorin::Match::Delivery::Engine
