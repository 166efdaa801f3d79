#pragma once

#include <memory>

#include "Ads/Library/Domain/AdSpaceTypes.h"
#include "Ads/Library/View/AdViewTemplates.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Button.h"

namespace Korvane::Zupo::Scripts::View {

// The simulated banner: a strip across the top or the bottom of the screen. Kept across scene changes and
// inactive until shown.
class EngineEmbeddedScreenView final : public Engine::Component {
public:
    // Settings.
    std::shared_ptr<Engine::GameObject> RectTransform;  // the strip
    std::shared_ptr<Ui::Button> Button;

    // A new view from the banner template, placed; null when there is no template.
    static std::shared_ptr<EngineEmbeddedScreenView> Instantiate(AdViewTemplates& templates,
                                                                 Domain::AdSpacePosition position);

    // Anchors the strip across the full width at the top or the bottom.
    void SetPosition(Domain::AdSpacePosition position);
    void Show();
    // Deactivates and destroys the view.
    void Hide();
    Rx::Observable<Rx::Unit> OnClick() const;

protected:
    void Awake() override;
};

}  // namespace Korvane::Zupo::Scripts::View
