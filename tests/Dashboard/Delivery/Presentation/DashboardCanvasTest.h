/*
 * Builds a headless stage for dashboard tests: one host, a stretched canvas, recording metrics and
 * ads fakes, and a sound manager with two sources. A derived fixture hangs its views on the canvas
 * and hands the shared services to its presenters. A test then drives them with Tap and reads the
 * effects back from the recorders.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Dashboard/EngineUIParticleSystem.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/Host.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/EventSystem.h"
#include "Shell/Audio/SFXManager.h"
#include "Support/RegistryFakes.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Presentation::Testing {

// A canvas for the dashboard's screens over the shipped settings, with the sound effects (standard and back),
// metrics, ad spaces and particles their presenters take; touches go through the event system.
class DashboardCanvasTest : public ::testing::Test {
protected:
    DashboardCanvasTest() {
        canvas = host.CreateObject("DashboardCanvas");
        canvas->Transform().Stretch();
        canvas->AddComponent<Ui::Canvas>();
        sounds = host.CreateObject("Sounds")->AddComponent<Shell::Audio::SFXManager>();
        // Source adds to the object that carries the sound manager, so sounds has to be assigned
        // before these two calls.
        sounds->StandardButton = Source("standard");
        sounds->BackButton = Source("back");
    }

    // Taps the middle of the button on screen, then runs a frame of 0.02 s so that work left for
    // the next frame is done before the test checks.
    void Tap(const std::shared_ptr<Ui::Button>& button) {
        events.Tap(Ui::EventSystem::ScreenCenter(button->Object()));
        host.RunFrame(0.02f);
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& event : metrics->events) names.push_back(event.name);
        return names;
    }

    // Declared first because the event system and the particles below are initialised from it.
    Korvane::Engine::Host host;
    Ui::EventSystem events{host};
    std::shared_ptr<Korvane::Engine::GameObject> canvas;
    Storage::FileResources shipped{Storage::FileResources::DefaultRoot()};
    std::shared_ptr<Shell::Audio::SFXManager> sounds;
    std::shared_ptr<Tallorin::Testing::RecordingMetricsService> metrics =
        std::make_shared<Tallorin::Testing::RecordingMetricsService>();
    std::shared_ptr<Tallorin::Testing::FakeAdsServices> ads = std::make_shared<Tallorin::Testing::FakeAdsServices>();
    std::shared_ptr<EngineUIParticleSystem> particles =
        host.CreateObject("Particles")->AddComponent<EngineUIParticleSystem>();

private:
    std::shared_ptr<Audio::AudioSource> Source(const char* clip) {
        auto source = sounds->Object().AddComponent<Audio::AudioSource>();
        source->SetClip(std::make_shared<Audio::AudioClip>(clip, 0.5f));
        return source;
    }
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Presentation::Testing
