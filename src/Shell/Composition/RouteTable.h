#pragma once

#include <exception>
#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Rx/Rx.h"
#include "Shell/Audio/SFXManager.h"
#include "Shell/Audio/UIParticleSystem.h"
#include "Shell/Composition/RouteScreens.h"
#include "Shell/Coordination/Navigator.h"
#include "Shell/Navigation/ErrorPopup.h"
#include "Shell/Navigation/ErrorPresentation.h"
#include "Shell/Navigation/Loader.h"
#include "Shell/Navigation/PopupPresenterService.h"
#include "Shell/Navigation/UserMetrics.h"

namespace Korvane::Tallorin::Shell::Composition {

// The application's screen flow as one table: at start-up it builds the error presenter and the navigator,
// registers every route and error route in a fixed order and starts the first-screen chooser. Every screen change
// between features goes through these routes from then on; they stay for the life of the application.
class RouteTable final : public Korvane::Engine::Component {
public:
    // Scene settings.
    std::shared_ptr<Navigation::Loader> Loader;
    std::shared_ptr<Navigation::ErrorPopup> Error;
    std::shared_ptr<Korvane::Engine::GameObject> GeneralCanvas, SingleplayerCanvas, MultiplayerCanvas;
    std::shared_ptr<Audio::SFXManager> SoundEffects;

    // Once, after every context was initialised and wired: the error popup's presenter over the dashboard's
    // particle set, then the navigation.
    void Initialize(RouteScreens screens, std::shared_ptr<Audio::UIParticleSystem> particles,
                    Rx::Subject<std::exception_ptr> errorBus, std::shared_ptr<Navigation::UserMetrics> userMetrics,
                    std::shared_ptr<Navigation::PopupPresenterService> popups);
    // The same over an error presentation of the caller's.
    void Initialize(RouteScreens screens, std::shared_ptr<Navigation::ErrorPresentation> errorPresenter,
                    Rx::Subject<std::exception_ptr> errorBus);

    // A user is signed in: set by an authentication, cleared by a log-out (or a recovery that finds nobody stored).
    bool IsAuthenticated() const { return session_ == Session::SignedIn; }

protected:
    void OnDestroy() override;

private:
    void CreateNavigation();
    void RegisterStartUp();
    void RegisterScreens();
    void RegisterErrors();
    // The trigger's values, each delivered on the next frame's timeline.
    RouteScreens::Trigger OneFrameLater(const RouteScreens::Trigger& trigger) const;
    // Whether the player is shown the error: not the failure of a request that found nobody signed in after the
    // player left (a request of theirs still on its way at the log-out).
    bool Shown(const std::exception_ptr& error) const;

    RouteScreens screens_;
    std::shared_ptr<Navigation::ErrorPresentation> errorPresenter_;
    Rx::Subject<std::exception_ptr> errorBus_;
    std::unique_ptr<Coordination::Navigator> navigator_;
    // Left: the player left (a log-out, or a session that could not be renewed), and nobody has signed in since.
    enum class Session { None, SignedIn, Left } session_ = Session::None;
    // Set while a no-connection error's recovery runs: the authentication screens it may ask for are routed then
    // only, as the first-screen chooser's own start asks for them too.
    bool recovering_ = false;
    Rx::CompositeDisposable own_;
};

}  // namespace Korvane::Tallorin::Shell::Composition
