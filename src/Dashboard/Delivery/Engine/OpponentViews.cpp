/*
 * Fills opponent entries with a friend's data and turns button clicks into a stream of the clicked
 * entry, so a subscriber gets the object it can animate and ask for its id. Filling an entry also
 * activates it and subscribes it to a hide signal from the caller, so one event can hide all the
 * filled entries. An entry can be filled again, and the new data and subscription then replace the
 * old.
 */
#include "Dashboard/Delivery/Engine/OpponentViews.h"

#include "Dashboard/Delivery/Engine/DisplayTexts.h"
#include "Foundation/Utilities/FacebookValidator.h"
#include "Foundation/Utilities/StringExtensions.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

namespace {

// Holds the view weakly so that a subscription does not keep it alive; a click after the view is
// gone maps to null and is filtered out. The view must already be owned by a shared_ptr.
template <class View>
Rx::Observable<std::shared_ptr<OpponentSelector>> ClicksOf(View& view) {
    if (!view.Opponent) return Rx::Observable<std::shared_ptr<OpponentSelector>>::Never();
    std::weak_ptr<View> weak = std::static_pointer_cast<View>(view.shared_from_this());
    return view.Opponent->OnClickAsObservable()
        .Select([weak](Rx::Unit) -> std::shared_ptr<OpponentSelector> { return weak.lock(); })
        .Where([](const std::shared_ptr<OpponentSelector>& entry) { return entry != nullptr; });
}

}  // namespace

void OpponentView::Initialize(const Rx::Observable<Rx::Unit>& hideAll, std::int64_t id,
                              const std::string& facebookName, const std::string& username,
                              const Services::Dtos::Bytes& facebookAvatar, bool isShowingFacebookAvatar,
                              bool isShowingFacebookName) {
    using namespace Generic;
    id_ = id;
    if (FacebookAvatar) {
        const bool shown = FacebookValidator::HasFacebookAvatarAndShowing(facebookAvatar, isShowingFacebookAvatar);
        // With the picture switched off, empty bytes are passed instead, so the image is still
        // updated when an entry is reused.
        DisplayTexts::ShowAvatar(*FacebookAvatar, shown ? facebookAvatar : Services::Dtos::Bytes{});
    }
    const bool showsFacebookName = FacebookValidator::HasFacebookNameAndShowing(facebookName, isShowingFacebookName);
    if (Name)
        Name->SetText(showsFacebookName
                          ? StringExtensions::TrunkLongName(DisplayTexts::CompressFullName(facebookName))
                          : StringExtensions::TrunkShortName(username));
    // Follows the same choice as the name but reads the full, unshortened text.
    if (OpponentInitial) OpponentInitial->SetText(DisplayTexts::Initial(showsFacebookName ? facebookName : username));
    Object().SetActive(true);
    std::weak_ptr<OpponentView> weak = SharedFromThis<OpponentView>();
    // Setting the serial slot drops the subscription of an earlier fill, so a reused entry reacts
    // once per signal.
    hideAll_.Set(hideAll.Subscribe([weak](Rx::Unit) {
        // A destroyed component may still be held by a shared pointer, so locking alone is not
        // enough.
        if (auto entry = weak.lock(); entry && !entry->IsDestroyed()) entry->Object().SetActive(false);
    }));
}

Rx::Observable<std::shared_ptr<OpponentSelector>> OpponentView::OnSelected() {
    return ClicksOf(*this);
}

void OpponentView::TriggerAnimation(const std::string& name) {
    if (Animator) Animator->SetTrigger(name);
}

Rx::Observable<std::shared_ptr<OpponentSelector>> RandomOpponentView::OnSelected() {
    return ClicksOf(*this);
}

void RandomOpponentView::TriggerAnimation(const std::string& name) {
    if (Animator) Animator->SetTrigger(name);
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
