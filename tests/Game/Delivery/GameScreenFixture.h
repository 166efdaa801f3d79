#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Foundation/Localization/TranslatorProvider.h"
#include "Game/Delivery/Engine/GameScreen.h"
#include "Platform/Engine/Host.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Ui/EventSystem.h"

namespace Korvane::Tallorin::Game::Delivery::Testing {

// The game screen assembled as the game scene assembles it, on a 1080 by 1920 screen, with the shipped
// English texts; touches go through the event system as a player's would.
class GameScreenFixture : public ::testing::Test {
protected:
    using GameObject = Korvane::Engine::GameObject;
    using Vector2 = Korvane::Engine::Vector2;

    explicit GameScreenFixture(const Engine::GameScreenSettings& settings = Shipped()) : settings(settings) {
        EngineTranslationClient::TranslatorProvider::InitTranslator("en");
        screen = Engine::BuildGameScreen(host, nullptr, settings);
        Frame();  // lays the screen out
    }
    ~GameScreenFixture() override { EngineTranslationClient::TranslatorProvider::SetTranslator(nullptr); }

    // The shipped record's layout with the screen's other values as they are.
    static Engine::GameScreenSettings Shipped() {
        return Engine::GameScreenSettings::Load(Storage::FileResources(Storage::FileResources::DefaultRoot()));
    }

    void Frame(float delta = 0.0f) { host.RunFrame(delta); }
    // Frames of `delta` seconds until `seconds` have passed.
    void Frames(double seconds, float delta = 0.125f) {
        for (double t = 0.0; t < seconds - 1e-9; t += delta) host.RunFrame(delta);
    }

    static Vector2 CenterOf(const GameObject& object) { return Ui::EventSystem::ScreenCenter(object); }
    template <class C>
    static Vector2 CenterOf(const std::shared_ptr<C>& component) {
        return CenterOf(component->Object());
    }
    // What a player taps to press a button.
    void Tap(const std::shared_ptr<Ui::Button>& button) { events.Tap(CenterOf(button)); }

    Korvane::Engine::Host host;
    Ui::EventSystem events{host};
    Engine::GameScreenSettings settings;
    Engine::GameScreen screen;
};

}  // namespace Korvane::Tallorin::Game::Delivery::Testing
