// The shop tab while its pager scrolls the product list: one engine frame with the shop's presenter wired to its
// views, the pager moving the list on the frame timeline.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Metagame/Delivery/Engine/NavigateShopView.h"
#include "Metagame/Delivery/Engine/ShopResourcesView.h"
#include "Metagame/Delivery/Engine/ShopView.h"
#include "Metagame/Delivery/Presentation/ShopPresenter.h"
#include "Platform/Engine/Host.h"

namespace {

using namespace Korvane;
namespace Views = Korvane::Tallorin::Metagame::Delivery::Engine;
namespace Presentation = Korvane::Tallorin::Metagame::Delivery::Presentation;

// The host comes first because the root object is created from it, and the three views are
// components of that root. The scroll and the presenter start empty and are filled by the
// constructor.
struct Shop {
    Korvane::Engine::Host host;
    std::shared_ptr<Korvane::Engine::GameObject> root = host.CreateObject("Shop");
    std::shared_ptr<Views::ShopView> view =
        root->AddComponent<Views::ShopView>();
    std::shared_ptr<Views::NavigateShopView> pager =
        root->AddComponent<Views::NavigateShopView>();
    std::shared_ptr<Views::ShopResourcesView> resources =
        root->AddComponent<Views::ShopResourcesView>();
    std::shared_ptr<Ui::ScrollRect> scroll;
    std::unique_ptr<Presentation::ShopPresenter> presenter;
    Rx::Subject<Tallorin::Metagame::Domain::Services::Dto::UserResources> traded;

    Shop() {
        auto products = root->CreateChild("Products");
        products->Transform().SetSizeDelta({1080.0f, 1600.0f});
        scroll = products->AddComponent<Ui::ScrollRect>();
        auto content = products->CreateChild("Content");
        // The content is 6000 high in a 1600 high list, which leaves 4400 to scroll.
        content->Transform().SetSizeDelta({1080.0f, 6000.0f});
        scroll->SetContent(content);
        pager->ProductsScroll = scroll;
        // Slow enough that the scroll never ends while the benchmark runs.
        pager->SecondsToScrollMaxDistance = 1.0e6f;
        pager->TopNavigationOffset = 40.0f;
        float height = 0.0f;
        // The loop goes over the addresses of the pager's own fields, so each assignment fills the
        // pager itself. The 600 high sections are set 700 apart, from 0 for the reward down to
        // -4200 for the coins.
        for (auto* section : {&pager->RewardPosition, &pager->MarkWordPosition, &pager->DoubleScorePosition,
                              &pager->SuggestWordsPosition, &pager->GrantWordsPosition, &pager->TimeFreezePosition,
                              &pager->CoinsPosition}) {
            *section = content->CreateChild("Section");
            (*section)->Transform().SetSizeDelta({1080.0f, 600.0f});
            (*section)->Transform().SetAnchoredPosition({0.0f, height});
            height -= 700.0f;
        }
        for (auto* shortcut : {&pager->RewardShortcut, &pager->MarkWordShortcut, &pager->DoubleScoreShortcut,
                               &pager->SuggestWordsShortcut, &pager->GrantWordsShortcut, &pager->TimeFreezeShortcut,
                               &pager->CoinsShortcut}) {
            *shortcut = root->CreateChild("Shortcut")->AddComponent<Ui::Button>();
        }
        // Called once the scroll, the sections and the shortcuts are all in place. The pager gets
        // the host's timeline, which RunFrame advances, and so moves with the frames of the loop.
        pager->Initialize(host.Timeline());
        view->Coins = root->CreateChild("Coins")->AddComponent<Ui::Text>();
        // Each row gets its three buy buttons before the presenter is built over the view.
        for (auto* row : {&view->MarkWordBundle, &view->DoubleScoreBundle, &view->SuggestWordsBundle,
                          &view->GrantWordsBundle, &view->TimeFreezeBundle}) {
            *row = root->CreateChild("Row")->AddComponent<Views::ShopPowerUpsBundle>();
            (*row)->BuyPowerUp = root->CreateChild("x1")->AddComponent<Ui::Button>();
            (*row)->BuyPowerUpX3 = root->CreateChild("x3")->AddComponent<Ui::Button>();
            (*row)->BuyPowerUpX5 = root->CreateChild("x5")->AddComponent<Ui::Button>();
        }
        // Nothing is pushed into traded during the benchmark, so no resource update mixes with the
        // scrolling. The services passed as null are not needed for it.
        presenter = std::make_unique<Presentation::ShopPresenter>(traded.AsObservable(), view, pager, resources,
                                                                  nullptr, nullptr, nullptr, nullptr, nullptr);
        host.RunFrame(0.0f);
        // The coins section is the lowest, so this click starts the longest scroll the page
        // offers. It comes after a zero-length frame, and both stay outside the timing.
        pager->CoinsShortcut->Click();
    }
};

void BM_ShopFrameWhileThePagerScrolls(benchmark::State& state) {
    Shop shop;
    for (auto _ : state) {
        // One fixed step per iteration, so the distance scrolled depends on the number of
        // iterations and not on the machine's speed.
        shop.host.RunFrame(1.0f / 60.0f);
        benchmark::DoNotOptimize(shop.scroll->ContentPosition());
    }
    // Checked after the loop, because frames run after the end of the scroll would be idle and
    // lower the average. A million seconds at 60 frames a second is 60 million frames.
    if (!shop.pager->IsScrolling()) state.SkipWithError("the scroll ended");
}
BENCHMARK(BM_ShopFrameWhileThePagerScrolls);

}  // namespace
