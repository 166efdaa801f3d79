#include "Game/Delivery/Presentation/ClassicVideoContinuePresenter.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {

ClassicVideoContinuePresenter::ClassicVideoContinuePresenter(
    std::shared_ptr<Match::Delivery::Engine::VideoContinueView> view,
    std::shared_ptr<Engine::SoundEffects> soundEffects,
    std::shared_ptr<Tallorin::Services::Infrastructure::AdsServices> adsServices,
    std::shared_ptr<Tallorin::Services::AdsMetrics> adsMetrics)
    : view_(std::move(view)) {
    onContinue_ = adsServices->OnVideoRewardGranted(RewardedSpace).Share();
    onCancel_ = view_->OnSurrender()
                    .Merge(adsServices->OnVideoRewardCanceled(RewardedSpace))
                    .Do([sounds = soundEffects](Rx::Unit) {
                        if (sounds) sounds->PlayBackButton();
                    })
                    .Share();
    own_.Add(requestVideoReward_.Subscribe([ads = adsServices] { ads->LoadVideoReward(RewardedSpace); }));
    // The continue itself comes only from the ad space's completed event.
    own_.Add(view_->OnContinue().Subscribe([ads = adsServices, metrics = std::move(adsMetrics), sounds = soundEffects] {
        metrics->ClassicVideoReward();
        if (sounds) sounds->PlayStandardButton();
        ads->ShowVideoReward(RewardedSpace).Subscribe([](bool) {}, [](const std::exception_ptr&) {});
    }));
}

ClassicVideoContinuePresenter::~ClassicVideoContinuePresenter() {
    own_.Dispose();
}

void ClassicVideoContinuePresenter::Present() {
    view_->Show();
}

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
