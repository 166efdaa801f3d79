#pragma once

#include <memory>

#include "Match/Delivery/Engine/ConfirmPopupView.h"
#include "Platform/Ui/Graphic.h"

// The three confirmation popups of the match summary: resign, reject and discard.
namespace Korvane::Tallorin::Match::Delivery::Engine {

class ResignPopUpView final : public ConfirmPopupView {
public:
    static constexpr const char* ResignMatchTitleKey = "TID_resign";
    static constexpr const char* ResignMatchKey = "kv3_surrender_02";

    // Scene settings.
    std::shared_ptr<Ui::Button> OkButton;
    std::shared_ptr<Ui::Text> Title;
    std::shared_ptr<Ui::Text> ResignMatchText;

    Rx::Observable<Rx::Unit> OnResign() const { return Clicks(OkButton); }
    // The texts of a resign (a match with an opponent); otherwise the popup keeps the scene's texts.
    void Resign();
};

class RejectPopUpView final : public ConfirmPopupView {
public:
    // Scene settings.
    std::shared_ptr<Ui::Button> RejectButton;
    std::shared_ptr<Ui::Button> PlayButton;

    Rx::Observable<Rx::Unit> OnReject() const { return Clicks(RejectButton); }
    // The play button only takes the popup away.
    Rx::Observable<Rx::Unit> OnCancel() const override {
        return ConfirmPopupView::OnCancel().Merge(Clicks(PlayButton));
    }
};

class DiscardPopupView final : public ConfirmPopupView {
public:
    static constexpr const char* CancelMatchTitleKey = "kv3_discard_game";
    static constexpr const char* CancelMatchKey = "kv3_game_expire_delete";

    // Scene settings.
    std::shared_ptr<Ui::Button> DiscardButton;
    std::shared_ptr<Ui::Text> Title;
    std::shared_ptr<Ui::Text> Description;

    Rx::Observable<Rx::Unit> OnDiscard() const { return Clicks(DiscardButton); }
    // Its texts set, then on.
    void Show() override;
};

}  // namespace Korvane::Tallorin::Match::Delivery::Engine
