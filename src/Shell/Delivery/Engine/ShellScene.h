#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Ui/ScreenLayout.h"
#include "Shell/Audio/BgmManager.h"
#include "Shell/Audio/SFXManager.h"
#include "Shell/Navigation/ErrorPopup.h"
#include "Shell/Navigation/LoadingPanelView.h"

// The shell's headless scene objects (the error popup, the loading panel, the music and the sound effects),
// assembled as the scene holds them, with the values the scene held and the places of the popups' elements read
// from their settings records. A record that is missing or not readable, a value of the wrong kind, or a layout that
// does not place every element, is a Storage::ResourceFormatError.
namespace Korvane::Tallorin::Shell::Delivery::Engine {

struct ErrorPopupSettings {
    static constexpr const char* ResourcePath = "Settings/ErrorPopup";
    float CloseAnimationTimer = 0.0f;  // seconds
    // Where the panel and its elements sit, under the popup's root.
    Ui::ScreenLayout Layout;

    static ErrorPopupSettings Load(const Storage::Resources& resources);
};

struct LoadingPanelSettings {
    static constexpr const char* ResourcePath = "Settings/LoadingPanel";
    float FadeOutClipLength = 0.0f;         // seconds
    float FadeOutWelcomeClipLength = 0.0f;  // seconds
    std::string LogoEn;                     // sprite names
    std::string LogoEs;
    // Each list holds at least one entry.
    std::vector<std::string> LoadingMessages;           // shown as they are
    std::vector<std::string> LoadingLocalizedMessages;  // translation ids
    // Where the logo and the texts sit, under the panel's root.
    Ui::ScreenLayout Layout;

    static LoadingPanelSettings Load(const Storage::Resources& resources);
};

struct AudioSettings {
    static constexpr const char* ResourcePath = "Settings/Audio";
    struct Clip {
        std::string Name;
        float Length = 0.0f;  // seconds
    };
    float FadeInTime = 0.0f;
    float FadeOutTime = 0.0f;
    // The mixer groups the sources play through.
    std::string MusicGroup;
    std::string SoundEffectsGroup;
    // The record names every source of the two components: their clips in this order.
    static constexpr std::array<const char*, 6> MusicSources{"Home",       "PirateStory", "KingStory",
                                                             "QueenStory", "NinjaStory",  "WizardStory"};
    static constexpr std::array<const char*, 7> SoundEffectSources{
        "StandardButton", "PlayButton", "DeleteButton", "BackButton", "ClaimReward", "PopUp", "Purchase"};
    std::array<Clip, MusicSources.size()> Music;
    std::array<Clip, SoundEffectSources.size()> SoundEffects;

    static AudioSettings Load(const Storage::Resources& resources);
};

// Starts switched off; the popup service switches it on.
std::shared_ptr<Navigation::ErrorPopup> BuildErrorPopup(Korvane::Engine::GameObject& parent,
                                                        const ErrorPopupSettings& settings);
// Starts switched off; the navigator shows the welcome splash as soon as it is built.
std::shared_ptr<Navigation::LoadingPanelView> BuildLoadingPanel(Korvane::Engine::GameObject& parent,
                                                                const LoadingPanelSettings& settings);

// The coordinator's intro sound, played once at start-up.
struct CoordinatorSettings {
    static constexpr const char* ResourcePath = "Settings/Coordinator";
    AudioSettings::Clip IntroSound;

    static CoordinatorSettings Load(const Storage::Resources& resources);
};

struct ShellAudio {
    std::shared_ptr<Audio::BgmManager> Music;
    std::shared_ptr<Audio::SFXManager> SoundEffects;
};
// The music loops; nothing plays until asked.
ShellAudio BuildAudio(Korvane::Engine::GameObject& parent, const AudioSettings& settings);
// Plays once, through the sound effects' group; nothing plays until asked.
std::shared_ptr<Korvane::Audio::AudioSource> BuildIntroSound(Korvane::Engine::GameObject& parent,
                                                             const CoordinatorSettings& settings,
                                                             const AudioSettings& audio);

}  // namespace Korvane::Tallorin::Shell::Delivery::Engine
