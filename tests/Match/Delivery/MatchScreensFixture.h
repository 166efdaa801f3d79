/*
 * Assembles a complete set of match screens for each test and lets the test drive them by hand.
 * Each injected tap or back press is followed by a frame of zero length, so input is processed
 * without time moving on; only Frames advances the clock. MatchScreensTest owns the host, the
 * input, the sounds and the shared services, and SummaryScreenTest puts four presenters over the
 * same screens. The translator is global state, set before the screens are built and cleared when
 * the fixture is destroyed.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Localization/TranslatorProvider.h"
#include "Match/Delivery/Engine/MatchScreens.h"
#include "Match/Delivery/Presentation/MatchSummaryPresenter.h"
#include "Match/Delivery/Presentation/RoundSummaryPresenter.h"
#include "Match/Delivery/Presentation/SummaryProfilesPresenter.h"
#include "Match/Delivery/Presentation/SummaryRewardPresenter.h"
#include "Platform/Engine/Host.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/EventSystem.h"
#include "Services/Dtos/MatchFetched.h"
#include "Shell/Delivery/Engine/ShellScene.h"
#include "Shell/Navigation/PopupPresenter.h"
#include "Shell/Registry/DeviceBackService.h"
#include "Support/RegistryFakes.h"

// The match screens as the scene holds them, with the shipped settings, the English translations, the shell's
// sounds and popup service, and the summary's presenters; taps, the back key and frame time are injected.
namespace Korvane::Tallorin::Match::Testing {

using Services::Dtos::MatchFetched;
using Services::Dtos::User;

// A match of the signed-in player 7 against player 42, running, on the player's turn of round 1.
inline MatchFetched::Fields RunningMatch() {
    MatchFetched::Fields f;
    f.Id = 900;
    f.GameStatus = "ACTIVE";
    f.PlayersTurn = true;
    f.Turn = 1;
    // An asterisk marks a round without a score; tests replace the leading ones with numbers to
    // move the match on.
    f.PlayerScores = {"*", "*", "*"};
    f.OpponentScores = {"*", "*", "*"};
    f.Language = "es";
    f.CreateDate = LocalClock::Now();
    f.HasOpponentAssigned = true;
    f.Player = User{.Id = 7, .Username = "player", .JoinDate = {}, .ExpirationTime = {}};
    f.Opponent = User{.Id = 42, .Username = "rival", .JoinDate = {}, .ExpirationTime = {}};
    return f;
}

// The bytes are built once, on first use, and handed out by reference, so a caller may keep the
// reference for the whole run.
inline const std::vector<unsigned char>& PngBytes() {
    static const std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                                   'I',  'H', 'D', 'R', 0,    0,    0,    0x40, 0, 0, 0, 0x40};
    return png;
}

class MatchScreensTest : public ::testing::Test {
protected:
    // The members below are initialised before this body runs, so the host and the shipped
    // resources are ready here. The order inside matters too: the canvas carries the sounds and
    // the screens, and the sounds must exist before the screens are built, since the pointer is
    // dereferenced for that call.
    MatchScreensTest() {
        EngineTranslationClient::TranslatorProvider::InitTranslator("en");
        canvas = host.CreateObject("GeneralCanvas");
        canvas->Transform().Stretch();
        canvas->AddComponent<Ui::Canvas>();
        sounds = Shell::Delivery::Engine::BuildAudio(*canvas, Shell::Delivery::Engine::AudioSettings::Load(shipped))
                     .SoundEffects;
        screens = Delivery::Engine::BuildMatchScreens(host, canvas.get(),
                                                      Delivery::Engine::MatchSummarySettings::Load(shipped),
                                                      Delivery::Engine::ProfileSettings::Load(shipped), *sounds);
        // One frame runs before the test body, so a test starts on screens that have already been
        // through an update.
        host.RunFrame(0.0f);
    }
    ~MatchScreensTest() override { EngineTranslationClient::TranslatorProvider::SetTranslator(nullptr); }

    static std::string Translated(std::string_view id) {
        return EngineTranslationClient::TranslatorProvider::GetTranslator()->Translate(id);
    }
    // The tap goes to the screen point at the object's centre instead of calling the object, so a
    // test also depends on the layout putting the object where a tap can reach it.
    void Tap(const Engine::GameObject& object) {
        events.Tap(Ui::EventSystem::ScreenCenter(object));
        host.RunFrame(0.0f);
    }
    template <class C>
    void Tap(const std::shared_ptr<C>& component) {
        Tap(component->Object());
    }
    // A tap near the screen's corner: on a popup's shade, off its panel.
    void TapOutside() {
        events.Tap({20.0f, 20.0f});
        host.RunFrame(0.0f);
    }
    void PressBack() {
        events.PressBack();
        host.RunFrame(0.0f);
    }
    // The small tolerance keeps float rounding from adding a frame when the time is a whole number
    // of steps. Steps are never shortened, so the time run can exceed the time asked for: 0.31 s
    // at 0.004 s takes 78 frames, which is 0.312 s.
    void Frames(float seconds, float step = 0.004f) {
        for (float t = 0.0f; t < seconds - 1e-6f; t += step) host.RunFrame(step);
    }
    // A null pointer reads as not shown, so expecting false also passes for an element that was
    // never built.
    static bool Shown(const std::shared_ptr<Engine::GameObject>& object) { return object && object->ActiveSelf(); }
    template <class C>
    static bool Shown(const std::shared_ptr<C>& component) {
        return component && component->Object().ActiveSelf();
    }

    // The order of the members is part of the design: the event system, the time service and the
    // back service are all built from the host, and the back service also needs the time service.
    // Members are destroyed in reverse, so the host outlives them.
    Engine::Host host;
    Ui::EventSystem events{host};
    Storage::FileResources shipped{Storage::FileResources::DefaultRoot()};
    std::shared_ptr<Engine::GameObject> canvas;
    std::shared_ptr<Shell::Audio::SFXManager> sounds;
    Delivery::Engine::MatchScreens screens;
    Shell::Registry::TimeService time{host.Timeline()};
    std::shared_ptr<Shell::Registry::RxDeviceBackService> back =
        std::make_shared<Shell::Registry::RxDeviceBackService>(time, host.Input());
    std::shared_ptr<Shell::Navigation::PopupPresenter> popups = std::make_shared<Shell::Navigation::PopupPresenter>();
    std::shared_ptr<Tallorin::Testing::FakeAdsServices> ads = std::make_shared<Tallorin::Testing::FakeAdsServices>();
};

// The summary with its presenters, as the match context builds them.
class SummaryScreenTest : public MatchScreensTest {
protected:
    // The base constructor has finished by now, so the screens and sounds passed here are already
    // built. All four presenters work on the same screens, which is why one Fill can update the
    // whole summary.
    SummaryScreenTest()
        : summary(screens.Root, screens.Summary, screens.Switcher, screens.RoundWords, screens.ResignPopUp,
                  screens.RejectPopUp, screens.DiscardPopup, screens.WordRow, sounds, back, popups, ads),
          profiles(screens.SummaryProfiles, screens.Summary, sounds),
          reward(screens.Reward, screens.Switcher),
          rounds(screens.Summary) {}

    // Fills every part of the summary, in the context's order, and shows it.
    void Fill(const MatchFetched& match) {
        summary.Populate(match);
        profiles.Populate(match);
        reward.Populate(match);
        rounds.Populate(match);
        summary.Present();
        host.RunFrame(0.0f);
    }
    // Takes the plain fields, so a test can go on editing them until the moment the match is made
    // from them.
    void Fill(const MatchFetched::Fields& fields) { Fill(MatchFetched(fields)); }

    Delivery::Presentation::MatchSummaryPresenter summary;
    Delivery::Presentation::SummaryProfilesPresenter profiles;
    Delivery::Presentation::SummaryRewardPresenter reward;
    Delivery::Presentation::RoundSummaryPresenter rounds;
};

}  // namespace Korvane::Tallorin::Match::Testing
