#pragma once

#include <memory>

#include "Ads/AdsServices.h"
#include "Common/Game/SoundEffects.h"
#include "Game/Delivery/BoardView.h"
#include "Game/Delivery/Engine/EndRound.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {

// Opens and closes the game screen and plays the end of a round.
class GamePresenter {
public:
    static constexpr const char* BannerSpace = "banner_classic";

    GamePresenter(std::shared_ptr<Korvane::Engine::GameObject> view, std::shared_ptr<Engine::EndRound> endRoundView,
                  std::shared_ptr<BoardView> boardView, std::shared_ptr<Engine::SoundEffects> soundEffects,
                  std::shared_ptr<Tallorin::Services::Infrastructure::AdsServices> adsServices);

    // Shows the screen and the screen's banner.
    void Present();
    // Stops the board's animations and hides the screen.
    void Close();
    // The round is set up: one unit on OnReady.
    void Ready();
    void ShowBoard();

    // Time is up, or a continue was declined.
    Rx::Observer<Rx::Unit> TimeIsUp() const { return timeIsUp_.AsObserver(); }
    const Rx::Observable<Rx::Unit>& OnReady() const { return onReady_; }
    // Shared: every value pushed into TimeIsUp.
    const Rx::Observable<Rx::Unit>& OnTimeIsUp() const { return onTimeIsUp_; }
    // Shared: one unit per TimeIsUp value once the end of the round was shown: the board goes out, the sounds
    // stop, the banner goes and the time's-up panel shows for its time.
    const Rx::Observable<Rx::Unit>& OnReadyToLoad() const { return onReadyToLoad_; }

private:
    std::shared_ptr<Korvane::Engine::GameObject> view_;
    std::shared_ptr<BoardView> boardView_;
    std::shared_ptr<Tallorin::Services::Infrastructure::AdsServices> adsService_;
    Rx::Subject<Rx::Unit> onReadySubject_;
    Rx::Subject<Rx::Unit> timeIsUp_;
    Rx::Observable<Rx::Unit> onReady_;
    Rx::Observable<Rx::Unit> onTimeIsUp_;
    Rx::Observable<Rx::Unit> onReadyToLoad_;
};

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
