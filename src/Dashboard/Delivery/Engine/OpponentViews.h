#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Graphic.h"
#include "Services/Dtos/User.h"

// The entries of the new-game opponent selector: the random opponent, the friends, and the invitation button.
namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

// One opponent the player can pick.
class OpponentSelector {
public:
    virtual ~OpponentSelector() = default;
    virtual void TriggerAnimation(const std::string& name) = 0;
    // 0 for the random opponent.
    virtual std::int64_t Id() const = 0;
};

// A friend in the grid: the name (the shown Facebook name shortened, else the user name cut), its initial and
// the avatar.
class OpponentView final : public Korvane::Engine::Component, public OpponentSelector {
public:
    // Scene settings.
    std::shared_ptr<Ui::Button> Opponent;
    std::shared_ptr<Ui::Text> Name, OpponentInitial;
    std::shared_ptr<Ui::RawImage> FacebookAvatar;
    std::shared_ptr<Ui::Animator> Animator;

    OpponentView() { Lifetime().Add(hideAll_); }

    // Fills and activates the entry; it deactivates itself whenever `hideAll` fires.
    void Initialize(const Rx::Observable<Rx::Unit>& hideAll, std::int64_t id, const std::string& facebookName,
                    const std::string& username, const Services::Dtos::Bytes& facebookAvatar,
                    bool isShowingFacebookAvatar, bool isShowingFacebookName);
    // The entry itself at each click.
    Rx::Observable<std::shared_ptr<OpponentSelector>> OnSelected();

    void TriggerAnimation(const std::string& name) override;
    std::int64_t Id() const override { return id_; }

private:
    std::int64_t id_ = 0;
    Rx::SerialDisposable hideAll_;
};

// The random opponent, always first in the grid.
class RandomOpponentView final : public Korvane::Engine::Component, public OpponentSelector {
public:
    // Scene settings.
    std::shared_ptr<Ui::Button> Opponent;
    std::shared_ptr<Ui::Animator> Animator;

    Rx::Observable<std::shared_ptr<OpponentSelector>> OnSelected();
    void TriggerAnimation(const std::string& name) override;
    std::int64_t Id() const override { return 0; }
};

// The button that shares an invitation link.
class InviteFriendView final : public Korvane::Engine::Component {
public:
    static constexpr const char* ShareKey = "kv3_share_link";

    // Scene settings.
    std::shared_ptr<Ui::Button> ShareButton;
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
