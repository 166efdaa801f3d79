#pragma once

#include <memory>
#include <string>

#include "Ads/AdsServices.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {

// Whether a video a continue offer asked for still awaits its outcome. The ad space's own events settle it; an
// answer that the video was not completed, with no cancel event before it, means it never showed, which counts as
// a cancel, so that the offer still comes to an end.
class VideoRewardWatch {
public:
    // Listens to the space's events at once, before any show, so that an event settles the watch before the
    // show's own answer comes.
    VideoRewardWatch(std::shared_ptr<Tallorin::Services::Infrastructure::AdsServices> ads, std::string spaceId);
    ~VideoRewardWatch();
    VideoRewardWatch(const VideoRewardWatch&) = delete;
    VideoRewardWatch& operator=(const VideoRewardWatch&) = delete;

    void Show();
    // The space's cancel, or a video that could not be shown.
    Rx::Observable<Rx::Unit> OnNotCompleted() const {
        return ads_->OnVideoRewardCanceled(spaceId_).Merge(unshown_.AsObservable());
    }

private:
    struct State {
        bool awaiting = false;
    };

    std::shared_ptr<Tallorin::Services::Infrastructure::AdsServices> ads_;
    std::string spaceId_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
    Rx::Subject<Rx::Unit> unshown_;
    Rx::CompositeDisposable own_;
};

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
