/*
 * Builds the shell's error popup, loading panel and audio objects from settings records, in two
 * stages. The Load methods read a record and check its members, and a helper that finds one
 * missing or of the wrong kind throws a ResourceFormatError with the record's path. The Build
 * functions take the finished settings, create objects under the given parent and store references
 * to them in the view or manager they return. Audio clips are matched to their fields by position,
 * so the name arrays used in loading and the field lists used in building must keep the same
 * order.
 */
#include "Shell/Delivery/Engine/ShellScene.h"

#include <nlohmann/json.hpp>

#include "Platform/Audio/AudioSource.h"
#include "Platform/Ui/Assembly.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Graphic.h"

namespace Korvane::Tallorin::Shell::Delivery::Engine {
namespace {

using Json = nlohmann::json;
using Korvane::Engine::GameObject;
using ObjectPtr = std::shared_ptr<GameObject>;

// ---- reading the records ------------------------------------------------------------------------------------

[[noreturn]] void Unreadable(const char* path, const std::string& what) {
    // Being noreturn, this lets the callers use the checked value right after the test, with no
    // else branch.
    throw Storage::ResourceFormatError(std::string(path) + ": " + what);
}

Json Record(const Storage::Resources& resources, const char* path) {
    auto record = resources.LoadRecord(path);
    // A missing record is reported in the same way as a malformed one, unlike in
    // StartupSettings::Load, which has its own error type for that.
    if (!record) Unreadable(path, "no settings record");
    if (!record->is_object()) Unreadable(path, "not an object");
    return *record;
}

// The result refers into `record`, so the caller has to keep that object while it uses the
// reference. The Load methods hold the record in a local variable for this reason.
const Json& Required(const Json& record, const char* path, const char* name) {
    const auto found = record.find(name);
    if (found == record.end()) Unreadable(path, std::string("\"") + name + "\" is missing");
    return *found;
}

float Seconds(const Json& record, const char* path, const char* name) {
    const auto& value = Required(record, path, name);
    // The kind is tested first because get<double> on a text would throw the JSON library's own
    // error, without the path. Zero is accepted, and a whole number such as 2 gives 2.0.
    if (!value.is_number() || value.get<double>() < 0) {
        Unreadable(path, std::string("\"") + name + "\" is not a length in seconds");
    }
    return value.get<float>();
}

std::string Text(const Json& record, const char* path, const char* name) {
    const auto& value = Required(record, path, name);
    if (!value.is_string()) Unreadable(path, std::string("\"") + name + "\" is not a text");
    return value.get<std::string>();
}

std::vector<std::string> Texts(const Json& record, const char* path, const char* name) {
    const auto& value = Required(record, path, name);
    std::vector<std::string> texts;
    if (value.is_array()) {
        for (const auto& entry : value) {
            // Stopping early leaves `texts` shorter than the array, which the size comparison
            // below detects: for "a", 3, "b" it holds one text against three entries. An empty
            // array has equal sizes and is caught by the last test.
            if (!entry.is_string()) break;
            texts.push_back(entry.get<std::string>());
        }
    }
    if (!value.is_array() || texts.size() != value.size() || texts.empty()) {
        Unreadable(path, std::string("\"") + name + "\" is not a list of at least one text");
    }
    return texts;
}

template <std::size_t N>
std::array<AudioSettings::Clip, N> Clips(const Json& record, const char* name,
                                         const std::array<const char*, N>& sources) {
    // Reads one group of clips by name, in the order of `sources`: clips[i] belongs to sources[i],
    // however the record orders its members. Each listed source must be there; further members of
    // the group are ignored.
    const char* path = AudioSettings::ResourcePath;
    const auto& group = Required(record, path, name);
    if (!group.is_object()) Unreadable(path, std::string("\"") + name + "\" is not an object");
    std::array<AudioSettings::Clip, N> clips;
    for (std::size_t i = 0; i < N; ++i) {
        const auto& clip = Required(group, path, sources[i]);
        if (!clip.is_object()) Unreadable(path, std::string("\"") + sources[i] + "\" is not an object");
        clips[i] = {Text(clip, path, "Clip"), Seconds(clip, path, "Length")};
    }
    return clips;
}

// ---- assembling the objects ---------------------------------------------------------------------------------

using Ui::Assembly::AddAnimator;
using Ui::Assembly::AddImage;
using Ui::Assembly::LaidOut;
using Ui::Assembly::Stretched;

template <std::size_t N>
void AddSources(GameObject& parent, const std::array<AudioSettings::Clip, N>& clips, const std::string& group,
                bool loop, const std::array<std::shared_ptr<Korvane::Audio::AudioSource>*, N>& into) {
    // Creates one child with an audio source for each clip and stores it through the pointer at
    // the same index. All N pointers must be given: a shorter braced list still compiles, but its
    // missing entries are null and the loop writes through them.
    for (std::size_t i = 0; i < N; ++i) {
        // The child is named after the clip, not after the source it plays for.
        const ObjectPtr object = parent.CreateChild(clips[i].Name);
        auto source = object->AddComponent<Korvane::Audio::AudioSource>();
        source->SetClip(std::make_shared<Korvane::Audio::AudioClip>(clips[i].Name, clips[i].Length));
        source->SetLoop(loop);
        source->SetOutputGroup(group);
        *into[i] = std::move(source);
    }
}

}  // namespace

CoordinatorSettings CoordinatorSettings::Load(const Storage::Resources& resources) {
    const auto record = Record(resources, ResourcePath);
    const auto& intro = Required(record, ResourcePath, "IntroSound");
    if (!intro.is_object()) Unreadable(ResourcePath, "\"IntroSound\" is not an object");
    // The inner braces form the clip, the outer ones the settings around it.
    return {{Text(intro, ResourcePath, "Clip"), Seconds(intro, ResourcePath, "Length")}};
}

ErrorPopupSettings ErrorPopupSettings::Load(const Storage::Resources& resources) {
    const auto record = Record(resources, ResourcePath);
    return {Seconds(record, ResourcePath, "CloseAnimationTimer"), Ui::ScreenLayout::FromRecord(record, ResourcePath)};
}

LoadingPanelSettings LoadingPanelSettings::Load(const Storage::Resources& resources) {
    const auto record = Record(resources, ResourcePath);
    // The values go to the fields by position. Neighbours such as the two lengths, the two logos
    // and the two lists share a type, so swapping them would compile and go unnoticed.
    return {Seconds(record, ResourcePath, "FadeOutClipLength"),
            Seconds(record, ResourcePath, "FadeOutWelcomeClipLength"),
            Text(record, ResourcePath, "LogoEn"),
            Text(record, ResourcePath, "LogoEs"),
            Texts(record, ResourcePath, "LoadingMessages"),
            Texts(record, ResourcePath, "LoadingLocalizedMessages"),
            Ui::ScreenLayout::FromRecord(record, ResourcePath)};
}

AudioSettings AudioSettings::Load(const Storage::Resources& resources) {
    const auto record = Record(resources, ResourcePath);
    AudioSettings settings;
    settings.FadeInTime = Seconds(record, ResourcePath, "FadeInTime");
    settings.FadeOutTime = Seconds(record, ResourcePath, "FadeOutTime");
    settings.MusicGroup = Text(record, ResourcePath, "MusicGroup");
    settings.SoundEffectsGroup = Text(record, ResourcePath, "SoundEffectsGroup");
    // The order of the two name arrays decides the index of each clip, on which the field lists in
    // BuildAudio rely.
    settings.Music = Clips(record, "Music", MusicSources);
    settings.SoundEffects = Clips(record, "SoundEffects", SoundEffectSources);
    return settings;
}

std::shared_ptr<Navigation::ErrorPopup> BuildErrorPopup(GameObject& parent, const ErrorPopupSettings& settings) {
    auto root = Stretched(parent, "ErrorPopup");
    // Switched off before the first component is added. Nothing here switches it on again, so the
    // popup is returned hidden.
    root->SetActive(false);
    const LaidOut parts(settings.Layout, *root);
    auto view = root->AddComponent<Navigation::ErrorPopup>();
    view->CloseAnimationTimer = settings.CloseAnimationTimer;
    // The shade behind the panel takes a tap anywhere as an accept.
    auto background = Stretched(*root, "BackgroundInput");
    AddImage(*background, "popup_shade", true);
    view->BackgroundInput = background->AddComponent<Ui::Button>();
    auto panel = parts.Child(*root, "Panel");
    AddImage(*panel, "error_panel", true);
    // The animator sits on the panel and not on the root; the shade is the panel's sibling and so
    // lies outside the animated object.
    view->Animator = panel->AddComponent<Ui::Animator>();
    // The four pictures are separate objects, so that the view can switch each by its own
    // reference; none is switched off here.
    view->Generic = parts.Child(*panel, "Generic");
    AddImage(*view->Generic, "error_generic");
    view->IAP = parts.Child(*panel, "IAP");
    AddImage(*view->IAP, "error_iap");
    view->Trade = parts.Child(*panel, "Trade");
    AddImage(*view->Trade, "error_trade");
    view->NoConnection = parts.Child(*panel, "NoConnection");
    AddImage(*view->NoConnection, "error_no_connection");
    view->ErrorMessage = parts.AddText(*panel, "ErrorMessage");
    view->AcceptButton = parts.AddButton(*panel, "AcceptButton", "button_accept");
    parts.Finish();
    return view;
}

std::shared_ptr<Navigation::LoadingPanelView> BuildLoadingPanel(GameObject& parent,
                                                                const LoadingPanelSettings& settings) {
    auto root = Stretched(parent, "LoadingPanel");
    // As with the popup, the panel is assembled and returned switched off. Its two splashes stay
    // on beneath the inactive root.
    root->SetActive(false);
    const LaidOut parts(settings.Layout, *root);
    // The panel catches every touch while it is up.
    AddImage(*root, "loading_background", true);
    auto view = root->AddComponent<Navigation::LoadingPanelView>();

    view->WelcomeSplash = Stretched(*root, "WelcomeSplash");
    view->AnimatorWelcome = AddAnimator(*view->WelcomeSplash, "FadeOutWelcome", settings.FadeOutWelcomeClipLength);
    // Looked up by the name given to AddAnimator just before, so the two strings have to change
    // together. The loading splash below has its own animator and clip, which lets each splash
    // fade by itself.
    view->FadeOutWelcomeClip = view->AnimatorWelcome->FindClip("FadeOutWelcome");
    // The image starts with the English logo; the view also gets the names of both logos below.
    view->WelcomeLogo = AddImage(*parts.Child(*view->WelcomeSplash, "WelcomeLogo"), settings.LogoEn);
    view->WelcomeText = parts.AddText(*view->WelcomeSplash, "WelcomeText");
    view->Logo_en = {settings.LogoEn};
    view->Logo_es = {settings.LogoEs};

    view->LoadingSplash = Stretched(*root, "LoadingSplash");
    view->Animator = AddAnimator(*view->LoadingSplash, "FadeOut", settings.FadeOutClipLength);
    view->FadeOutClip = view->Animator->FindClip("FadeOut");
    view->LoadingText = parts.AddText(*view->LoadingSplash, "LoadingText");

    // Texts has made sure that each list has at least one entry. Their lengths are not compared,
    // so an index into one need not be valid in the other.
    view->LoadingMessages = settings.LoadingMessages;
    view->LoadingLocalizedMessages = settings.LoadingLocalizedMessages;
    parts.Finish();
    return view;
}

ShellAudio BuildAudio(GameObject& parent, const AudioSettings& settings) {
    auto music = parent.CreateChild("BgmManager")->AddComponent<Audio::BgmManager>();
    music->FadeInTime = settings.FadeInTime;
    music->FadeOutTime = settings.FadeOutTime;
    // Paired by index: settings.Music[0] goes to Home and settings.Music[5] to WizardStory. Music
    // loops, while the effects below play once. A new source needs an entry at the same place in
    // the name array and in this list.
    AddSources(music->Object(), settings.Music, settings.MusicGroup, true,
               {&music->Home, &music->PirateStory, &music->KingStory, &music->QueenStory, &music->NinjaStory,
                &music->WizardStory});
    auto effects = parent.CreateChild("SFXManager")->AddComponent<Audio::SFXManager>();
    AddSources(effects->Object(), settings.SoundEffects, settings.SoundEffectsGroup, false,
               {&effects->StandardButton, &effects->PlayButton, &effects->DeleteButton, &effects->BackButton,
                &effects->ClaimReward, &effects->PopUp, &effects->Purchase});
    return {music, effects};
}

std::shared_ptr<Korvane::Audio::AudioSource> BuildIntroSound(GameObject& parent, const CoordinatorSettings& settings,
                                                             const AudioSettings& audio) {
    std::shared_ptr<Korvane::Audio::AudioSource> intro;
    // Uses AddSources for a single clip, with the local `intro` as the field to fill. The array
    // type is written out because N cannot be deduced from a bare braced list. The clip comes from
    // the coordinator's record but its output group from the audio record, so both must be loaded
    // first.
    AddSources(parent, std::array<AudioSettings::Clip, 1>{settings.IntroSound}, audio.SoundEffectsGroup, false,
               std::array<std::shared_ptr<Korvane::Audio::AudioSource>*, 1>{&intro});
    return intro;
}

}  // namespace Korvane::Tallorin::Shell::Delivery::Engine
