#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Dashboard/Delivery/Engine/OpponentViews.h"
#include "Foundation/Utilities/GameObjectPool.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Prefab.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Button.h"
#include "Services/Dtos/User.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

// The new-game screen: the random opponent and a grid of friends to pick from, play, back, a refresh of the
// friend list and the invitation button. One entry is selected at a time; every Show starts on the random one.
class OpponentSelectorView final : public Korvane::Engine::Component {
public:
    static constexpr const char* SelectTrigger = "Select";
    static constexpr const char* UnselectTrigger = "Unselect";
    static constexpr int PoolSize = 30;

    // Scene settings. The template builds one friend entry, whose OpponentView sits on its (inactive) root.
    std::shared_ptr<Korvane::Engine::GameObject> OpponentsGrid;
    Korvane::Engine::Prefab Opponent;
    std::shared_ptr<RandomOpponentView> RandomOpponent;
    std::shared_ptr<InviteFriendView> InviteFriend;
    std::shared_ptr<Ui::Button> Play, Back, RefreshFriendList;

    // The current selection.
    std::shared_ptr<OpponentSelector> LastSelected;

    OpponentSelectorView();

    // Makes the pool of friend entries under the grid.
    void Initialize();
    void Show();
    void Hide();
    bool IsActive() const;

    void PopulateOpponents(const std::vector<Services::Dtos::User>& users);
    void Populate(std::int64_t id, const std::string& facebookName, const std::string& username,
                  const Services::Dtos::Bytes& facebookAvatar, bool isShowingFacebookAvatar,
                  bool isShowingFacebookName);
    // Frees every entry for reuse; they stay visible until they are filled again.
    void ClearGrid();
    // Frees every entry and hides every filled one.
    void ClearOpponentSelector();
    // The friends shown, in grid order.
    std::vector<std::int64_t> OpponentsId() const;
    const std::vector<std::shared_ptr<OpponentView>>& Opponents() const { return opponents_; }

    // Play with the latest selected opponent's id; nothing before a selection (made by Initialize).
    Rx::Observable<std::int64_t> OnPlay() const;
    // The id of each clicked entry, and 0 at each Show.
    Rx::Observable<std::int64_t> OnSelected() const;
    // Each clicked entry, the random one included.
    Rx::Observable<std::shared_ptr<OpponentSelector>> OpponentsSelected() const;
    Rx::Observable<Rx::Unit> OnPlayClicked() const;
    Rx::Observable<Rx::Unit> OnShareButton() const;
    Rx::Observable<Rx::Unit> OnFriendListRefreshed() const;
    Rx::Observable<Rx::Unit> OnBack() const;

protected:
    void OnDestroy() override;

private:
    void Select(const std::shared_ptr<OpponentSelector>& entry);

    Rx::Subject<Rx::Unit> hideAll_;
    Rx::Subject<std::shared_ptr<OpponentSelector>> entrySelected_;
    Rx::Subject<std::int64_t> randomOpponentId_;
    std::vector<std::shared_ptr<OpponentView>> opponents_;
    std::unique_ptr<Generic::GameObjectPool> pool_;
    // Each pooled entry's click route, replaced when the entry is filled again.
    std::unordered_map<const OpponentView*, Rx::SerialDisposable> routes_;
    Rx::SerialDisposable selections_;
    Rx::SerialDisposable tracking_;
    std::optional<std::int64_t> selectedId_;
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
