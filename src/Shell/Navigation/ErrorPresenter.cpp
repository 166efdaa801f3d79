/*
 * Presents an error as a popup and runs a stored action when the player accepts it. Present
 * chooses between two ways of opening the popup, fills in the text and look that MessageOf picks
 * from the error's type, and keeps the action. A press then reaches Accept through the view's
 * stream; it closes or replays the popup depending on reachability, and schedules the action
 * either way.
 */
#include "Shell/Navigation/ErrorPresenter.h"

#include <string>
#include <utility>

#include "Foundation/Localization/TranslatorProvider.h"
#include "Foundation/Web/Errors.h"
#include "Platform/Engine/Host.h"
#include "Platform/Error.h"
#include "Platform/Http/Facility.h"
#include "Services/EconomyErrors.h"
#include "Services/FriendErrors.h"
#include "Services/Infrastructure/ClientErrors.h"

namespace Korvane::Tallorin::Shell::Navigation {
namespace {

using Services::Infrastructure::NoConnectionError;
using Web::Client::Error::NetworkException;

// Without a translator the id itself becomes the text.
std::string Translate(std::string_view id) {
    const auto translator = EngineTranslationClient::TranslatorProvider::GetTranslator();
    return translator ? translator->Translate(id) : std::string(id);
}

bool IsConnectionError(const std::exception_ptr& error) {
    return IsError<NoConnectionError>(error) || IsError<NetworkException>(error);
}

}  // namespace

// An empty reachability is replaced by a query to the default HTTP facility, made anew at each
// accept. The particles and the sound effects may be null; the view, the metrics and the popup
// service are used unchecked.
ErrorPresenter::ErrorPresenter(std::shared_ptr<ErrorPopup> view, std::shared_ptr<Audio::UIParticleSystem> uiParticles,
                               std::shared_ptr<UserMetrics> metrics, std::shared_ptr<Audio::SFXManager> soundEffects,
                               std::shared_ptr<PopupPresenterService> popupPresenter, Reachability reachability)
    : view_(std::move(view)),
      uiParticles_(std::move(uiParticles)),
      metrics_(std::move(metrics)),
      soundEffects_(std::move(soundEffects)),
      popupPresenter_(std::move(popupPresenter)),
      reachability_(reachability ? std::move(reachability)
                                 : Reachability([] { return Http::Facility::Default().IsInternetReachable(); })) {
    own_.Add(view_->OnAccept().Subscribe([this](Rx::Unit) { Accept(); }));
}

// The accept handler holds a plain pointer to this presenter, so it must be unsubscribed before
// the members go.
ErrorPresenter::~ErrorPresenter() {
    own_.Dispose();
}

// The first matching type wins. A NetworkException, for example, passes the four service checks
// and gets connectionProblemKey with the NoConnection look; an error that matches nothing gets
// errorKey with the Generic one.
ErrorPresenter::Message ErrorPresenter::MessageOf(const std::exception_ptr& error) {
    if (IsError<Services::CouldNotAddFriend>(error)) return {friendErrorKey, ErrorType::Generic};
    if (IsError<Services::CouldNotPurchaseCoins>(error)) return {iapFailKey, ErrorType::IAP};
    if (IsError<Services::IAPServiceBuyProductFail>(error)) return {iapFailKey, ErrorType::IAP};
    if (IsError<Services::CouldNotTrade>(error)) return {tradeFailKey, ErrorType::Trade};
    if (IsConnectionError(error)) return {connectionProblemKey, ErrorType::NoConnection};
    return {errorKey, ErrorType::Generic};
}

void ErrorPresenter::Present(const std::exception_ptr& error, std::function<void()> whenAccepted) {
    if (uiParticles_) uiParticles_->HideAll();
    // Only NoConnectionError is counted here; a NetworkException shows the same message without
    // this metric.
    IfError<NoConnectionError>(error,
                               [this](const NoConnectionError& noConnection) { metrics_->NoConnection(noConnection); });
    // A no-connection popup goes on top of whatever popup is up, so that the one below comes back after it.
    if (IsConnectionError(error)) {
        popupPresenter_->PresentNoConnectionPopup(view_);
    } else {
        popupPresenter_->PresentPopup(view_);
    }
    const auto message = MessageOf(error);
    // Filled in after the popup is presented, because ErrorPopup::Show switches every variant off
    // and would undo an earlier choice.
    view_->Setup(Translate(message.translationId), message.errorType);
    // Replaces the action of an earlier error, so an accept runs only the latest one.
    whenAccepted_ = std::move(whenAccepted);
}

// The stored action is copied, not moved out, so after an offline accept the next press can run it
// again. An empty action schedules nothing.
void ErrorPresenter::Accept() {
    if (reachability_()) {
        popupPresenter_->HidePopup();
        if (soundEffects_) soundEffects_->PlayStandard();
        if (uiParticles_) uiParticles_->ShowHomeEvent();
    } else {
        // Still offline: the popup stays current and opens again while the accept action retries.
        view_->Reset();
        if (soundEffects_) soundEffects_->PlayStandard();
    }
    // Never inside the click's own delivery: the navigation runs on the main loop's next turn. The action holds
    // nothing of the presenter, so it may outlive it.
    if (auto action = whenAccepted_) view_->Host().Invoke(0.0, std::move(action));
}

}  // namespace Korvane::Tallorin::Shell::Navigation
