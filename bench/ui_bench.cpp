// One frame of a UI scene: 2,000 elements (images, texts, buttons, animators) of which 200 run tweens.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Foundation/Tweening/Tweeners.h"
#include "Platform/Engine/Host.h"
#include "Platform/Ui/Ui.h"

namespace {

using namespace Korvane;

constexpr int elements = 2000;
// Must not exceed elements: the constructor uses elements / tweens as a divisor, and a quotient of
// zero would break the remainder. It should also divide elements evenly, or the reported count
// will not match the tweens made.
constexpr int tweens = 200;

struct UiScene {
    Engine::Host host;
    // Built from host, so it must stay declared after it: members are constructed in order of
    // declaration and destroyed in reverse.
    Ui::EventSystem events{host};

    UiScene() {
        host.Screen().SetSize(1080, 1920);
        auto canvas = host.CreateObject("Canvas");
        canvas->AddComponent<Ui::Canvas>();
        canvas->Transform().Stretch();
        std::shared_ptr<Engine::GameObject> panel;
        for (int i = 0; i < elements; ++i) {
            // A new panel starts at every 40th element, which makes 50 panels. The first is made
            // at i = 0, so panel is set before any element is added to it.
            if (i % 40 == 0) {
                panel = canvas->CreateChild("Panel" + std::to_string(i / 40));
                panel->Transform().Stretch();
            }
            auto element = panel->CreateChild("Element" + std::to_string(i));
            // A grid of 20 columns and 100 rows that starts inside the 1080 by 1920 screen: the
            // last element, 1999, is in column 19 and row 99, at 1026 and 1881. The integer
            // division must come before the cast, or the rows would slant.
            element->Transform().Place({0, 0}, {50, 50},
                                       {static_cast<float>(i % 20) * 54, static_cast<float>(i / 20) * 19});
            // The element is switched off while it is put together, so that it becomes active only
            // once its components are added and the tween's fields are set.
            element->SetActive(false);
            switch (i % 4) {
                case 0:
                    element->AddComponent<Ui::Image>()->SetSprite({"tile"});
                    break;
                case 1:
                    element->AddComponent<Ui::Text>()->SetText("word");
                    break;
                case 2:
                    element->AddComponent<Ui::Image>();
                    element->AddComponent<Ui::Button>();
                    break;
                default:
                    element->AddComponent<Ui::Image>();
                    element->AddComponent<Ui::Animator>()->SetTrigger("Start");
                    break;
            }
            // Every tenth element gets a tween. A multiple of 10 leaves 0 or 2 when divided by 4,
            // so the tweens fall only on sprite images and buttons, 100 of each.
            if (i % (elements / tweens) == 0) {
                auto tween = element->AddComponent<Rx::EngineDelivery::Widgets::PositionTweener>();
                tween->from = {0, 0, 0};
                tween->to = {10, 20, 0};
                tween->duration = 0.5f;
                tween->pingPong = true;
                tween->loop = true;
            }
            element->SetActive(true);
        }
    }
};

void BM_UiFrameWithTweens(benchmark::State& state) {
    UiScene scene;
    // One frame runs before the timing, which keeps work done only in the first frame out of the
    // figure.
    scene.host.RunFrame(1.0f / 60.0f);
    for (auto _ : state) {
        scene.host.RunFrame(1.0f / 60.0f);
    }
    state.counters["elements"] = elements;
    state.counters["tweens"] = tweens;
}
BENCHMARK(BM_UiFrameWithTweens)->Unit(benchmark::kMicrosecond);

void BM_UiRaycast(benchmark::State& state) {
    UiScene scene;
    for (auto _ : state) {
        // The point is the centre of the 1080 by 1920 screen.
        benchmark::DoNotOptimize(scene.events.Raycast({540, 960}));
    }
}
BENCHMARK(BM_UiRaycast)->Unit(benchmark::kMicrosecond);

}  // namespace
