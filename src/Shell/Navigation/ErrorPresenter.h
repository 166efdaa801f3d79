#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string_view>

#include "Platform/Rx/Rx.h"
#include "Shell/Audio/SFXManager.h"
#include "Shell/Audio/UIParticleSystem.h"
#include "Shell/Navigation/ErrorPopup.h"
#include "Shell/Navigation/ErrorPresentation.h"
#include "Shell/Navigation/PopupPresenterService.h"
#include "Shell/Navigation/UserMetrics.h"

namespace Korvane::Tallorin::Shell::Navigation {

// Shows the errors of the error bus in the error popup, with a translated message and a variant chosen by the
// error's type, and runs the error route's navigation once the player accepts the popup.
class ErrorPresenter final : public ErrorPresentation {
public:
    static constexpr std::string_view errorKey = "kv3_error";
    static constexpr std::string_view friendErrorKey = "kv3_friend_add_error";
    static constexpr std::string_view iapFailKey = "kv3_coin_purchase_fail";
    static constexpr std::string_view tradeFailKey = "kv3_powerup_purchase_fail";
    static constexpr std::string_view connectionProblemKey = "kv3_connection_problem";

    // Whether the device can reach the internet; the HTTP facility's answer unless given.
    using Reachability = std::function<bool()>;

    ErrorPresenter(std::shared_ptr<ErrorPopup> view, std::shared_ptr<Audio::UIParticleSystem> uiParticles,
                   std::shared_ptr<UserMetrics> metrics, std::shared_ptr<Audio::SFXManager> soundEffects,
                   std::shared_ptr<PopupPresenterService> popupPresenter, Reachability reachability = {});
    ~ErrorPresenter() override;
    ErrorPresenter(const ErrorPresenter&) = delete;
    ErrorPresenter& operator=(const ErrorPresenter&) = delete;

    // Shows the error and keeps `whenAccepted` for the accept, in place of the one kept before.
    void Present(const std::exception_ptr& error, std::function<void()> whenAccepted) override;

    struct Message {
        std::string_view translationId;
        ErrorType errorType;
    };
    // The message and variant of an error: the first row of the error popup's table that its type matches.
    static Message MessageOf(const std::exception_ptr& error);

private:
    void Accept();

    std::shared_ptr<ErrorPopup> view_;
    std::shared_ptr<Audio::UIParticleSystem> uiParticles_;
    std::shared_ptr<UserMetrics> metrics_;
    std::shared_ptr<Audio::SFXManager> soundEffects_;
    std::shared_ptr<PopupPresenterService> popupPresenter_;
    Reachability reachability_;
    std::function<void()> whenAccepted_;
    Rx::CompositeDisposable own_;
};

}  // namespace Korvane::Tallorin::Shell::Navigation
