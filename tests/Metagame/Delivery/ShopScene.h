#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Metagame/Delivery/Engine/NavigateShopView.h"
#include "Metagame/Delivery/Engine/ShopResourcesView.h"
#include "Metagame/Delivery/Engine/ShopView.h"
#include "Metagame/Delivery/Presentation/BusyScreen.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/Host.h"
#include "Shell/Audio/SFXManager.h"
#include "Shell/Registry/DeviceBackService.h"

// The shop tab as the scene holds it, for the shop's and the economy's tests.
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

struct ShopScene {
    explicit ShopScene(Korvane::Engine::Host& host) {
        auto root = host.CreateObject("Shop");
        shop = root->AddComponent<Delivery::Engine::ShopView>();
        const auto text = [&](const std::string& name, const std::string& shown = "") {
            auto label = root->CreateChild(name)->AddComponent<Ui::Text>();
            label->SetText(shown);
            return label;
        };
        const auto button = [&](const std::string& name) {
            return root->CreateChild(name)->AddComponent<Ui::Button>();
        };
        shop->Coins = text("Coins", "0");
        const std::pair<std::shared_ptr<Delivery::Engine::ShopPowerUpsBundle>*, const char*> rows[] = {
            {&shop->MarkWordBundle, "mark_word"},         {&shop->DoubleScoreBundle, "double_score"},
            {&shop->SuggestWordsBundle, "suggest_words"}, {&shop->GrantWordsBundle, "grant_words"},
            {&shop->TimeFreezeBundle, "time_freeze"},
        };
        for (const auto& [row, id] : rows) {
            *row = root->CreateChild(id)->AddComponent<Delivery::Engine::ShopPowerUpsBundle>();
            (*row)->PowerUpId = id;
            (*row)->BuyPowerUp = button("x1");
            (*row)->BuyPowerUpX3 = button("x3");
            (*row)->BuyPowerUpX5 = button("x5");
            (*row)->BundlePrice = text("price", "0");
            (*row)->BundlePriceX3 = text("priceX3", "0");
            (*row)->BundlePriceX5 = text("priceX5", "0");
            (*row)->BundleAmount = text("amount");
            (*row)->BundleAmountX3 = text("amountX3");
            (*row)->BundleAmountX5 = text("amountX5");
        }
        for (int i = 0; i < 3; ++i) {
            shop->BuyCoinsButtons.push_back(button("BuyCoins"));
            shop->CoinQuantities.push_back(text("CoinQuantity", "-"));
            shop->CoinPrices.push_back(text("CoinPrice", "-"));
        }
        shop->RewardPanel = root->CreateChild("RewardPanel");
        shop->RewardPanel->SetActive(false);
        shop->RewardCanvas = shop->RewardPanel->AddComponent<Ui::Canvas>();
        shop->AdsFreeOffer = root->CreateChild("AdsFree");
        shop->AdsFreePrice = text("AdsFreePrice");
        shop->BuyAdsFreeButton = button("BuyAdsFree");
        auto popup = host.CreateObject("TransactionSuccessful");
        shop->TransactionSuccessfulPopup = popup->AddComponent<Delivery::Engine::TransactionPopupView>();
        shop->TransactionSuccessfulPopup->Animator = popup->AddComponent<Ui::Animator>();
        shop->TransactionSuccessfulPopup->Accept = popup->CreateChild("Accept")->AddComponent<Ui::Button>();
        shop->TransactionSuccessfulPopup->Background = popup->AddComponent<Ui::Button>();
        shop->TransactionSuccessfulPopup->CloseAnimationTimer = 0.25f;
        popup->SetActive(false);
        shop->BuyOfferBundleButton = button("BuyOfferBundle");
        shop->OfferBundlePowerUpsQuantity = text("OfferPowerUps");
        shop->OfferBundleCoinsQuantity = text("OfferCoins");
        shop->OfferBundlePrice = text("OfferPrice");

        // The pager over a list whose coin packs lie 1000 units below the reward section.
        auto products = root->CreateChild("Products");
        scroll = products->AddComponent<Ui::ScrollRect>();
        products->Transform().SetSizeDelta({100.0f, 500.0f});
        auto content = products->CreateChild("Content");
        content->Transform().SetSizeDelta({100.0f, 2000.0f});
        scroll->SetContent(content);
        pager = root->AddComponent<Delivery::Engine::NavigateShopView>();
        pager->ProductsScroll = scroll;
        pager->SecondsToScrollMaxDistance = 1.0f;
        for (auto* section : {&pager->RewardPosition, &pager->MarkWordPosition, &pager->DoubleScorePosition,
                              &pager->SuggestWordsPosition, &pager->GrantWordsPosition, &pager->TimeFreezePosition,
                              &pager->CoinsPosition}) {
            *section = content->CreateChild("Section");
            (*section)->Transform().SetSizeDelta({});
        }
        pager->CoinsPosition->Transform().SetAnchoredPosition({0.0f, -1000.0f});
        for (auto* shortcut : {&pager->RewardShortcut, &pager->MarkWordShortcut, &pager->DoubleScoreShortcut,
                               &pager->SuggestWordsShortcut, &pager->GrantWordsShortcut, &pager->TimeFreezeShortcut,
                               &pager->CoinsShortcut}) {
            *shortcut = button("Shortcut");
        }
        pager->Initialize(host.Timeline());

        resources = root->AddComponent<Delivery::Engine::ShopResourcesView>();
        resources->rewardCanvas = root->AddComponent<Ui::Canvas>();
        for (auto* counter : {&resources->MarkWordAmount, &resources->DoubleScoreAmount, &resources->SuggestWordAmount,
                              &resources->TimeFreezeAmount, &resources->GrantWordsAmount}) {
            *counter = text("Counter");
        }
        for (auto* feedback : {&resources->MarkWordFeedback, &resources->DoubleScoreFeedback,
                               &resources->SuggestWordFeedback, &resources->TimeFreezeFeedback,
                               &resources->GrantWordsFeedback, &resources->CoinsFeedback}) {
            auto object = root->CreateChild("Feedback");
            *feedback = object->AddComponent<Delivery::Engine::ShopFeedbackAnimations>();
            (*feedback)->FeedbackAnimation = object->CreateChild("Animation");
            (*feedback)->FeedbackAnimation->SetActive(false);
            (*feedback)->Animator = object->AddComponent<Ui::Animator>();
            (*feedback)->BoughtClip = std::make_shared<Ui::AnimationClip>("Bought", 0.5f);
            (*feedback)->RewardClip = std::make_shared<Ui::AnimationClip>("Reward", 0.25f);
            (*feedback)->Amount = text("FeedbackAmount", "+0");
        }
        host.RunFrame(0.0f);
    }

    // Whether the coin-pack shortcut's scroll is on its way or done.
    bool ScrolledToCoins() const { return pager->IsScrolling() || scroll->ContentPosition().y != 0.0f; }

    std::shared_ptr<Delivery::Engine::ShopView> shop;
    std::shared_ptr<Ui::ScrollRect> scroll;
    std::shared_ptr<Delivery::Engine::NavigateShopView> pager;
    std::shared_ptr<Delivery::Engine::ShopResourcesView> resources;
};

}  // namespace Korvane::Tallorin::Metagame::Testing
