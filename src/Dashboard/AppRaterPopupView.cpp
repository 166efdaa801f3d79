/*
 * Draws the row of stars and turns star presses into a stream of indexes, while Show and Hide
 * switch the popup's elements on and off.
 */
#include "Dashboard/AppRaterPopupView.h"

#include "Dashboard/Delivery/Engine/ViewHelpers.h"

namespace Korvane::Tallorin::Dashboard {
namespace {

void Draw(const std::vector<std::shared_ptr<StarAppRaterView>>& stars, int selected) {
    for (std::size_t index = 0; index < stars.size(); ++index) {
        if (!stars[index]) continue;
        // With 2 selected, stars 0 to 2 light up and 3 and 4 go out.
        if (int(index) <= selected) {
            stars[index]->TurnOn();
        } else {
            stars[index]->TurnOff();
        }
    }
}

}  // namespace

AppRaterPopupView::AppRaterPopupView() {
    Lifetime().Add(pendingClose_);
}

void AppRaterPopupView::Show() {
    // Drops the deactivation that a recent Hide may still have pending, which would otherwise
    // switch the reopened popup off.
    pendingClose_.Set(Rx::Disposable());
    Delivery::Engine::SetActive(elements, true);
}

void AppRaterPopupView::Hide() {
    Delivery::Engine::FadeOutThenDeactivate(*this, {&Animator}, elements, ExitAnimationDuration, pendingClose_);
}

Rx::Observable<int> AppRaterPopupView::OnSelectedStar() const {
    std::vector<Rx::Observable<int>> selections;
    for (std::size_t index = 0; index < starView.size(); ++index) {
        if (!starView[index]) continue;
        selections.push_back(starView[index]->OnSelected().Select([index](Rx::Unit) { return int(index); }));
    }
    // Subscribing gives 4 at once, so all five stars are lit before any press.
    return Rx::Observable<int>::Merge(std::move(selections)).StartWith(MaxStars).Do([stars = starView](int index) {
        Draw(stars, index);
    });
}

void AppRaterPopupView::ShowStars(int index) {
    Draw(starView, index);
}

}  // namespace Korvane::Tallorin::Dashboard
