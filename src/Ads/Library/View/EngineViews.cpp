/*
 * Creates the simulated ad views from their templates and runs them from showing to destruction. A
 * shared helper wraps a template in a prefab whose callback adds the view component and fills its
 * fields from the marked settings. Both views make themselves inactive on waking, so the caller
 * has to call Show. The banner goes at once when hidden, while the full-screen view stays for its
 * fade, and its close and skip streams trigger that hiding themselves.
 */
#include "Ads/Library/View/EngineEmbeddedScreenView.h"
#include "Ads/Library/View/EngineFullScreenView.h"
#include "Platform/Engine/Host.h"

namespace Korvane::Zupo::Scripts::View {
namespace {

// A button the template does not mark gives a stream that never emits, so callers can subscribe
// without checking for null.
Rx::Observable<Rx::Unit> ClicksOf(const std::shared_ptr<Ui::Button>& button) {
    return button ? button->OnClickAsObservable() : Rx::Observable<Rx::Unit>::Never();
}

template <class View>
std::shared_ptr<View> InstantiateView(const Maybe<ViewTemplate>& found,
                                      const std::function<void(View&, const ViewSettings&)>& configure) {
    // An absent template ends here with null, before a prefab is made; Get has already logged the
    // reason.
    if (!found) return nullptr;
    // The callback is captured by copy because the prefab stores it and calls it for each copy it
    // makes.
    auto prefab = found->ToPrefab([configure](Engine::GameObject& root, const ViewSettings& settings) {
        configure(*root.AddComponent<View>(), settings);
    });
    return Engine::Host::Current().Instantiate<View>(prefab);
}

}  // namespace

// ---- the banner ----------------------------------------------------------------------------------------

std::shared_ptr<EngineEmbeddedScreenView> EngineEmbeddedScreenView::Instantiate(AdViewTemplates& templates,
                                                                                Domain::AdSpacePosition position) {
    auto view = InstantiateView<EngineEmbeddedScreenView>(
        templates.Banner(), [](EngineEmbeddedScreenView& view, const ViewSettings& settings) {
            // These names must match the "settings" entries in the template record. A name that is
            // not marked leaves its field null, which the methods below allow for.
            view.RectTransform = settings.Object("rectTransform");
            view.Button = settings.Component<Ui::Button>("button");
        });
    // Placement has to wait until the strip has been taken from the settings, since SetPosition
    // does nothing without it.
    if (view) view->SetPosition(position);
    return view;
}

void EngineEmbeddedScreenView::Awake() {
    Host().DontDestroyOnLoad(Object());
    Object().SetActive(false);
}

void EngineEmbeddedScreenView::SetPosition(Domain::AdSpacePosition position) {
    if (!RectTransform) return;
    auto& rect = RectTransform->Transform();
    // The pivot sits on the same edge as the anchors, y = 1 for the top and y = 0 for any other
    // position, so the zero offset below puts the strip's edge on the screen's edge. The size is
    // left alone and stays as the template set it.
    if (position == Domain::AdSpacePosition::TOP) {
        rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        rect.SetPivot({0.5f, 1.0f});
    } else {
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
        rect.SetPivot({0.5f, 0.0f});
    }
    rect.SetAnchoredPosition({0.0f, 0.0f});
}

void EngineEmbeddedScreenView::Show() {
    Object().SetActive(true);
}

void EngineEmbeddedScreenView::Hide() {
    Object().SetActive(false);
    Object().Destroy();
}

Rx::Observable<Rx::Unit> EngineEmbeddedScreenView::OnClick() const {
    return ClicksOf(Button);
}

// ---- the full-screen panel -----------------------------------------------------------------------------

std::shared_ptr<EngineFullScreenView> EngineFullScreenView::Instantiate(AdViewTemplates& templates,
                                                                        Domain::AdSpaceType type) {
    // Every type other than INTERSTITIAL gets the rewarded-video template. Only the chosen one is
    // loaded.
    return InstantiateView<EngineFullScreenView>(
        type == Domain::AdSpaceType::INTERSTITIAL ? templates.Interstitial() : templates.RewardedVideo(),
        [](EngineFullScreenView& view, const ViewSettings& settings) {
            view.CloseButton = settings.Component<Ui::Button>("closeButton");
            view.SkipButton = settings.Component<Ui::Button>("skipButton");
            view.Animator = settings.Component<Ui::Animator>("animator");
            view.Button = settings.Component<Ui::Button>("button");
        });
}

void EngineFullScreenView::Awake() {
    Host().DontDestroyOnLoad(Object());
    Object().SetActive(false);
}

void EngineFullScreenView::Show() {
    // Awake left the object inactive, so it is activated before the trigger is set.
    Object().SetActive(true);
    if (Animator) Animator->SetTrigger(FadeIn);
}

void EngineFullScreenView::Hide() {
    if (Animator) Animator->SetTrigger(FadeOut);
    // The object must outlive the trigger for the fade to be seen, so destruction waits 0.5
    // seconds. Without an animator the wait is the same.
    Invoke(DestroyDelay, [this] { Object().Destroy(); });
}

Rx::Observable<Rx::Unit> EngineFullScreenView::ClicksThatHide(const std::shared_ptr<Ui::Button>& button) {
    // A weak reference keeps a subscription from prolonging the view's life. The destroyed check
    // is needed as well, because a view can be destroyed while something still holds a pointer to
    // it.
    auto self = WeakFromThis<EngineFullScreenView>();
    return ClicksOf(button).Do([self](const Rx::Unit&) {
        if (auto view = self.lock(); view && !view->IsDestroyed()) view->Hide();
    });
}

Rx::Observable<Rx::Unit> EngineFullScreenView::OnClose() {
    return ClicksThatHide(CloseButton);
}

Rx::Observable<Rx::Unit> EngineFullScreenView::OnSkip() {
    return ClicksThatHide(SkipButton);
}

Rx::Observable<Rx::Unit> EngineFullScreenView::OnClick() const {
    return ClicksOf(Button);
}

}  // namespace Korvane::Zupo::Scripts::View
