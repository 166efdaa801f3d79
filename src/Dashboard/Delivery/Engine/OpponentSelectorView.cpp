/*
 * Runs the new-game screen: a fixed random-opponent entry, a pooled grid of friends and the id
 * that Play will use. Clicks on grid entries are relayed through entrySelected_ and merged with
 * the random entry's, and the result drives both the highlight (Select) and the stored id
 * (selectedId_). Initialize sets up the id tracking and the pool, and should run before Show so
 * that the random choice announced there is recorded.
 */
#include "Dashboard/Delivery/Engine/OpponentSelectorView.h"

#include "Dashboard/Delivery/Engine/ViewHelpers.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

using Entry = std::shared_ptr<OpponentSelector>;

OpponentSelectorView::OpponentSelectorView() {
    Lifetime().Add(selections_);
    Lifetime().Add(tracking_);
}

void OpponentSelectorView::OnDestroy() {
    // The routes are not part of Lifetime() and each captures this, so they are ended here.
    for (auto& [entry, route] : routes_) route.Dispose();
}

void OpponentSelectorView::Initialize() {
    // The latest selection is kept here rather than in each play stream, so that a stream subscribed late still
    // plays the current one.
    tracking_.Set(OnSelected().Subscribe([this](std::int64_t id) { selectedId_ = id; }));
    // A null pool_ also marks the view as not yet initialized, which Populate checks.
    pool_ = std::make_unique<Generic::GameObjectPool>(Opponent, OpponentsGrid, PoolSize);
}

void OpponentSelectorView::Show() {
    Object().SetActive(true);
    // LastSelected is set directly, so Select will ignore a click on the random entry until
    // another one is chosen.
    LastSelected = RandomOpponent;
    if (LastSelected) LastSelected->TriggerAnimation(SelectTrigger);
    // One subscription does what one more at every Show would: the later ones find the entry already current.
    selections_.Set(OpponentsSelected().Subscribe([this](const Entry& entry) { Select(entry); }));
    // Id 0 stands for the random opponent. It travels through OnSelected like a click, replacing
    // an id left from an earlier visit.
    randomOpponentId_.OnNext(0);
}

void OpponentSelectorView::Select(const Entry& entry) {
    // A repeated click must not replay the animations.
    if (entry == LastSelected) return;
    if (LastSelected) LastSelected->TriggerAnimation(UnselectTrigger);
    LastSelected = entry;
    entry->TriggerAnimation(SelectTrigger);
}

void OpponentSelectorView::Hide() {
    Object().SetActive(false);
}

bool OpponentSelectorView::IsActive() const {
    return Object().ActiveInHierarchy();
}

void OpponentSelectorView::PopulateOpponents(const std::vector<Services::Dtos::User>& users) {
    for (const auto& user : users) {
        Populate(user.Id, user.FacebookName, user.Username, user.FacebookAvatar, user.IsShowingFacebookAvatar,
                 user.IsShowingFacebookName);
    }
}

void OpponentSelectorView::Populate(std::int64_t id, const std::string& facebookName, const std::string& username,
                                    const Services::Dtos::Bytes& facebookAvatar, bool isShowingFacebookAvatar,
                                    bool isShowingFacebookName) {
    if (!pool_) Initialize();
    auto object = pool_->Retrieve();
    auto entry = object ? object->GetComponent<OpponentView>() : nullptr;
    // Without a usable entry the user is skipped and does not appear in OpponentsId.
    if (!entry) return;
    // Each entry gets the shared hide signal, so one event from ClearOpponentSelector reaches them
    // all.
    entry->Initialize(hideAll_.AsObservable(), id, facebookName, username, facebookAvatar, isShowingFacebookAvatar,
                      isShowingFacebookName);
    // The pool can hand out a view used before. Keying by view and replacing its route keeps one
    // click from being relayed twice.
    auto& route = routes_[entry.get()];
    route.Set(entry->OnSelected().Subscribe([this](const Entry& clicked) { entrySelected_.OnNext(clicked); }));
    opponents_.push_back(std::move(entry));
}

void OpponentSelectorView::ClearGrid() {
    if (pool_) pool_->ReleaseAll();
    // The routes stay in the map; they are replaced when their view is populated again.
    opponents_.clear();
}

void OpponentSelectorView::ClearOpponentSelector() {
    ClearGrid();
    // Sent last, so OpponentsId is already empty when the entries hear it.
    hideAll_.OnNext(Rx::unit);
}

std::vector<std::int64_t> OpponentSelectorView::OpponentsId() const {
    std::vector<std::int64_t> ids;
    ids.reserve(opponents_.size());
    // Ids come in the order the users were populated, without the random opponent.
    for (const auto& entry : opponents_) ids.push_back(entry->Id());
    return ids;
}

Rx::Observable<Entry> OpponentSelectorView::OpponentsSelected() const {
    auto random = RandomOpponent ? RandomOpponent->OnSelected() : Rx::Observable<Entry>::Never();
    // The relay lets a subscriber made before the grid is filled still hear entries added later.
    return random.Merge(entrySelected_.AsObservable());
}

Rx::Observable<std::int64_t> OpponentSelectorView::OnSelected() const {
    // The extra source carries the choice made by Show, which no click announces.
    return OpponentsSelected().Select([](const Entry& entry) { return entry->Id(); }).Merge(
        randomOpponentId_.AsObservable());
}

Rx::Observable<std::int64_t> OpponentSelectorView::OnPlay() const {
    // A press before any selection is dropped, which also makes the dereference below valid. The
    // id is read at the press, so the latest choice is played.
    return OnPlayClicked()
        .Where([this](Rx::Unit) { return selectedId_.has_value(); })
        .Select([this](Rx::Unit) { return *selectedId_; });
}

Rx::Observable<Rx::Unit> OpponentSelectorView::OnPlayClicked() const {
    return Clicks(Play);
}

Rx::Observable<Rx::Unit> OpponentSelectorView::OnShareButton() const {
    return InviteFriend ? Clicks(InviteFriend->ShareButton) : Rx::Observable<Rx::Unit>::Never();
}

Rx::Observable<Rx::Unit> OpponentSelectorView::OnFriendListRefreshed() const {
    return Clicks(RefreshFriendList);
}

Rx::Observable<Rx::Unit> OpponentSelectorView::OnBack() const {
    return Clicks(Back);
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
