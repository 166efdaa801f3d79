#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Metagame/Delivery/Engine/EconomySettings.h"
#include "Metagame/Delivery/Engine/NavigateShopView.h"
#include "Metagame/Delivery/Engine/RewardSelectorView.h"
#include "Metagame/Delivery/Engine/ShopResourcesView.h"
#include "Metagame/Delivery/Engine/ShopScene.h"
#include "Metagame/Delivery/Engine/ShopView.h"
#include "Metagame/Delivery/Presentation/BusyScreen.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/Host.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Ui/Canvas.h"
#include "Shell/Audio/SFXManager.h"
#include "Shell/Registry/DeviceBackService.h"

// The shop tab and what stands around it, for the shop's and the economy's tests.
namespace Korvane::Tallorin::Metagame::Testing {

class RecordingBusyScreen final : public Delivery::Presentation::BusyScreen {
public:
    void Show() override {
        shown = true;
        ++shows;
    }
    void Hide() override {
        shown = false;
        ++hides;
    }
    bool shown = false;
    int shows = 0;
    int hides = 0;
};

class ScriptedBackKey final : public Shell::Registry::DeviceBackService {
public:
    Rx::Observable<Rx::Unit> OnBack() const override { return presses; }
    void Press() const { presses.OnNext(Rx::unit); }
    Rx::Subject<Rx::Unit> presses;
};

inline std::shared_ptr<Shell::Audio::SFXManager> MakeSounds(Korvane::Engine::Host& host) {
    auto sounds = host.CreateObject("Sounds")->AddComponent<Shell::Audio::SFXManager>();
    for (auto* source : {&sounds->StandardButton, &sounds->BackButton, &sounds->ClaimReward, &sounds->Purchase}) {
        *source = sounds->Object().AddComponent<Audio::AudioSource>();
        (*source)->SetClip(std::make_shared<Audio::AudioClip>("sound", 0.1f));
    }
    return sounds;
}

// The shop tab as the program's scene assembles it from the shipped records, on a canvas of its own, with the
// clips the tests count on: the feedbacks' bought and reward clips last half and a quarter of a second, the
// confirmation fades out in a quarter of a second, the reward's reveal lasts half a second each way, and the
// longest scroll takes a second.
struct ShopScene {
    explicit ShopScene(Korvane::Engine::Host& host) {
        const Storage::FileResources shipped(Storage::FileResources::DefaultRoot());
        auto settings = Delivery::Engine::ShopSettings::Load(shipped);
        settings.SecondsToScrollMaxDistance = 1.0f;
        settings.FeedbackBoughtClip = 0.5f;
        settings.FeedbackRewardClip = 0.25f;
        settings.TransactionPopupCloseAnimationTimer = 0.25f;
        auto dailyReward = Delivery::Engine::DailyRewardSettings::Load(shipped);
        dailyReward.ClipIntro = 0.5f;
        dailyReward.ClipOutro = 0.5f;
        canvas = host.CreateObject("ShopCanvas");
        canvas->Transform().Stretch();
        canvas->AddComponent<Ui::Canvas>();
        const auto screen = Delivery::Engine::BuildShopScreen(*canvas, settings, dailyReward);
        shop = screen.Shop;
        scroll = screen.Products;
        pager = screen.Pager;
        resources = screen.Resources;
        reward = screen.RewardSelector;
        pager->Initialize(host.Timeline());
        shop->Show();
        host.RunFrame(0.0f);
    }

    // Whether the coin-pack shortcut's scroll is on its way or done.
    bool ScrolledToCoins() const { return pager->IsScrolling() || scroll->ContentPosition().y != 0.0f; }

    std::shared_ptr<Korvane::Engine::GameObject> canvas;
    std::shared_ptr<Delivery::Engine::ShopView> shop;
    std::shared_ptr<Ui::ScrollRect> scroll;
    std::shared_ptr<Delivery::Engine::NavigateShopView> pager;
    std::shared_ptr<Delivery::Engine::ShopResourcesView> resources;
    std::shared_ptr<Delivery::Engine::RewardSelectorView> reward;
};

}  // namespace Korvane::Tallorin::Metagame::Testing
